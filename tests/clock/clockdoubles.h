#pragma once

#include "alertsound.h"
#include "screensaverinhibitor.h"

#include <QList>
#include <QStringList>

// Records each play instead of sounding.
class FakeAlertSound : public zul::AlertSound {
public:
    void play() override { ++plays; }
    void playSignal(Signal signal) override { signalsPlayed << signal; }
    int plays = 0;
    QList<Signal> signalsPlayed;
};

// Records the requests and whether the screen is being kept awake.
class FakeScreenSaver : public zul::ScreenSaverInhibitor {
public:
    void inhibit() override
    {
        calls << QStringLiteral("inhibit");
        inhibited = true;
    }
    void release() override
    {
        calls << QStringLiteral("release");
        inhibited = false;
    }

    bool inhibited = false;
    QStringList calls;
};

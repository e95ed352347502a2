#pragma once

#include "alertsound.h"
#include "screensaverinhibitor.h"

#include <QStringList>

// Records each play instead of sounding.
class FakeAlertSound : public zul::AlertSound {
public:
    void play() override { ++plays; }
    int plays = 0;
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

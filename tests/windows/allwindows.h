#pragma once

// Every window of the program on test doubles, loaded and shown as its menu entry shows it, but
// without a modal loop: the tests read what each window shows and says of itself.

#include "clockdoubles.h"
#include "fakedirectorylookup.h"
#include "fakemessageboxes.h"
#include "fakeprogramstarter.h"
#include "fakeregistry.h"
#include "fakesettingsstore.h"
#include "frmabout.h"
#include "frmfide.h"
#include "frmmain.h"
#include "frmmanual.h"
#include "frmshortcuts.h"
#include "mainwindowfixture.h"
#include "manualtickclock.h"
#include "relog.h"

#include <QTest>
#include <memory>

struct AllWindows {
    AllWindows()
    {
        main.open();
        about = std::make_unique<zul::frmAbout>(
            zul::AboutServices { registry, programs, directory, messageBoxes }, main.window.get());
        about->Form_Load();
        fide = std::make_unique<zul::frmFide>(settings, main.window.get());
        fide->Form_Load(2000, false, { 2100, 2200, 1900 });
        manual = std::make_unique<zul::frmManual>(main.window.get());
        manual->Form_Load();
        shortcuts = std::make_unique<zul::frmShortcuts>(main.window.get());
        clock = std::make_unique<zul::Relog>(
            zul::ClockServices { messageBoxes, tickClock, alertSound, screenSaver }, main.window.get());
        for (QWidget *window : windows())
            window->show();
    }

    ~AllWindows()
    {
        for (QWidget *window : windows())
            window->hide();
    }

    // Row names for data-driven tests, in the order of windows().
    static QStringList names()
    {
        return { QStringLiteral("main"), QStringLiteral("about"), QStringLiteral("fide"), QStringLiteral("manual"),
            QStringLiteral("shortcuts"), QStringLiteral("clock") };
    }

    QList<QWidget *> windows() const
    {
        return { main.window.get(), about.get(), fide.get(), manual.get(), shortcuts.get(), clock.get() };
    }

    QWidget *window(const QString &name) const { return windows().at(names().indexOf(name)); }

    MainWindowFixture main;
    FakeRegistry registry;
    FakeProgramStarter programs;
    FakeDirectoryLookup directory;
    FakeMessageBoxes messageBoxes;
    FakeSettingsStore settings;
    zul::ManualTickClock tickClock;
    FakeAlertSound alertSound;
    FakeScreenSaver screenSaver;
    std::unique_ptr<zul::frmAbout> about;
    std::unique_ptr<zul::frmFide> fide;
    std::unique_ptr<zul::frmManual> manual;
    std::unique_ptr<zul::frmShortcuts> shortcuts;
    std::unique_ptr<zul::Relog> clock;
};

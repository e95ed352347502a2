#pragma once

#include "aboutservices.h"
#include "clockservices.h"
#include "modalwindows.h"

#include <QPointer>

namespace zul {

class Relog;
class SettingsStore;
class frmAbout;
class frmFide;
class frmManual;
class frmShortcuts;

// The real clock, FIDE calculator, About, guide and shortcuts windows, each created the first time it is shown, as
// a child of the main window that owns it, and kept for the rest of the run.
class AppWindows : public ModalWindows {
public:
    AppWindows(const ClockServices &clock, const AboutServices &about, SettingsStore &settings);

    void showClock(QWidget *owner) override;
    void showFide(QWidget *owner, const WorksheetValues &worksheet) override;
    void showAbout(QWidget *owner) override;
    void showManual(QWidget *owner) override;
    void showShortcuts(QWidget *owner) override;

private:
    ClockServices m_clockServices;
    AboutServices m_aboutServices;
    SettingsStore &m_settings;
    QPointer<Relog> m_clock;
    QPointer<frmFide> m_fide;
    QPointer<frmAbout> m_about;
    QPointer<frmManual> m_manual;
    QPointer<frmShortcuts> m_shortcuts;
};

} // namespace zul

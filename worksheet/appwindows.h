#pragma once

#include "aboutservices.h"
#include "clockservices.h"
#include "modalwindows.h"

#include <QPointer>

namespace zul {

class Relog;
class frmAbout;

// The real clock and About windows, each created the first time it is shown, as a child of the
// main window that owns it, and kept for the rest of the run.
class AppWindows : public ModalWindows {
public:
    AppWindows(const ClockServices &clock, const AboutServices &about);

    void showClock(QWidget *owner) override;
    void showAbout(QWidget *owner) override;

private:
    ClockServices m_clockServices;
    AboutServices m_aboutServices;
    QPointer<Relog> m_clock;
    QPointer<frmAbout> m_about;
};

} // namespace zul

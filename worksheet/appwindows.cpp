#include "appwindows.h"

#include "frmabout.h"
#include "relog.h"

namespace zul {

AppWindows::AppWindows(const ClockServices &clock, const AboutServices &about)
    : m_clockServices(clock)
    , m_aboutServices(about)
{
}

void AppWindows::showClock(QWidget *owner)
{
    if (!m_clock)
        m_clock = new Relog(m_clockServices, owner);
    m_clock->showModal();
}

void AppWindows::showAbout(QWidget *owner)
{
    if (!m_about)
        m_about = new frmAbout(m_aboutServices, owner);
    m_about->showModal();
}

} // namespace zul

#include "manualtickclock.h"

#include <optional>

namespace zul {

class ManualTickClock::ManualWakeUp : public TickClock::WakeUp {
public:
    ManualWakeUp(ManualTickClock &clock, std::function<void()> wake)
        : m_clock(clock)
        , m_wake(std::move(wake))
    {
        m_clock.m_wakeUps.append(this);
    }
    ~ManualWakeUp() override { m_clock.m_wakeUps.removeAll(this); }

    void at(Time deadline) override { m_deadline = deadline; }
    void cancel() override { m_deadline.reset(); }

    void run()
    {
        m_deadline.reset();
        m_wake();
    }

    ManualTickClock &m_clock;
    std::function<void()> m_wake;
    std::optional<Time> m_deadline;
};

ManualTickClock::~ManualTickClock() = default;

std::unique_ptr<TickClock::WakeUp> ManualTickClock::wakeUp(std::function<void()> wake)
{
    return std::make_unique<ManualWakeUp>(*this, std::move(wake));
}

ManualTickClock::ManualWakeUp *ManualTickClock::earliestDue(Time limit) const
{
    ManualWakeUp *earliest = nullptr;
    for (ManualWakeUp *wakeUp : m_wakeUps) {
        if (wakeUp->m_deadline && *wakeUp->m_deadline <= limit
            && (!earliest || *wakeUp->m_deadline < *earliest->m_deadline))
            earliest = wakeUp;
    }
    return earliest;
}

void ManualTickClock::advance(Time by)
{
    const Time target = m_now + by;
    while (ManualWakeUp *wakeUp = earliestDue(target)) {
        m_now = std::max(m_now, *wakeUp->m_deadline);
        wakeUp->run();
    }
    m_now = target;
}

void ManualTickClock::jump(Time by)
{
    stall(by);
    wakeDue();
}

void ManualTickClock::wakeDue()
{
    // Each one due runs once; what it asks for next lies in the future of the new time.
    QList<ManualWakeUp *> due;
    for (ManualWakeUp *wakeUp : m_wakeUps) {
        if (wakeUp->m_deadline && *wakeUp->m_deadline <= m_now)
            due.append(wakeUp);
    }
    for (ManualWakeUp *wakeUp : due) {
        if (m_wakeUps.contains(wakeUp) && wakeUp->m_deadline && *wakeUp->m_deadline <= m_now)
            wakeUp->run();
    }
}

int ManualTickClock::pendingWakeUps() const
{
    int pending = 0;
    for (const ManualWakeUp *wakeUp : m_wakeUps)
        pending += wakeUp->m_deadline ? 1 : 0;
    return int(pending);
}

} // namespace zul

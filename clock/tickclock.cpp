#include "tickclock.h"

#include <QTimer>

namespace zul {

namespace {

class TimerWakeUp : public TickClock::WakeUp {
public:
    TimerWakeUp(const TickClock &clock, std::function<void()> wake)
        : m_clock(clock)
        , m_wake(std::move(wake))
    {
        m_timer.setSingleShot(true);
        m_timer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [this] { m_wake(); });
    }

    void at(TickClock::Time deadline) override
    {
        using namespace std::chrono;
        // Rounded up to whole milliseconds, so that the wake never comes before the deadline.
        const auto remaining = ceil<milliseconds>(deadline - m_clock.now());
        m_timer.start(std::max(remaining, milliseconds::zero()));
    }

    void cancel() override { m_timer.stop(); }

private:
    const TickClock &m_clock;
    std::function<void()> m_wake;
    QTimer m_timer;
};

} // namespace

TickClock::Time SteadyTickClock::now() const
{
    return std::chrono::duration_cast<Time>(std::chrono::steady_clock::now().time_since_epoch());
}

std::unique_ptr<TickClock::WakeUp> SteadyTickClock::wakeUp(std::function<void()> wake)
{
    return std::make_unique<TimerWakeUp>(*this, std::move(wake));
}

} // namespace zul

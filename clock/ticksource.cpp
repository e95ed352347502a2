#include "ticksource.h"

#include <algorithm>

namespace zul {

TickSource::TickSource(TickClock &clock, QObject *parent)
    : QObject(parent)
    , m_clock(clock)
    , m_wakeUp(clock.wakeUp([this] { deliverDueTicks(); }))
{
}

TickSource::~TickSource() = default;

void TickSource::setEnabled(bool enabled)
{
    if (enabled == m_enabled)
        return;
    m_enabled = enabled;
    if (enabled) {
        m_lastTick = m_clock.now();
        arm();
    } else {
        m_wakeUp->cancel();
    }
    Q_EMIT enabledChanged(enabled);
}

double TickSource::stopBetweenTicks()
{
    if (!m_enabled)
        return 0.0;
    deliverDueTicks();
    if (!m_enabled)
        return 0.0;
    const TickClock::Time now = m_clock.now();
    const double fraction
        = double((now - m_lastTick).count()) / double(std::chrono::duration_cast<TickClock::Time>(Interval).count());
    m_lastTick = now;
    arm();
    return std::clamp(fraction, 0.0, 1.0);
}

void TickSource::deliverDueTicks()
{
    while (m_enabled && m_clock.now() - m_lastTick >= Interval) {
        m_lastTick += Interval;
        Q_EMIT Timer();
    }
    if (m_enabled)
        arm();
}

void TickSource::arm()
{
    m_wakeUp->at(m_lastTick + Interval);
}

} // namespace zul

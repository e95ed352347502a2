#pragma once

#include "tickclock.h"

#include <QObject>
#include <chrono>
#include <memory>

namespace zul {

// The clock window's Timer1, keeping true time. While enabled, ticks fall due every 250 ms
// counted from the moment the clock last started running; each wake-up delivers every tick that
// has fallen due, in order, each one a full Timer event, so that a stalled event loop or a
// stopped process catches up instead of losing time. A tick that disables the source ends the
// burst. When the running side's clock stops between two ticks (a press, the pause),
// stopBetweenTicks() gives the real time since the last tick as a fraction of a step and counts
// the next tick from that moment.
class TickSource : public QObject {
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds Interval { 250 };

    explicit TickSource(TickClock &clock, QObject *parent = nullptr);
    ~TickSource() override;

    bool isEnabled() const { return m_enabled; }
    // Enabling a disabled source starts the count afresh: the first tick falls due a full
    // interval later. Enabling an enabled one, or disabling a disabled one, changes nothing.
    void setEnabled(bool enabled);
    int interval() const { return int(Interval.count()); }

    // Delivers the ticks already due, then returns the time since the last tick as a fraction
    // of a step (0 <= f < 1) and counts the next tick a full interval from now. Gives 0 when the
    // source is disabled, or becomes disabled while the due ticks run.
    double stopBetweenTicks();

    // The wake-up: every tick that has fallen due, in order.
    void deliverDueTicks();

Q_SIGNALS:
    void Timer();
    void enabledChanged(bool enabled);

private:
    void arm();

    TickClock &m_clock;
    std::unique_ptr<TickClock::WakeUp> m_wakeUp;
    bool m_enabled = false;
    // When the last tick fell due, or the clock last started running.
    TickClock::Time m_lastTick { 0 };
};

} // namespace zul

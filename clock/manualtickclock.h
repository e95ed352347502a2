#pragma once

#include "tickclock.h"

#include <QList>

namespace zul {

// A tick clock moved by hand, for tests and the scripted benchmark. It starts at 0.
class ManualTickClock : public TickClock {
public:
    ManualTickClock() = default;
    ~ManualTickClock() override;
    ManualTickClock(const ManualTickClock &) = delete;
    ManualTickClock &operator=(const ManualTickClock &) = delete;

    Time now() const override { return m_now; }
    std::unique_ptr<WakeUp> wakeUp(std::function<void()> wake) override;

    // Time passes with the event loop awake: each wake-up runs at its own deadline, in order, the
    // clock standing at that deadline while it runs.
    void advance(Time by);
    // Time passes with the process stopped: the clock jumps, then each wake-up that fell due
    // runs once, late, as after a stall.
    void jump(Time by);
    // Time passes while the event loop is busy: the clock moves and no wake-up runs yet;
    // wakeDue() runs them later.
    void stall(Time by) { m_now += by; }
    void wakeDue();

    // How many wake-ups are waiting; for tests.
    int pendingWakeUps() const;

private:
    class ManualWakeUp;
    friend class ManualWakeUp;

    ManualWakeUp *earliestDue(Time limit) const;

    Time m_now { 0 };
    QList<ManualWakeUp *> m_wakeUps;
};

} // namespace zul

#pragma once

#include <chrono>
#include <functional>
#include <memory>

namespace zul {

// The time the clock keeps: a monotonic clock to read, and wake-ups at moments of it. The real
// one is the steady clock with QTimer wake-ups; tests and the scripted benchmark move a manual
// one by hand, so that no test waits on real time.
class TickClock {
public:
    using Time = std::chrono::nanoseconds; // since an arbitrary origin

    // One client's wake-up: at most one request is outstanding; a new one replaces it.
    class WakeUp {
    public:
        virtual ~WakeUp() = default;
        // The wake function runs once, at or after the deadline, from the event loop.
        virtual void at(Time deadline) = 0;
        virtual void cancel() = 0;
    };

    virtual ~TickClock() = default;

    virtual Time now() const = 0;
    // The clock must outlive the wake-ups that it hands out.
    virtual std::unique_ptr<WakeUp> wakeUp(std::function<void()> wake) = 0;
};

// std::chrono::steady_clock, which goes on while the process is stopped or the machine busy.
class SteadyTickClock : public TickClock {
public:
    Time now() const override;
    std::unique_ptr<WakeUp> wakeUp(std::function<void()> wake) override;
};

} // namespace zul

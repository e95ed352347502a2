#pragma once

namespace zul {

// The clock's sounds: the audible signal of "Sinal sonoro quando tempo esgotar", played as the
// loss box opens, and the optional short signals of a tournament control.
class AlertSound {
public:
    enum class Signal { Press, LowTime };

    virtual ~AlertSound() = default;
    // Each returns at once; the sound plays on its own.
    virtual void play() = 0;
    virtual void playSignal(Signal signal) = 0;
};

// The freedesktop sound theme's events through libcanberra: "dialog-warning" at a loss,
// "audio-volume-change" (a short click) at a press, "bell" when a side's time runs low; where
// libcanberra cannot play one (no sound theme, no audio), QApplication::beep().
class CanberraAlertSound : public AlertSound {
public:
    CanberraAlertSound();
    ~CanberraAlertSound() override;
    CanberraAlertSound(const CanberraAlertSound &) = delete;
    CanberraAlertSound &operator=(const CanberraAlertSound &) = delete;

    void play() override;
    void playSignal(Signal signal) override;

private:
    void playEvent(const char *id, const char *description);

    struct Context;
    Context *m_context = nullptr;
};

} // namespace zul

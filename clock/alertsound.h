#pragma once

namespace zul {

// The audible signal of "Sinal sonoro quando tempo esgotar", played as the loss box opens.
class AlertSound {
public:
    virtual ~AlertSound() = default;
    // Returns at once; the sound plays on its own.
    virtual void play() = 0;
};

// The freedesktop sound theme's "dialog-warning" event through libcanberra; where libcanberra
// cannot play it (no sound theme, no audio), QApplication::beep().
class CanberraAlertSound : public AlertSound {
public:
    CanberraAlertSound();
    ~CanberraAlertSound() override;
    CanberraAlertSound(const CanberraAlertSound &) = delete;
    CanberraAlertSound &operator=(const CanberraAlertSound &) = delete;

    void play() override;

private:
    struct Context;
    Context *m_context = nullptr;
};

} // namespace zul

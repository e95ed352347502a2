#pragma once

namespace zul {

class AlertSound;
class MessageBoxes;
class ScreenSaverInhibitor;
class TickClock;

// What the clock window needs from outside, each replaced by a double in tests. The services
// must outlive the window.
struct ClockServices {
    MessageBoxes &messageBoxes;
    TickClock &tickClock;
    AlertSound &alertSound;
    ScreenSaverInhibitor &screenSaver;
};

} // namespace zul

#pragma once

#include "modalwindows.h"

namespace zul {

// The real clock and About windows, each created the first time it is shown and kept for the
// rest of the run.
class AppWindows : public ModalWindows {
public:
    void showClock(QWidget *owner) override;
    void showAbout(QWidget *owner) override;
};

} // namespace zul

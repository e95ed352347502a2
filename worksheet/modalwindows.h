#pragma once

class QWidget;

namespace zul {

// The windows that the main window's menu opens modally, each returning once it is closed.
class ModalWindows {
public:
    virtual ~ModalWindows() = default;
    virtual void showClock(QWidget *owner) = 0;
    virtual void showAbout(QWidget *owner) = 0;
};

} // namespace zul

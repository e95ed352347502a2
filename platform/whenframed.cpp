#include "whenframed.h"

#include <QEvent>
#include <QPointer>
#include <QTimer>

namespace zul {

namespace {

bool framed(const QWidget *window)
{
    return window->isVisible() && window->frameGeometry() != window->geometry();
}

// Watches the events a window manager's framing brings (the window moved into its frame, shown,
// activated) and runs the step once, at the first that finds a frame or when patience runs out.
class FrameWatch : public QObject {
public:
    FrameWatch(QWidget *window, std::function<void()> step, int patienceMs)
        : QObject(window)
        , m_step(std::move(step))
    {
        window->installEventFilter(this);
        QTimer::singleShot(patienceMs, this, &FrameWatch::run);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Show:
        case QEvent::WindowActivate:
            if (framed(static_cast<QWidget *>(watched)))
                // After the event, so that the geometry it brings is the window's.
                QTimer::singleShot(0, this, &FrameWatch::run);
            break;
        default:
            break;
        }
        return false;
    }

private:
    void run()
    {
        if (!m_step)
            return;
        const std::function<void()> step = std::exchange(m_step, nullptr);
        deleteLater();
        step();
    }

    std::function<void()> m_step;
};

} // namespace

void whenFramed(QWidget *window, std::function<void()> step, int patienceMs)
{
    if (framed(window)) {
        QTimer::singleShot(0, window, std::move(step));
        return;
    }
    new FrameWatch(window, std::move(step), patienceMs);
}

} // namespace zul

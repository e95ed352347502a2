#pragma once

#include <QHash>
#include <QObject>
#include <functional>

class QWidget;

namespace zul {

// Delivers MouseMove as the windows expect it: a move over a watched control runs that control's
// handler while it is enabled; a move over a disabled watched control, or over the bare surface,
// runs the surface's handler. Unwatched children (labels, say) swallow moves and run nothing.
class PointerHints : public QObject {
    Q_OBJECT

public:
    using Handler = std::function<void()>;

    PointerHints(QWidget *surface, Handler surfaceMoved);

    // A control without a handler of its own still passes moves to the surface while disabled.
    void watch(QWidget *control, Handler moved = {});

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *m_surface;
    Handler m_surfaceMoved;
    QHash<QObject *, Handler> m_handlers;
};

} // namespace zul

#include "pointerhints.h"

#include <QMouseEvent>
#include <QWidget>

namespace zul {

PointerHints::PointerHints(QWidget *surface, Handler surfaceMoved)
    : QObject(surface)
    , m_surface(surface)
    , m_surfaceMoved(std::move(surfaceMoved))
{
    m_surface->setMouseTracking(true);
    m_surface->installEventFilter(this);
}

void PointerHints::watch(QWidget *control, Handler moved)
{
    // Qt drops pointer moves without a pressed button at a widget that does not track them, so
    // every watched control tracks, enabled or not.
    control->setMouseTracking(true);
    control->installEventFilter(this);
    m_handlers.insert(control, std::move(moved));
}

bool PointerHints::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::MouseMove)
        return false;

    if (watched == m_surface) {
        // A move that a child passed up arrives here too; only the bare surface counts.
        const auto *move = static_cast<QMouseEvent *>(event);
        if (m_surface->childAt(move->position().toPoint()) == nullptr)
            m_surfaceMoved();
        return false;
    }

    auto *control = static_cast<QWidget *>(watched);
    if (!control->isEnabled()) {
        m_surfaceMoved();
        return true;
    }
    if (const Handler &moved = m_handlers.value(watched))
        moved();
    return false;
}

} // namespace zul

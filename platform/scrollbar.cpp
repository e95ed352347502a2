#include "scrollbar.h"

#include <QKeyEvent>

namespace zul {

ScrollBar::ScrollBar(Qt::Orientation orientation, QWidget *parent)
    : QScrollBar(orientation, parent)
{
}

void ScrollBar::keyPressEvent(QKeyEvent *event)
{
    const bool left = event->key() == Qt::Key_Left;
    if (orientation() == Qt::Horizontal && (left || event->key() == Qt::Key_Right)
        && !(event->modifiers() & ~Qt::KeypadModifier)) {
        const bool towardsSmaller = left != isRightToLeft();
        triggerAction(towardsSmaller ? SliderSingleStepSub : SliderSingleStepAdd);
        event->accept();
        return;
    }
    QScrollBar::keyPressEvent(event);
}

} // namespace zul

#include "ownercentring.h"

#include <QMargins>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace zul {

namespace {

QMargins frameMargins(const QWidget *window)
{
    const QRect frame = window->frameGeometry();
    const QRect client = window->geometry();
    return QMargins(client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
        frame.bottom() - client.bottom());
}

// A window that the window manager has not framed yet is taken to get the frame its owner has.
QMargins expectedFrameMargins(const QWidget *window, const QWidget *owner)
{
    const QMargins margins = frameMargins(window);
    return margins.isNull() ? frameMargins(owner) : margins;
}

// Half, rounded down, so that an odd difference of sizes leans the same way for every size.
int halfDown(int value)
{
    return value >= 0 ? value / 2 : -((1 - value) / 2);
}

int keptWithin(int start, int length, int areaStart, int areaLength)
{
    if (length > areaLength)
        return start;
    return std::clamp(start, areaStart, areaStart + areaLength - length);
}

} // namespace

QSize fittedClientSize(const QSize &wanted, const QMargins &frame, const QRect &available)
{
    if (available.isEmpty())
        return wanted;
    return wanted.boundedTo(available.size().shrunkBy(frame));
}

void fitToOwnerScreen(QWidget *window, const QWidget *owner)
{
    const QWidget *onScreen = owner ? owner : window;
    if (!onScreen->screen())
        return;
    const QMargins margins = owner ? expectedFrameMargins(window, owner) : frameMargins(window);
    const QSize fitted = fittedClientSize(window->size(), margins, onScreen->screen()->availableGeometry());
    window->resize(fitted.expandedTo(window->minimumSize()));
}

QPoint centredFramePlace(const QRect &ownerFrame, const QSize &frameSize, const QRect &available)
{
    const int left = ownerFrame.left() + halfDown(ownerFrame.width() - frameSize.width());
    const int top = ownerFrame.top() + halfDown(ownerFrame.height() - frameSize.height());
    if (available.isEmpty())
        return QPoint(left, top);
    return QPoint(keptWithin(left, frameSize.width(), available.left(), available.width()),
        keptWithin(top, frameSize.height(), available.top(), available.height()));
}

void centreOnOwner(QWidget *window, const QWidget *owner)
{
    if (!owner)
        return;
    const QMargins margins = expectedFrameMargins(window, owner);
    const QSize frameSize = window->size().grownBy(margins);
    const QRect available = owner->screen() ? owner->screen()->availableGeometry() : QRect();
    const QPoint frame = centredFramePlace(owner->frameGeometry(), frameSize, available);
    // Placed by the client area, which Qt and every window manager honour alike, whether or not
    // the window exists natively yet.
    window->setGeometry(QRect(frame + QPoint(margins.left(), margins.top()), window->size()));
}

} // namespace zul

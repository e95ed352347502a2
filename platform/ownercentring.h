#pragma once

// Dialogs stand centred on the window that owns them, frame on frame, as the user sees them.

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace zul {

// Where a frame of this size starts when centred on the owner's frame, moved the least needed
// to stay on the available part of the screen when it fits there.
QPoint centredFramePlace(const QRect &ownerFrame, const QSize &frameSize, const QRect &available);

// Places the window so that its frame is centred on the owner's. A window that the window
// manager has not framed yet is taken to get the frame its owner has.
void centreOnOwner(QWidget *window, const QWidget *owner);

// The client size, at most the one wanted, whose frame fits on the available part of the screen.
QSize fittedClientSize(const QSize &wanted, const QMargins &frame, const QRect &available);

// Shrinks a resizable window, no further than its minimum size, so that its frame fits on the
// available part of its owner's screen; a window that fits keeps its size.
void fitToOwnerScreen(QWidget *window, const QWidget *owner);

} // namespace zul

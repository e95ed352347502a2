#pragma once

#include <QIcon>
#include <QList>
#include <QPixmap>
#include <QRgb>

namespace zul {

// The program's picture, a white king on a chessboard with a rising arrow, 32 x 32 pixels in
// the sixteen standard colours. The About window shows it and every window carries it.
QPixmap programIconPixmap();
QIcon programIcon();

// The sixteen colours the picture is drawn in.
const QList<QRgb> &programIconColors();

} // namespace zul

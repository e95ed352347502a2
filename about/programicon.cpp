#include "programicon.h"

#include <QImage>
#include <QPainter>
#include <QPolygon>

namespace zul {

namespace {

constexpr int Side = 32;

enum Colour {
    Black,
    Maroon,
    Green,
    Olive,
    Navy,
    Purple,
    Teal,
    Silver,
    Gray,
    Red,
    Lime,
    Yellow,
    Blue,
    Fuchsia,
    Aqua,
    White
};

QColor colour(Colour c)
{
    return QColor::fromRgb(programIconColors().at(c));
}

void drawBoard(QPainter &painter)
{
    constexpr int square = 8;
    for (int row = 0; row < Side / square; ++row) {
        for (int column = 0; column < Side / square; ++column) {
            const bool dark = (row + column) % 2 == 1;
            painter.fillRect(column * square, row * square, square, square, colour(dark ? Teal : Silver));
        }
    }
}

void drawKing(QPainter &painter)
{
    painter.setPen(colour(Black));
    painter.setBrush(colour(White));

    // Cross on top.
    painter.drawRect(14, 1, 3, 7);
    painter.drawRect(12, 3, 7, 2);
    painter.fillRect(15, 2, 2, 6, colour(White));
    // Head, collar, body and foot.
    painter.drawEllipse(11, 7, 9, 7);
    painter.drawRect(10, 14, 11, 2);
    painter.drawPolygon(QPolygon({ QPoint(11, 17), QPoint(20, 17), QPoint(23, 25), QPoint(8, 25) }));
    painter.drawRect(6, 25, 19, 4);
    // A shade down the right side gives the piece its roundness.
    painter.setPen(colour(Gray));
    painter.drawLine(19, 18, 21, 24);
    painter.drawLine(7, 28, 24, 28);
}

void drawRisingArrow(QPainter &painter)
{
    painter.setPen(colour(Black));
    painter.setBrush(colour(Red));
    painter.drawPolygon(QPolygon({ QPoint(27, 10), QPoint(31, 15), QPoint(29, 15), QPoint(29, 21), QPoint(25, 21),
        QPoint(25, 15), QPoint(23, 15) }));
}

} // namespace

const QList<QRgb> &programIconColors()
{
    static const QList<QRgb> colours {
        qRgb(0, 0, 0),
        qRgb(128, 0, 0),
        qRgb(0, 128, 0),
        qRgb(128, 128, 0),
        qRgb(0, 0, 128),
        qRgb(128, 0, 128),
        qRgb(0, 128, 128),
        qRgb(192, 192, 192),
        qRgb(128, 128, 128),
        qRgb(255, 0, 0),
        qRgb(0, 255, 0),
        qRgb(255, 255, 0),
        qRgb(0, 0, 255),
        qRgb(255, 0, 255),
        qRgb(0, 255, 255),
        qRgb(255, 255, 255),
    };
    return colours;
}

QPixmap programIconPixmap()
{
    QImage image(Side, Side, QImage::Format_RGB32);
    {
        QPainter painter(&image);
        // Hard edges only: smoothing would bring in colours outside the sixteen.
        painter.setRenderHint(QPainter::Antialiasing, false);
        drawBoard(painter);
        drawKing(painter);
        drawRisingArrow(painter);
    }
    return QPixmap::fromImage(image.convertToFormat(QImage::Format_Indexed8, programIconColors(), Qt::ThresholdDither));
}

QIcon programIcon()
{
    return QIcon(programIconPixmap());
}

} // namespace zul

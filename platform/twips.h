#pragma once

// Layouts are designed in twips (1/1440 inch); at 15 twips a pixel they become Qt's
// device-independent pixels, which Qt scales on high-DPI screens.

#include <QPoint>
#include <QRect>
#include <QSize>
#include <cmath>

namespace zul {

constexpr int TwipsPerPixel = 15;

constexpr int twips(int value)
{
    return (value + (value >= 0 ? TwipsPerPixel / 2 : -TwipsPerPixel / 2)) / TwipsPerPixel;
}
constexpr int toTwips(int pixels)
{
    return pixels * TwipsPerPixel;
}

constexpr QRect twipsRect(int left, int top, int width, int height)
{
    return QRect(twips(left), twips(top), twips(width), twips(height));
}

constexpr QSize twipsSize(int width, int height)
{
    return QSize(twips(width), twips(height));
}
constexpr QPoint twipsPoint(int x, int y)
{
    return QPoint(twips(x), twips(y));
}

} // namespace zul

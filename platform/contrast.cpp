#include "contrast.h"

#include <QPalette>
#include <algorithm>
#include <cmath>

namespace zul {

namespace {

double linear(double channel)
{
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double luminance(const QColor &colour)
{
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
}

QColor mixed(const QColor &from, const QColor &towards, double amount)
{
    const auto channel = [amount](int a, int b) { return int(std::lround(a + (b - a) * amount)); };
    return QColor(channel(from.red(), towards.red()), channel(from.green(), towards.green()),
        channel(from.blue(), towards.blue()));
}

} // namespace

double contrastRatio(const QColor &first, const QColor &second)
{
    const double lighter = std::max(luminance(first), luminance(second));
    const double darker = std::min(luminance(first), luminance(second));
    return (lighter + 0.05) / (darker + 0.05);
}

QColor markedBackground(const QPalette &palette)
{
    const QColor base = palette.color(QPalette::Base);
    const QColor text = palette.color(QPalette::Text);
    // A sixth of the way to red gives the light theme's pink (255, 214, 214) on white.
    for (double amount = 0.16; amount > 0.0; amount -= 0.02) {
        const QColor tinted = mixed(base, QColor(255, 0, 0), amount);
        if (contrastRatio(text, tinted) >= ReadableContrast)
            return tinted;
    }
    return base;
}

} // namespace zul

#pragma once

// Colours chosen against the palette, so that a text stays readable in a light and a dark theme
// alike: contrast is measured as the Web Content Accessibility Guidelines measure it.

#include <QColor>

class QPalette;

namespace zul {

// From 1 (the same luminance) to 21 (black on white).
double contrastRatio(const QColor &first, const QColor &second);

// The least a text needs against its background.
constexpr double ReadableContrast = 4.5;

// A background for a cell that marks a problem: the palette's base tinted towards red, as much as
// the palette's text still reads on it.
QColor markedBackground(const QPalette &palette);

} // namespace zul

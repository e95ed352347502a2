#pragma once

#include <QFont>

namespace zul {

// The windows laid out to the pixel (main, About, clock) were designed for a small 8-point face.
// They keep that size whatever size the desktop's font has, before they open or while they are
// open, so that no caption outgrows its box; their face follows the desktop's.
constexpr int DesignPointSize = 8;

// The application's face at the design size.
QFont designFont();

} // namespace zul

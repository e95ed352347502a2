#pragma once

// Runs a step once the window manager has framed a window just shown: a window placed beside or
// centred on it before that takes a frame of nothing for its own, and lands with its title bar
// off the screen. Where no frame comes (no window manager, the offscreen platform) the step runs
// after the patience given all the same.

#include <QWidget>
#include <functional>

namespace zul {

void whenFramed(QWidget *window, std::function<void()> step, int patienceMs = 1500);

} // namespace zul

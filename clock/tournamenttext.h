#pragma once

// The texts of a tournament control's display: a time as H:MM:SS, under ten seconds as M:SS.t
// with tenths, each part cut, never rounded up; the simple delay still to run, in whole seconds
// rounded up, so that it starts at its full value.

#include <QString>
#include <chrono>

namespace zul {

QString tournamentTimeText(std::chrono::nanoseconds time);
QString delaySecondsText(std::chrono::nanoseconds delay);

} // namespace zul

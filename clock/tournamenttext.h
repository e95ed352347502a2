#pragma once

// The texts of a tournament control's display: a time as H:MM:SS, under ten seconds as M:SS.t
// with tenths, each part cut, never rounded up; the simple delay still to run, in whole seconds
// rounded up, so that it starts at its full value.

#include <QString>
#include <chrono>
#include <optional>

namespace zul {

QString tournamentTimeText(std::chrono::nanoseconds time);
QString delaySecondsText(std::chrono::nanoseconds delay);

// The arbiter's form of a time: H:MM:SS, whole seconds, and its reading back, which also takes
// M:SS; minutes and seconds after a ':' are two digits below 60.
QString clockTimeText(std::chrono::nanoseconds time);
std::optional<std::chrono::nanoseconds> parseClockTime(const QString &text);

} // namespace zul

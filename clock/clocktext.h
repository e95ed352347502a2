#pragma once

// The clock's texts, apart from any widget: a clock value or a preset split into hours, minutes
// and seconds, and the H:MM:SS and H:MM:00 texts composed from the split.

#include <QString>

namespace zul {

// Whole numbers, each truncated, never rounded up. A preset's seconds are 0.
struct ClockSplit {
    double hours = 0;
    double minutes = 0;
    double seconds = 0;
};

// A clock value in minutes, 0 <= x <= 150.
ClockSplit splitClockValue(double x);
// A preset in whole minutes, 1 to 150.
ClockSplit splitPreset(int v);

// H:MM:SS from a clock value's split.
QString clockValueText(const ClockSplit &split);
// H:MM:00 from a preset's hours and minutes.
QString presetText(const ClockSplit &split);

} // namespace zul

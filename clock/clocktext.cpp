#include "clocktext.h"

#include "conversions.h"

namespace zul {

namespace {

ClockSplit splitWhole(double w)
{
    ClockSplit split;
    split.hours = truncOf(w / 60);
    split.minutes = w - 60 * split.hours;
    return split;
}

// The hours digit and the minutes, "H:MM".
QString hoursAndMinutes(const ClockSplit &split)
{
    QString text = rightChars(numberText(split.hours), 1) + u':';
    if (split.minutes < 10)
        text += u'0';
    return text + displayDigits(split.minutes);
}

} // namespace

ClockSplit splitClockValue(double x)
{
    const double w = truncOf(x);
    ClockSplit split = splitWhole(w);
    split.seconds = truncOf((x - w) * 60);
    return split;
}

ClockSplit splitPreset(int v)
{
    return splitWhole(v);
}

QString clockValueText(const ClockSplit &split)
{
    QString text = hoursAndMinutes(split) + u':';
    if (split.seconds < 10)
        text += u'0';
    return text + displayDigits(split.seconds);
}

QString presetText(const ClockSplit &split)
{
    return hoursAndMinutes(split) + QStringLiteral(":00");
}

} // namespace zul

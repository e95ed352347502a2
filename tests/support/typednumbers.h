#pragma once

// What a typed number is worth, written apart from the program's own conversions, so that the
// randomized sessions check the windows against a reading of their own.

#include <QLocale>
#include <QRegularExpression>
#include <QString>
#include <algorithm>
#include <cmath>

namespace session {

// The number at the start of a text: blanks, an optional sign, digits, an optional point and
// digits. Anything else ends it; no number at all is 0.
inline double readNumber(const QString &text, bool commaIsPoint = false)
{
    static const QRegularExpression number(QStringLiteral("^[ \\t]*([+-]?)([0-9]*)(?:\\.([0-9]*))?"));
    static const QRegularExpression numberOrComma(QStringLiteral("^[ \\t]*([+-]?)([0-9]*)(?:[.,]([0-9]*))?"));
    const QRegularExpressionMatch found = (commaIsPoint ? numberOrComma : number).match(text);
    const QString whole = found.captured(2);
    const QString fraction = found.captured(3);
    if (whole.isEmpty() && fraction.isEmpty())
        return 0;
    const QString plain = (whole.isEmpty() ? QStringLiteral("0") : whole) + u'.'
        + (fraction.isEmpty() ? QStringLiteral("0") : fraction);
    const double value = QLocale::c().toDouble(plain);
    return found.captured(1) == u"-" ? -value : value;
}

// Nearest whole number, halves to the even one, held in 16 bits.
inline int roundToInt16(double x)
{
    return int(std::clamp(std::nearbyint(x), -32768.0, 32767.0));
}

} // namespace session

#include "conversions.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace zul {

namespace {

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}
bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

std::int16_t saturateToShort(double whole)
{
    if (std::isnan(whole))
        return 0;
    if (whole <= std::numeric_limits<std::int16_t>::min())
        return std::numeric_limits<std::int16_t>::min();
    if (whole >= std::numeric_limits<std::int16_t>::max())
        return std::numeric_limits<std::int16_t>::max();
    return static_cast<std::int16_t>(whole);
}

// Only plain decimals are read: no exponent, no radix prefix, no blanks inside the number. With
// the boxes' maximum lengths this keeps every typed games count within 999 and every rating
// within 9999, so no entry can reach the worksheet's overflows.
double readLeadingNumber(const QString &s, bool commaIsPoint)
{
    qsizetype at = 0;
    while (at < s.size() && isBlank(s[at]))
        ++at;

    std::string number;
    if (at < s.size() && (s[at] == u'+' || s[at] == u'-')) {
        if (s[at] == u'-')
            number += '-';
        ++at;
    }
    bool anyDigit = false;
    while (at < s.size() && isDigit(s[at])) {
        number += char(s[at].unicode());
        anyDigit = true;
        ++at;
    }
    if (at < s.size() && (s[at] == u'.' || (commaIsPoint && s[at] == u','))) {
        number += '.';
        ++at;
        while (at < s.size() && isDigit(s[at])) {
            number += char(s[at].unicode());
            anyDigit = true;
            ++at;
        }
    }
    if (!anyDigit)
        return 0.0;
    // from_chars wants a digit on each side of the point.
    if (number.back() == '.')
        number.pop_back();
    const auto point = number.find('.');
    if (point != std::string::npos && (point == 0 || number[point - 1] == '-'))
        number.insert(point, 1, '0');

    double value = 0.0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    Q_UNUSED(end);
    if (error == std::errc::result_out_of_range) {
        // Only a run of hundreds of digits gets here; a tiny fraction reads as zero.
        const bool negative = number.front() == '-';
        const bool huge = number.find_first_of("123456789") < number.find('.');
        if (!huge)
            return negative ? -0.0 : 0.0;
        return negative ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
    }
    return value;
}

} // namespace

double leadingNumber(const QString &s)
{
    return readLeadingNumber(s, false);
}

double leadingNumberOrComma(const QString &s)
{
    return readLeadingNumber(s, true);
}

std::int16_t roundToShort(double x)
{
    if (std::isnan(x))
        return 0;
    double whole = std::floor(x);
    const double fraction = x - whole;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(whole, 2.0) != 0.0))
        whole += 1.0;
    return saturateToShort(whole);
}

std::int16_t truncToShort(double x)
{
    return saturateToShort(std::trunc(x));
}

double floorOf(double x)
{
    return std::floor(x);
}

double truncOf(double x)
{
    return std::trunc(x);
}

QString numberText(double x)
{
    if (std::isnan(x))
        return QStringLiteral(" NaN");
    const QString sign = x < 0 ? QStringLiteral("-") : QStringLiteral(" ");
    const double magnitude = std::fabs(x);
    if (std::isinf(magnitude))
        return sign + QStringLiteral("Infinity");
    if (magnitude == std::trunc(magnitude))
        return sign + QString::number(magnitude, 'f', 0);
    return sign + QString::number(magnitude, 'g', 15);
}

qsizetype textLength(const QString &s)
{
    return s.size();
}

QString rightChars(const QString &s, qsizetype n)
{
    if (n <= 0)
        return QString();
    return s.right(n);
}

QString displayDigits(double x)
{
    const QString text = numberText(x);
    return rightChars(text, textLength(text) - 1);
}

QString integerText(std::int16_t n)
{
    return QString::number(n);
}

// Qt writes some locales' minus signs and exponents with direction marks and native digits that
// its own reading refuses (a negative left edge in Arabic or Persian would be lost). So the store
// gets ASCII digits, "-" and "e" with the locale's decimal separator, which every locale reads.
std::optional<float> singleFromText(const QString &s, const QLocale &locale)
{
    const QString text = s.trimmed();
    bool ok = false;
    float value = locale.toFloat(text, &ok);
    if (!ok) {
        QLocale plain = QLocale::c();
        plain.setNumberOptions(QLocale::RejectGroupSeparator);
        value = plain.toFloat(QString(text).replace(locale.decimalPoint(), QStringLiteral(".")), &ok);
    }
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

QString singleText(float x, const QLocale &locale)
{
    const QLocale plain = QLocale::c();
    // Whole numbers (all that the placement stores) are written as digits. Others are written as
    // the exact double: nine digits can round the largest floats past the float range, which
    // reading then refuses.
    QString text = std::isfinite(x) && x == std::trunc(x) && std::fabs(x) < 1e9f
        ? plain.toString(double(x), 'f', 0)
        : plain.toString(double(x), 'g', QLocale::FloatingPointShortest);
    return text.replace(u'.', locale.decimalPoint());
}

} // namespace zul

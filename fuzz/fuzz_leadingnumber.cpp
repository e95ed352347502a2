// leadingNumber reads whatever the user types or pastes into a box. For any text: no undefined
// behaviour, never NaN, blanks before the text and anything after the number change nothing, and
// the text of a whole number reads back as that number; leadingNumberOrComma reads it as
// leadingNumber reads it with its commas made points. Texts made of number characters only are
// also read by the C library's strtod, which must agree.

#include "conversions.h"
#include "fuzzcheck.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

using zul::leadingNumber;

namespace {

bool same(double a, double b)
{
    return a == b || (std::isnan(a) && std::isnan(b));
}

void checkText(const QString &text)
{
    const double read = leadingNumber(text);
    FUZZ_REQUIRE(!std::isnan(read), fuzz::shown(text));
    FUZZ_REQUIRE(same(leadingNumber(QStringLiteral(" ") + text), read), fuzz::shown(text));
    FUZZ_REQUIRE(same(leadingNumber(QStringLiteral("\t ") + text), read), fuzz::shown(text));
    // Reading stops at the first character that does not fit, so nothing after it counts.
    FUZZ_REQUIRE(same(leadingNumber(text + QStringLiteral("x")), read), fuzz::shown(text));
    FUZZ_REQUIRE(same(leadingNumber(text + QStringLiteral(",5")), read), fuzz::shown(text));
    // The points box's reading takes a comma where leadingNumber takes a point, and only there.
    FUZZ_REQUIRE(
        same(zul::leadingNumberOrComma(text), leadingNumber(QString(text).replace(u',', u'.'))), fuzz::shown(text));
}

void checkWholeNumber(std::int64_t whole, const QString &tail)
{
    // Every whole number up to 2^53 is a double exactly.
    const double n = double(whole % (std::int64_t(1) << 53));
    const QString digits = QString::number(std::int64_t(n));
    FUZZ_REQUIRE(leadingNumber(digits) == n, digits);
    FUZZ_REQUIRE(leadingNumber(zul::numberText(n)) == n, zul::numberText(n));
    FUZZ_REQUIRE(
        leadingNumber(QStringLiteral("+") + QString::number(std::abs(std::int64_t(n)))) == std::fabs(n), digits);
    const bool tailContinuesTheNumber = !tail.isEmpty() && (tail[0].isDigit() || tail[0] == u'.');
    if (!tailContinuesTheNumber)
        FUZZ_REQUIRE(leadingNumber(digits + tail) == n, digits + fuzz::shown(tail));
}

// The bytes mapped onto the characters of a number and a few that are not; no exponent letter,
// no "x" and no "inf" or "nan", which strtod reads and leadingNumber does not.
std::string numberCharacters(const std::uint8_t *data, std::size_t size)
{
    static const char alphabet[] = " \t+-.,0123456789ab";
    std::string text;
    text.reserve(size);
    for (std::size_t at = 0; at < size; ++at)
        text += alphabet[data[at] % (sizeof alphabet - 1)];
    return text;
}

void checkAgainstStrtod(const std::string &text)
{
    const double read = leadingNumber(QString::fromLatin1(text.data(), qsizetype(text.size())));
    const double expected = std::strtod(text.c_str(), nullptr);
    // A fraction too small for a normal double reads as zero; strtod may give a subnormal.
    if (expected != 0.0 && std::fabs(expected) < DBL_MIN)
        return;
    FUZZ_REQUIRE(same(read, expected),
        QString::fromLatin1(text.c_str())
            + QStringLiteral(" read %1, strtod %2").arg(read, 0, 'g', 17).arg(expected, 0, 'g', 17));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString typed = fuzz::utf8Text(data, size);
    checkText(typed);
    checkText(fuzz::utf16Text(data, size));

    std::int64_t whole = 0;
    std::memcpy(&whole, data, std::min(size, sizeof whole));
    checkWholeNumber(whole, typed);

    const std::string numberText = numberCharacters(data, size);
    checkText(QString::fromLatin1(numberText.data(), qsizetype(numberText.size())));
    checkAgainstStrtod(numberText);
    return 0;
}

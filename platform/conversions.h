#pragma once

// The text and number conversions that every window uses, under the names its handlers know.
// All are pure and total: any double (NaN and the infinities included) and any text give a
// defined result.

#include <QLocale>
#include <QString>
#include <cstdint>
#include <optional>

namespace zul {

// The decimal number at the start of s: blanks skipped, an optional sign, digits, an optional
// "." and digits. "." is the decimal point in every locale; no number reads as 0.
double leadingNumber(const QString &s);
// leadingNumber that also takes a comma as the decimal point, as Brazil writes "4,5": for a box
// whose fractions users type by hand.
double leadingNumberOrComma(const QString &s);

// Nearest whole number, a half to the even one; saturates at -32768 and 32767; NaN gives 0.
std::int16_t roundToShort(double x);
// x without its fraction; saturates at -32768 and 32767; NaN gives 0.
std::int16_t truncToShort(double x);

double floorOf(double x);
double truncOf(double x);

// A whole number's digits after one blank (x >= 0) or "-" (x < 0): 18 gives " 18".
QString numberText(double x);
qsizetype textLength(const QString &s);
QString rightChars(const QString &s, qsizetype n);
// numberText without its sign position: -5 gives "5".
QString displayDigits(double x);

QString integerText(std::int16_t n);

// The placement store writes numbers in the user's locale; a text that is no number gives nothing.
std::optional<float> singleFromText(const QString &s, const QLocale &locale = QLocale());
QString singleText(float x, const QLocale &locale = QLocale());

} // namespace zul

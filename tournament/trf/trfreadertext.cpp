#include "trfreaderparts.h"

#include <QStringDecoder>
#include <algorithm>

namespace zul::tournament::reader {

QString columns(const QString &row, int from, int to)
{
    return row.mid(from - 1, to - from + 1);
}

QString field(const QString &row, int from, int to)
{
    return columns(row, from, to).trimmed();
}

QChar at(const QString &row, int column)
{
    return column <= row.size() ? row.at(column - 1) : QChar(u' ');
}

bool allDigits(const QString &text)
{
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

int yearIn(const QString &text)
{
    const auto digit
        = [&text](qsizetype at) { return at >= 0 && at < text.size() && text[at].isDigit() && text[at] <= u'9'; };
    for (qsizetype at = 0; at + 4 <= text.size(); ++at) {
        if (digit(at) && digit(at + 1) && digit(at + 2) && digit(at + 3) && !digit(at - 1) && !digit(at + 4))
            return text.mid(at, 4).toInt();
    }
    return 0;
}

// Windows' own Western code page, which files from Windows are written in, puts letters where
// Latin-1 has control codes: "Š" and "š" of Czech names, "Ž", "Œ", quotes. The five bytes it leaves
// unassigned stay as Latin-1 reads them.
// clang-format off
constexpr char16_t Windows1252From0x80[32] {
    u'€', 0x81, u'‚', u'ƒ', u'„', u'…', u'†', u'‡', u'ˆ', u'‰', u'Š', u'‹', u'Œ', 0x8D, u'Ž', 0x8F,
    0x90, u'‘', u'’', u'“', u'”', u'•', u'–', u'—', u'˜', u'™', u'š', u'›', u'œ', 0x9D, u'ž', u'Ÿ',
};
// clang-format on

QString decoded(QByteArrayView bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8(bytes);
    if (!utf8.hasError())
        return text;
    text = QString::fromLatin1(bytes.data(), bytes.size());
    for (QChar &c : text) {
        if (c.unicode() >= 0x80 && c.unicode() < 0xA0)
            c = QChar(Windows1252From0x80[c.unicode() - 0x80]);
    }
    return text;
}

bool aligned(const QString &row)
{
    if (row.size() < RatingFrom)
        return true;
    const QString rating = field(row, RatingFrom, RatingTo);
    return at(row, RatingFrom - 1) == u' ' && (rating.isEmpty() || allDigits(rating)) && at(row, RatingTo + 1) == u' ';
}

QString quoted(const QString &text)
{
    return QStringLiteral("«%1»").arg(text);
}

// One line of the file, its end not included: lines end with LF, CRLF or a CR alone, as the TRF
QByteArrayView withoutByteOrderMarks(QByteArrayView text)
{
    while (text.startsWith("\xEF\xBB\xBF"))
        text = text.sliced(3);
    return text;
}

RawLine nextLine(QByteArrayView bytes)
{
    const char *begin = bytes.data();
    const char *end = begin + bytes.size();
    const char *stop = std::find_if(begin, end, [](char c) { return c == '\n' || c == '\r'; });
    const QByteArrayView text(begin, stop - begin);
    if (stop == end)
        return { text, QByteArrayView() };
    const char *next = stop + 1;
    if (*stop == '\r' && next != end && *next == '\n')
        ++next;
    return { text, QByteArrayView(next, end - next) };
}

} // namespace zul::tournament::reader

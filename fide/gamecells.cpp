#include "gamecells.h"

#include "fiderules.h"
#include "gameinput.h"

namespace zul::fide {

QString cellText(const QString &field)
{
    const QString text = field.trimmed();
    if (text.size() <= MaxCellLength)
        return text;
    return text.left(MaxCellLength) + u'…';
}

std::optional<int> readOpponentRating(const QString &text)
{
    const std::optional<int> rating = readRating(text);
    if (!rating || *rating < RatingFloor)
        return std::nullopt;
    return rating;
}

QString opponentRatingProblem(const QString &text)
{
    if (text.trimmed().isEmpty())
        return QStringLiteral("Rating vazio: a partida fica fora do cálculo.");
    if (text.trimmed().size() > MaxCellLength)
        return QStringLiteral("Rating longo demais: a partida fica fora do cálculo.");
    const std::optional<int> rating = readRating(text);
    if (!rating)
        return QStringLiteral("Rating ilegível (use só algarismos): a partida fica fora do cálculo.");
    if (*rating < RatingFloor)
        return QStringLiteral("Rating abaixo de %1, o menor rating FIDE desde 2024: a partida fica fora do cálculo.")
            .arg(RatingFloor);
    return QString();
}

QString resultProblem(const QString &text)
{
    if (text.trimmed().isEmpty())
        return QStringLiteral("Resultado vazio: a partida fica fora do cálculo.");
    if (text.trimmed().size() > MaxCellLength)
        return QStringLiteral("Resultado longo demais: a partida fica fora do cálculo.");
    if (!readResult(text))
        return QStringLiteral("Resultado ilegível (use 1, ½ ou 0): a partida fica fora do cálculo.");
    return QString();
}

QString singleLineText(const QString &text)
{
    QString line = text;
    for (QChar &c : line) {
        if (c == u'\t' || c == u'\n' || c == u'\r' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            c = u' ';
    }
    return line;
}

} // namespace zul::fide

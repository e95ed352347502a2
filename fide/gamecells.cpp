#include "gamecells.h"

#include "fiderules.h"
#include "gameinput.h"

#include <QCoreApplication>

namespace zul::fide {

namespace {

// The reasons a cell is left out, which the current-rules window shows in its language.
struct CellTexts {
    Q_DECLARE_TR_FUNCTIONS(zul::fide::GameCells)
};

} // namespace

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
        return CellTexts::tr("Rating vazio: a partida fica fora do cálculo.");
    if (text.trimmed().size() > MaxCellLength)
        return CellTexts::tr("Rating longo demais: a partida fica fora do cálculo.");
    const std::optional<int> rating = readRating(text);
    if (!rating)
        return CellTexts::tr("Rating ilegível (use só algarismos): a partida fica fora do cálculo.");
    if (*rating < RatingFloor)
        return CellTexts::tr("Rating abaixo de %1, o menor rating FIDE desde 2024: a partida fica fora do cálculo.")
            .arg(RatingFloor);
    return QString();
}

QString resultProblem(const QString &text)
{
    if (text.trimmed().isEmpty())
        return CellTexts::tr("Resultado vazio: a partida fica fora do cálculo.");
    if (text.trimmed().size() > MaxCellLength)
        return CellTexts::tr("Resultado longo demais: a partida fica fora do cálculo.");
    if (!readResult(text))
        return CellTexts::tr("Resultado ilegível (use 1, ½ ou 0): a partida fica fora do cálculo.");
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

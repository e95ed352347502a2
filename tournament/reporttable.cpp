#include "reporttable.h"

#include "gameinput.h"
#include "tournamentreport.h"

#include <QHash>

namespace zul::tournament::ReportTable {

namespace {

bool rated(const TournamentReport &report, int row)
{
    return report.player(row).rating > 0;
}

QString kOriginText(const PlayerFigures &figures)
{
    switch (figures.kOrigin) {
    case KOrigin::List:
        // A list that did not tell its month still gave the K.
        if (!figures.listMonth.isValid())
            return QStringLiteral("lista");
        return QStringLiteral("lista %1").arg(figures.listMonth.toString(QStringLiteral("MM/yyyy")));
    case KOrigin::User:
        return QStringLiteral("alterado");
    case KOrigin::Estimated:
        break;
    }
    return QStringLiteral("estimado");
}

QString firstRatingRemark(const fide::FirstRating &first)
{
    switch (first.outcome) {
    case fide::FirstRatingOutcome::NoGames:
        return QStringLiteral("Sem primeiro rating: nenhuma partida contra adversário com rating.");
    case fide::FirstRatingOutcome::TooFewGames:
        return QStringLiteral("Sem primeiro rating: %1 partida%2 contra adversários com rating (mínimo %3).")
            .arg(first.games)
            .arg(first.games == 1 ? "" : "s")
            .arg(fide::MinimumFirstGames);
    case fide::FirstRatingOutcome::ZeroScore:
        return QStringLiteral("Sem primeiro rating: nenhum ponto contra adversários com rating.");
    case fide::FirstRatingOutcome::BelowFloor:
        return QStringLiteral("Sem primeiro rating: %1 fica abaixo de %2.").arg(first.rating).arg(fide::RatingFloor);
    case fide::FirstRatingOutcome::Rated:
        break;
    }
    return first.ceilingApplied ? QStringLiteral("Primeiro rating, limitado a %1.").arg(fide::FirstRatingCeiling)
                                : QStringLiteral("Primeiro rating.");
}

QString remark(const TournamentReport &report, int row)
{
    const PlayerFigures &figures = report.figures(row);
    if (figures.withheld())
        return QStringLiteral("Sem cálculo: ") + figures.problems.join(u' ');
    if (!rated(report, row))
        return firstRatingRemark(figures.first);
    QStringList parts;
    if (figures.counted.empty())
        parts << QStringLiteral("Nenhuma partida com rating.");
    if (figures.change.usedK != figures.change.chosenK) {
        parts << QStringLiteral("K reduzido para %1: %2 partidas × %3 passariam de %4.")
                     .arg(figures.change.usedK)
                     .arg(figures.counted.size())
                     .arg(figures.change.chosenK)
                     .arg(fide::MaxKTimesGames);
    }
    return parts.join(u' ');
}

QString resultText(char result)
{
    switch (result) {
    case '1':
        return QStringLiteral("1");
    case '=':
        return QStringLiteral("½");
    case '0':
        return QStringLiteral("0");
    default:
        return QString(QLatin1Char(result));
    }
}

QString colourText(char colour)
{
    return colour == 'w' ? QStringLiteral("brancas") : colour == 'b' ? QStringLiteral("pretas") : QString();
}

} // namespace

QStringList headers()
{
    return { QStringLiteral("Nº"), QStringLiteral("Título"), QStringLiteral("Nome"), QStringLiteral("Fed."),
        QStringLiteral("ID FIDE"), QStringLiteral("Rating"), QStringLiteral("K"), QStringLiteral("Origem do K"),
        QStringLiteral("Partidas"), QStringLiteral("Pontos"), QStringLiteral("Esperado"), QStringLiteral("Variação"),
        QStringLiteral("Novo rating"), QStringLiteral("Observação") };
}

QString titleText(const QString &code)
{
    static const QHash<QString, QString> spelled { { QStringLiteral("g"), QStringLiteral("GM") },
        { QStringLiteral("wg"), QStringLiteral("WGM") }, { QStringLiteral("m"), QStringLiteral("IM") },
        { QStringLiteral("wm"), QStringLiteral("WIM") }, { QStringLiteral("f"), QStringLiteral("FM") },
        { QStringLiteral("wf"), QStringLiteral("WFM") }, { QStringLiteral("c"), QStringLiteral("CM") },
        { QStringLiteral("wc"), QStringLiteral("WCM") } };
    return spelled.value(code.toLower(), code.toUpper());
}

QString cell(const TournamentReport &report, int row, int column)
{
    const TrfPlayer &player = report.player(row);
    const PlayerFigures &figures = report.figures(row);
    const bool shown = !figures.withheld();
    const bool isRated = player.rating > 0;
    switch (column) {
    case RankColumn:
        return QString::number(player.rank);
    case TitleColumn:
        return titleText(player.title);
    case NameColumn:
        return player.name;
    case FederationColumn:
        return player.federation;
    case FideIdColumn:
        return player.fideId > 0 ? QString::number(player.fideId) : QString();
    case RatingColumn:
        return isRated ? QString::number(player.rating) : QString();
    case KColumn:
        return isRated ? QString::number(figures.chosenK) : QString();
    case KOriginColumn:
        return isRated ? kOriginText(figures) : QString();
    case GamesColumn:
        return shown ? QString::number(figures.counted.size()) : QString();
    case PointsColumn:
        return shown ? fide::halvesText(isRated ? figures.change.pointsHalves : figures.first.pointsHalves) : QString();
    case ExpectedColumn:
        return shown && isRated ? fide::hundredthsText(figures.change.expectedSum) : QString();
    case ChangeColumn:
        return shown && isRated ? fide::signedText(figures.change.roundedChange) : QString();
    case NewRatingColumn:
        if (!shown)
            return QString();
        if (isRated)
            return QString::number(figures.change.newRating);
        return figures.first.outcome == fide::FirstRatingOutcome::Rated ? QString::number(figures.first.rating)
                                                                        : QString();
    case RemarkColumn:
        return remark(report, row);
    default:
        return QString();
    }
}

QVariant sortKey(const TournamentReport &report, int row, int column)
{
    const QString text = cell(report, row, column);
    switch (column) {
    case RankColumn:
    case FideIdColumn:
    case RatingColumn:
    case KColumn:
    case GamesColumn:
    case NewRatingColumn:
    case PointsColumn:
    case ExpectedColumn:
    case ChangeColumn: {
        if (text.isEmpty())
            return QVariant();
        QString number = text;
        number.replace(u',', u'.');
        return number.toDouble();
    }
    default:
        return text;
    }
}

QStringList gameHeaders()
{
    return { QStringLiteral("Rodada"), QStringLiteral("Adversário"), QStringLiteral("Cor"),
        QStringLiteral("Rating do adversário"), QStringLiteral("Resultado"), QStringLiteral("Diferença"),
        QStringLiteral("Esperado"), QStringLiteral("K × (R − E)") };
}

QStringList gameCells(const TournamentReport &report, int row, const PlayerGame &game)
{
    const TrfPlayer *opponent = game.opponentRank > 0 ? report.event().player(game.opponentRank) : nullptr;
    QStringList cells { QString::number(game.round),
        opponent ? QStringLiteral("%1 %2").arg(opponent->rank).arg(opponent->name)
                 : (game.opponentRank > 0 ? QString::number(game.opponentRank) : QString()),
        colourText(game.colour), opponent && opponent->rating > 0 ? QString::number(opponent->rating) : QString(),
        resultText(game.result) };
    if (!game.counted) {
        cells << QStringLiteral("fora do cálculo: ") + game.leftOutBecause << QString() << QString();
    } else if (report.player(row).rating > 0) {
        const QString counted = QString::number(game.change.difference.value);
        cells << (game.change.difference.capped ? counted + QStringLiteral(" (limitada)") : counted)
              << fide::hundredthsText(game.change.expected) << fide::hundredthsText(game.change.kTimesDelta, true);
    } else {
        // A first rating counts the game whole; it has no expected score of its own.
        cells << QString() << QString() << QString();
    }
    return cells;
}

QString tabSeparated(const TournamentReport &report)
{
    QString text = headers().join(u'\t') + u'\n';
    for (int row = 0; row < report.size(); ++row) {
        QStringList cells;
        for (int column = 0; column < ColumnCount; ++column)
            cells << cell(report, row, column).replace(u'\t', u' ');
        text += cells.join(u'\t') + u'\n';
    }
    return text;
}

} // namespace zul::tournament::ReportTable

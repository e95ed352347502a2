#include "crosstablesheet.h"

#include "numberlocale.h"
#include "standings.h"

#include <QCoreApplication>
#include <memory>

namespace zul::tournament {

namespace {

struct CrosstableTexts {
    Q_DECLARE_TR_FUNCTIONS(zul::tournament::CrosstableSheet)
};

// The result from the player's own side; nothing for a game still to play.
QString resultMark(char result)
{
    switch (result) {
    case '1':
    case 'W':
        return QStringLiteral("1");
    case '=':
    case 'D':
        return QStringLiteral("½");
    case '0':
    case 'L':
        return QStringLiteral("0");
    case '+':
        return QStringLiteral("+");
    case '-':
        return QStringLiteral("−");
    default:
        return QString();
    }
}

QString colourMark(char colour)
{
    return colour == 'w' ? CrosstableTexts::tr("b", "brancas")
        : colour == 'b'  ? CrosstableTexts::tr("p", "pretas")
                         : QString();
}

QString roundCell(const RoundEntry &entry)
{
    if (entry.opponent > 0)
        return QString::number(entry.opponent) + colourMark(entry.colour) + resultMark(entry.result);
    if (entry.pending() || entry.unreadable())
        return QString();
    const int halves = entry.halves();
    if (halves == 0)
        return QStringLiteral("—");
    return CrosstableTexts::tr("bye %1").arg(halves == 2 ? QStringLiteral("1") : QStringLiteral("½"));
}

QString pointsText(const StandingsBasis &basis, int row)
{
    return TieBreaks::valueText({ true, basis.halves(row) / 2.0 }, decimalSeparator());
}

QString ratingText(const TrfPlayer &player)
{
    return player.rating > 0 ? QString::number(player.rating) : QString();
}

void roundRobinTable(Sheet &sheet, const Standings &standings)
{
    const StandingsBasis &basis = standings.basis();
    sheet.columns = { { CrosstableTexts::tr("Nº") }, { CrosstableTexts::tr("Nome"), Qt::AlignLeft, true },
        { CrosstableTexts::tr("Rating") } };
    for (int row = 0; row < basis.size(); ++row)
        sheet.columns.push_back({ QString::number(basis.player(row).rank), Qt::AlignHCenter });
    sheet.columns.push_back({ CrosstableTexts::tr("Pts") });
    sheet.columns.push_back({ CrosstableTexts::tr("Pos") });
    SheetSection table;
    for (int row = 0; row < basis.size(); ++row) {
        const TrfPlayer &player = basis.player(row);
        QStringList cells { QString::number(player.rank), player.name, ratingText(player) };
        for (int column = 0; column < basis.size(); ++column) {
            const int opponent = basis.player(column).rank;
            if (opponent == player.rank) {
                cells << QStringLiteral("×");
                continue;
            }
            QStringList games;
            for (const RoundEntry &entry : player.rounds) {
                if (entry.opponent == opponent && !resultMark(entry.result).isEmpty())
                    games << resultMark(entry.result);
            }
            cells << games.join(u' ');
        }
        cells << pointsText(basis, row) << standings.at(standings.positionOf(row)).placeText();
        table.rows.push_back(cells);
    }
    sheet.sections.push_back(table);
}

void swissTable(Sheet &sheet, const Standings &standings, int rounds)
{
    const StandingsBasis &basis = standings.basis();
    sheet.columns = { { CrosstableTexts::tr("Pos") }, { CrosstableTexts::tr("Nº") },
        { CrosstableTexts::tr("Nome"), Qt::AlignLeft, true }, { CrosstableTexts::tr("Rating") } };
    for (int round = 1; round <= rounds; ++round)
        sheet.columns.push_back({ QString::number(round), Qt::AlignHCenter });
    sheet.columns.push_back({ CrosstableTexts::tr("Pts") });
    SheetSection table;
    for (int position = 0; position < standings.size(); ++position) {
        const int row = standings.at(position).row;
        const TrfPlayer &player = basis.player(row);
        QStringList cells { standings.at(position).placeText(), QString::number(player.rank), player.name,
            ratingText(player) };
        for (int round = 1; round <= rounds; ++round)
            cells << (round <= int(player.rounds.size()) ? roundCell(player.rounds[std::size_t(round - 1)])
                                                         : QString());
        cells << pointsText(basis, row);
        table.rows.push_back(cells);
    }
    sheet.sections.push_back(table);
    sheet.notes << CrosstableTexts::tr("12b1: contra o nº 12, de brancas, venceu (p: de pretas); + e −: partida "
                                       "ganha e perdida por W.O.; bye: rodada sem adversário, com os pontos que deu; "
                                       "—: ausente.");
}

} // namespace

Sheet crosstableSheet(const RunningEvent &event)
{
    auto basis = std::make_shared<const StandingsBasis>(event.event());
    const Standings standings(basis, basis->announcedTieBreaks());
    Sheet sheet;
    const QString name = event.event().name;
    sheet.title
        = name.isEmpty() ? CrosstableTexts::tr("Tabela cruzada") : CrosstableTexts::tr("Tabela cruzada — %1").arg(name);
    int rounds = event.pairedRounds();
    for (const TrfPlayer &player : event.event().players)
        rounds = std::max(rounds, int(player.rounds.size()));
    sheet.subtitle = CrosstableTexts::tr("%1 jogadores, %2 de %3 rodadas emparceiradas")
                         .arg(event.event().players.size())
                         .arg(rounds)
                         .arg(event.totalRounds());
    if (event.system() == PairingSystem::Swiss)
        swissTable(sheet, standings, rounds);
    else
        roundRobinTable(sheet, standings);
    sheet.layout = QPageLayout(
        QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
    sheet.pointSize = 9;
    sheet.grid = true;
    return sheet;
}

} // namespace zul::tournament

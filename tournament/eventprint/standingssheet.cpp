#include "standingssheet.h"

#include "numberlocale.h"
#include "reporttable.h"
#include "standings.h"
#include "standingsexport.h"

#include <QCoreApplication>
#include <memory>

namespace zul::tournament {

namespace {

struct StandingsSheetTexts {
    Q_DECLARE_TR_FUNCTIONS(zul::tournament::StandingsSheet)
};

// The last round with a result in, which the standings are those after.
int roundsPlayed(const RunningEvent &event)
{
    for (int round = event.pairedRounds(); round > 0; --round) {
        if (event.roundHasResult(round))
            return round;
    }
    return 0;
}

} // namespace

Sheet standingsSheet(const RunningEvent &event)
{
    auto basis = std::make_shared<const StandingsBasis>(event.event());
    const Standings standings(basis, basis->announcedTieBreaks());
    Sheet sheet;
    const QString name = event.event().name;
    sheet.title = name.isEmpty() ? StandingsSheetTexts::tr("Classificação")
                                 : StandingsSheetTexts::tr("Classificação — %1").arg(name);
    const int played = roundsPlayed(event);
    sheet.subtitle = played == 0
        ? StandingsSheetTexts::tr("Antes da primeira rodada")
        : StandingsSheetTexts::tr("Depois da rodada %1 de %2").arg(played).arg(event.totalRounds());
    // The standings' own columns, with the title after the number.
    QStringList headings = StandingsTable::headers(standings);
    headings.insert(StandingsTable::NameColumn, StandingsSheetTexts::tr("Tít"));
    for (int column = 0; column < headings.size(); ++column) {
        const bool name = column == StandingsTable::NameColumn + 1;
        const bool text
            = column == StandingsTable::NameColumn || name || column == StandingsTable::FederationColumn + 1;
        sheet.columns.push_back({ headings.at(column), text ? Qt::AlignLeft : Qt::AlignRight, name });
    }
    SheetSection table;
    const QChar point = decimalSeparator();
    for (int position = 0; position < standings.size(); ++position) {
        QStringList cells = StandingsTable::cells(standings, position, point);
        cells.insert(
            StandingsTable::NameColumn, ReportTable::titleText(basis->player(standings.at(position).row).title));
        table.rows.push_back(cells);
    }
    sheet.sections.push_back(table);
    for (const TieBreakChoice &choice : standings.choices()) {
        sheet.notes << StandingsSheetTexts::tr("%1: %2 (art. %3)")
                           .arg(TieBreaks::shownCode(choice), TieBreaks::name(choice), TieBreaks::article(choice));
    }
    sheet.notes << basis->rulesWords();
    for (const StandingsProblem &problem : basis->problems())
        sheet.notes << StandingsSheetTexts::tr("Problema do arquivo: %1").arg(problem.what);
    const QPageLayout::Orientation orientation
        = standings.choices().size() > 4 ? QPageLayout::Landscape : QPageLayout::Portrait;
    sheet.layout
        = QPageLayout(QPageSize(QPageSize::A4), orientation, QMarginsF(12, 12, 12, 12), QPageLayout::Millimeter);
    sheet.pointSize = 9;
    return sheet;
}

} // namespace zul::tournament

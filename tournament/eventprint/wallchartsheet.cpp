#include "wallchartsheet.h"

#include "boardwords.h"

#include <QCoreApplication>
#include <map>

namespace zul::tournament {

namespace {

struct WallChartTexts {
    Q_DECLARE_TR_FUNCTIONS(zul::tournament::WallChartSheet)
};

} // namespace

Sheet wallChartSheet(const RunningEvent &event)
{
    Sheet sheet;
    const QString name = event.event().name;
    sheet.title = name.isEmpty() ? WallChartTexts::tr("Quadro de resultados")
                                 : WallChartTexts::tr("Quadro de resultados — %1").arg(name);
    sheet.columns = { { WallChartTexts::tr("Mesa") }, { WallChartTexts::tr("Brancas"), Qt::AlignLeft, true },
        { WallChartTexts::tr("Resultado"), Qt::AlignHCenter }, { WallChartTexts::tr("Pretas"), Qt::AlignLeft, true } };
    std::map<int, QString> names;
    for (const TrfPlayer &player : event.event().players)
        names[player.rank] = QStringLiteral("%1 %2").arg(player.rank).arg(player.name);
    for (int round = 1; round <= event.pairedRounds(); ++round) {
        SheetSection section;
        section.caption = WallChartTexts::tr("Rodada %1").arg(round);
        const std::vector<BoardResult> boards = event.boards(round);
        for (std::size_t board = 0; board < boards.size(); ++board) {
            section.rows.push_back({ QString::number(board + 1), names[boards[board].white],
                resultShown(boards[board].result), names[boards[board].black] });
        }
        for (const auto &[rank, result] : event.unpaired(round))
            section.rows.push_back(
                { QString(), names[rank], QString(), unpairedReason(result, event.freeRound(round) == rank) });
        sheet.sections.push_back(section);
    }
    sheet.layout = QPageLayout(
        QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
    sheet.pointSize = 14;
    sheet.sectionsWhole = true;
    return sheet;
}

} // namespace zul::tournament

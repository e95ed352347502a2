#include "pairingsheet.h"

#include "eventtables.h"
#include "gameinput.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <map>

namespace zul::tournament {

namespace {

struct SheetTexts {
    Q_DECLARE_TR_FUNCTIONS(zul::tournament::PairingSheet)
};

} // namespace

QPageLayout pairingSheetLayout()
{
    return QPageLayout(
        QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
}

bool paintPairingSheet(QPagedPaintDevice &device, const RunningEvent &event, int round)
{
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    // Points before the round: what the players had when they sat down.
    std::map<int, QString> shown;
    for (const TrfPlayer &player : event.event().players) {
        int halves = 0;
        for (int r = 1; r < round && r <= int(player.rounds.size()); ++r)
            halves += player.rounds[std::size_t(r - 1)].halves();
        shown[player.rank] = QStringLiteral("%1  %2  %3  (%4)")
                                 .arg(player.rank)
                                 .arg(player.name)
                                 .arg(player.rating > 0 ? QString::number(player.rating) : QStringLiteral("-"))
                                 .arg(fide::halvesText(halves));
    }
    QFont font(QStringLiteral("Sans Serif"));
    font.setPointSizeF(10);
    QFont heading = font;
    heading.setBold(true);
    heading.setPointSizeF(13);
    const QRectF page = painter.viewport();
    const double width = page.width();
    const double line = QFontMetricsF(font, &device).height() * 1.35;
    const double boardAt = 0, whiteAt = width * 0.08, resultAt = width * 0.50, blackAt = width * 0.64;
    double y = 0;
    int pageNumber = 1;
    const auto header = [&] {
        painter.setFont(heading);
        const QString title = SheetTexts::tr("%1 — rodada %2").arg(event.event().name).arg(round);
        painter.drawText(QRectF(0, 0, width, line * 1.5), Qt::AlignLeft | Qt::AlignVCenter, title);
        painter.setFont(font);
        painter.drawText(QRectF(0, 0, width, line * 1.5), Qt::AlignRight | Qt::AlignVCenter,
            SheetTexts::tr("página %1").arg(pageNumber));
        y = line * 2;
        painter.drawText(QPointF(boardAt, y), SheetTexts::tr("Mesa"));
        painter.drawText(QPointF(whiteAt, y), SheetTexts::tr("Brancas"));
        painter.drawText(QPointF(resultAt, y), SheetTexts::tr("Resultado"));
        painter.drawText(QPointF(blackAt, y), SheetTexts::tr("Pretas"));
        painter.drawLine(QPointF(0, y + line * 0.3), QPointF(width, y + line * 0.3));
        y += line;
    };
    const auto room = [&] {
        if (y + line <= page.height())
            return true;
        if (!device.newPage())
            return false;
        ++pageNumber;
        header();
        return true;
    };
    header();
    const std::vector<BoardResult> boards = event.boards(round);
    for (std::size_t at = 0; at < boards.size(); ++at) {
        if (!room())
            return false;
        const BoardResult &board = boards[at];
        const double right = whiteAt - width * 0.02;
        painter.drawText(
            QRectF(boardAt, y - line, right, line), Qt::AlignRight | Qt::AlignBottom, QString::number(at + 1));
        painter.drawText(
            QRectF(whiteAt, y - line, resultAt - whiteAt, line), Qt::AlignLeft | Qt::AlignBottom, shown[board.white]);
        painter.drawText(QRectF(resultAt, y - line, blackAt - resultAt, line), Qt::AlignLeft | Qt::AlignBottom,
            resultShown(board.result));
        painter.drawText(
            QRectF(blackAt, y - line, width - blackAt, line), Qt::AlignLeft | Qt::AlignBottom, shown[board.black]);
        y += line;
    }
    for (const auto &[rank, result] : event.unpaired(round)) {
        if (!room())
            return false;
        const QString why = unpairedReason(result, event.freeRound(round) == rank);
        painter.drawText(QPointF(whiteAt, y), SheetTexts::tr("Sem mesa: %1 — %2").arg(shown[rank], why));
        y += line;
    }
    return painter.end();
}

} // namespace zul::tournament

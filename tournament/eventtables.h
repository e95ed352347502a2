#pragma once

// What the Rodadas tab's tables share: read-only rows a line high, and cells whose text is set in
// place.

#include <QStringList>
#include <QTableWidget>

namespace zul::tournament {

// A cell's text set in place: a result typed changes a few texts of a large open's tables, and
// new items for every cell would cost more than the result itself.
void setCell(QTableWidget *grid, int row, int column, const QString &text, Qt::Alignment alignment = Qt::AlignLeft);
// A board's result as the tables and the sheet show it: "1 - 0", "½ - ½", blank while to play.
QString resultShown(char result);
// Why a player has no board in a round, as the tab and the sheet say it: the bye the pairing gave,
// the bye asked for, an absence, or a round robin's free round (folga), which scores nothing.
QString unpairedReason(char result, bool freeRound = false);
// The table named, with its headings, rows selected whole, nothing edited in place.
QTableWidget *prepareTable(QTableWidget *grid, const char *name, const QStringList &headers);

} // namespace zul::tournament

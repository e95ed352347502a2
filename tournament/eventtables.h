#pragma once

// What the Rodadas tab's tables share: read-only rows a line high, and cells whose text is set in
// place.

#include "boardwords.h"

#include <QStringList>
#include <QTableWidget>

namespace zul::tournament {

// A cell's text set in place: a result typed changes a few texts of a large open's tables, and
// new items for every cell would cost more than the result itself.
void setCell(QTableWidget *grid, int row, int column, const QString &text, Qt::Alignment alignment = Qt::AlignLeft);
// The table named, with its headings, rows selected whole, nothing edited in place.
QTableWidget *prepareTable(QTableWidget *grid, const char *name, const QStringList &headers);

} // namespace zul::tournament

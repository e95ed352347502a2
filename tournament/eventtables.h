#pragma once

// What the Rodadas tab's tables share: read-only rows a line high, and cells whose text is set in
// place.

#include "boardwords.h"

#include <QStringList>
#include <QTableWidget>
#include <map>

namespace zul::tournament {

// A cell's text set in place: a result typed changes a few texts of a large open's tables, and
// new items for every cell would cost more than the result itself. True when the text changed.
bool setCell(QTableWidget *grid, int row, int column, const QString &text, Qt::Alignment alignment = Qt::AlignLeft);
// The table named, with its headings, rows selected whole, nothing edited in place.
QTableWidget *prepareTable(QTableWidget *grid, const char *name, const QStringList &headers);

// A table's cells set in place as setCell sets them, and its columns fitted to them: a column
// grows to a text set wider than it ("bye de ½ ponto pedido para a rodada 3" where the state was
// empty), the rows off screen included. Only the texts that changed are measured, and only the
// widest of a column through its delegate: a result typed on a 500-player event measures a few
// names, not every row. The last column stretches to the view: the width it is given is the
// least it keeps, which the table remembers, as the view does not tell it.
class TableCells {
public:
    explicit TableCells(QTableWidget *grid);

    void set(int row, int column, const QString &text, Qt::Alignment alignment = Qt::AlignLeft);
    // Whole: rows came or went; the columns are fitted anew to their headings and the rows on
    // screen, then to every text of the last column (the few states a large event has), so that
    // they may also narrow. Otherwise each column grows to the widest text set in it since.
    void fitColumns(bool whole);

private:
    int neededWidth(int row, int column) const;

    QTableWidget *m_grid;
    std::map<int, std::pair<int, int>> m_widest; // by column: the widest changed text's width and row
    int m_lastLeast = 0;
};

} // namespace zul::tournament

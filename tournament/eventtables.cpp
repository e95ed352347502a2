#include "eventtables.h"

#include <QHeaderView>

namespace zul::tournament {

void setCell(QTableWidget *grid, int row, int column, const QString &text, Qt::Alignment alignment)
{
    if (QTableWidgetItem *item = grid->item(row, column)) {
        if (item->text() != text)
            item->setText(text);
        return;
    }
    auto *item = new QTableWidgetItem(text);
    item->setTextAlignment(alignment | Qt::AlignVCenter);
    grid->setItem(row, column, item);
}

QTableWidget *prepareTable(QTableWidget *grid, const char *name, const QStringList &headers)
{
    grid->setObjectName(QLatin1String(name));
    grid->setColumnCount(int(headers.size()));
    grid->setHorizontalHeaderLabels(headers);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setTabKeyNavigation(false);
    grid->setWordWrap(false);
    grid->verticalHeader()->hide();
    grid->horizontalHeader()->setStretchLastSection(true);
    grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid->verticalHeader()->setDefaultSectionSize(grid->fontMetrics().height() + 6);
    // Columns are fitted to the rows on screen and a few more, not to every row of a large open.
    grid->horizontalHeader()->setResizeContentsPrecision(60);
    return grid;
}

} // namespace zul::tournament

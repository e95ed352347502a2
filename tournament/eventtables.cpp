#include "eventtables.h"

#include <QHeaderView>
#include <algorithm>

namespace zul::tournament {

bool setCell(QTableWidget *grid, int row, int column, const QString &text, Qt::Alignment alignment)
{
    if (QTableWidgetItem *item = grid->item(row, column)) {
        if (item->text() == text)
            return false;
        item->setText(text);
        return true;
    }
    auto *item = new QTableWidgetItem(text);
    item->setTextAlignment(alignment | Qt::AlignVCenter);
    grid->setItem(row, column, item);
    return true;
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

TableCells::TableCells(QTableWidget *grid)
    : m_grid(grid)
{
}

void TableCells::set(int row, int column, const QString &text, Qt::Alignment alignment)
{
    if (!setCell(m_grid, row, column, text, alignment) || text.isEmpty())
        return;
    const int width = m_grid->fontMetrics().horizontalAdvance(text);
    auto &[widest, at] = m_widest.try_emplace(column, -1, row).first->second;
    if (width > widest) {
        widest = width;
        at = row;
    }
}

// As the view measures a column that it fits to its contents: the delegate's size and the grid
// line beside it.
int TableCells::neededWidth(int row, int column) const
{
    return m_grid->sizeHintForIndex(m_grid->model()->index(row, column)).width() + (m_grid->showGrid() ? 1 : 0);
}

void TableCells::fitColumns(bool whole)
{
    const int last = m_grid->columnCount() - 1;
    if (whole) {
        m_grid->resizeColumnsToContents();
        m_lastLeast = m_grid->horizontalHeader()->sectionSizeHint(last);
        int widest = -1;
        int widestRow = -1;
        for (int row = 0; row < m_grid->rowCount(); ++row) {
            const QTableWidgetItem *item = m_grid->item(row, last);
            const int width
                = item && !item->text().isEmpty() ? m_grid->fontMetrics().horizontalAdvance(item->text()) : -1;
            if (width > widest) {
                widest = width;
                widestRow = row;
            }
        }
        if (widestRow >= 0)
            m_lastLeast = std::max(m_lastLeast, neededWidth(widestRow, last));
        m_grid->setColumnWidth(last, m_lastLeast);
        m_widest.erase(last);
    }
    for (const auto &[column, widest] : m_widest) {
        const int needed = neededWidth(widest.second, column);
        const int least = column == last ? m_lastLeast : m_grid->columnWidth(column);
        if (needed <= least)
            continue;
        m_grid->setColumnWidth(column, needed);
        if (column == last)
            m_lastLeast = needed;
    }
    m_widest.clear();
    // Widths set here can leave the stretched last column at its own width short of the view's
    // edge; stretching it anew gives it the rest of the view again, the width set as its least.
    QHeaderView *header = m_grid->horizontalHeader();
    if (header->stretchLastSection()) {
        header->setStretchLastSection(false);
        header->setStretchLastSection(true);
    }
}

} // namespace zul::tournament

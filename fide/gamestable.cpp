#include "gamestable.h"

#include "gamecelldelegate.h"
#include "gamecells.h"
#include "gameinput.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QKeyEvent>

namespace zul::fide {

GamesTable::GamesTable(QWidget *parent)
    : QTableWidget(0, ColumnCount, parent)
{
    setHorizontalHeaderLabels(
        { tr("Rating do adversário"), tr("Resultado"), tr("Diferença"), tr("Esperado"), tr("K × (R − E)") });
    // Every column as wide as its heading and cells, in any face; the last takes what is left.
    horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    horizontalHeader()->setStretchLastSection(true);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Several cells at once, so that Ctrl+A and Delete work on the whole table.
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setItemDelegate(new GameCellDelegate(this));
    // Tab leaves the table for the next control; the arrows and Enter move inside it.
    setTabKeyNavigation(false);
    setEditTriggers(
        QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    connect(this, &QTableWidget::itemChanged, this, &GamesTable::cellEdited);
}

void GamesTable::appendGame(const QString &rating, const QString &result)
{
    const bool alone = !m_quiet;
    m_quiet = true;
    appendRows(1);
    item(rowCount() - 1, RatingColumn)->setText(rating);
    item(rowCount() - 1, ResultColumn)->setText(result);
    m_quiet = !alone;
    if (alone)
        Q_EMIT gamesEdited(rowCount() - 1, rowCount() - 1);
}

void GamesTable::appendRows(int count)
{
    const int first = rowCount();
    setRowCount(first + count);
    for (int row = first; row < first + count; ++row) {
        setItem(row, RatingColumn, new QTableWidgetItem);
        setItem(row, ResultColumn, new QTableWidgetItem);
        for (const int column : { DifferenceColumn, ExpectedColumn, ChangeColumn }) {
            auto *shown = new QTableWidgetItem;
            shown->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            setItem(row, column, shown);
        }
        // An empty cell is read by its column: a screen reader names the row itself.
        for (int column = 0; column < ColumnCount; ++column)
            item(row, column)->setData(Qt::AccessibleDescriptionRole, horizontalHeaderItem(column)->text());
    }
}

void GamesTable::removeAllGames()
{
    setRowCount(0);
}

QString GamesTable::inputText(int row, Column column) const
{
    const QTableWidgetItem *cell = item(row, column);
    return cell ? cell->text() : QString();
}

bool GamesTable::holdsGames() const
{
    for (int row = 0; row < rowCount(); ++row) {
        if (!inputText(row, RatingColumn).trimmed().isEmpty() || !inputText(row, ResultColumn).trimmed().isEmpty())
            return true;
    }
    return false;
}

bool GamesTable::wholeTableSelected() const
{
    return rowCount() > 0 && selectionModel()->selectedIndexes().size() == qsizetype(rowCount()) * columnCount();
}

void GamesTable::pasteTextAt(int row, int column, const QString &text)
{
    setCurrentCell(row, column);
    pasteText(text);
}

// With the whole table selected, the paste is a new table from its first row: the rows it does
// not reach go.
void GamesTable::pasteText(const QString &text)
{
    const QList<QStringList> lines = pastedLines(text);
    if (lines.isEmpty())
        return;
    if (!wholeTableSelected()) {
        pasteLines(lines);
        return;
    }
    m_quiet = true;
    setRowCount(std::min(rowCount(), int(lines.size())));
    m_quiet = false;
    setCurrentCell(0, RatingColumn);
    pasteLines(lines);
}

void GamesTable::clearSelectedInputs()
{
    QModelIndexList cells = selectionModel()->selectedIndexes();
    if (cells.isEmpty() && currentIndex().isValid())
        cells << currentIndex();
    int first = rowCount();
    int last = -1;
    m_quiet = true;
    for (const QModelIndex &cell : std::as_const(cells)) {
        if (cell.column() > ResultColumn || item(cell.row(), cell.column())->text().isEmpty())
            continue;
        item(cell.row(), cell.column())->setText(QString());
        first = std::min(first, cell.row());
        last = std::max(last, cell.row());
    }
    m_quiet = false;
    if (last >= 0)
        Q_EMIT gamesEdited(first, last);
}

void GamesTable::pasteLines(const QList<QStringList> &lines)
{
    if (lines.isEmpty())
        return;
    const int first = std::max(currentRow(), 0);
    int row = first;
    const int singleColumn = currentColumn() == ResultColumn ? ResultColumn : RatingColumn;
    m_quiet = true;
    setUpdatesEnabled(false);
    if (row + lines.size() > rowCount())
        appendRows(int(row + lines.size() - rowCount()));
    for (const QStringList &fields : lines) {
        if (fields.size() >= 2) {
            item(row, RatingColumn)->setText(cellText(fields.at(0)));
            item(row, ResultColumn)->setText(cellText(fields.at(1)));
        } else {
            item(row, singleColumn)->setText(cellText(fields.at(0)));
        }
        ++row;
    }
    setUpdatesEnabled(true);
    m_quiet = false;
    setCurrentCell(row - 1, singleColumn);
    Q_EMIT gamesEdited(first, row - 1);
}

void GamesTable::cellEdited(QTableWidgetItem *item)
{
    if (m_quiet || item->column() > ResultColumn)
        return;
    Q_EMIT gamesEdited(item->row(), item->row());
}

void GamesTable::keyPressEvent(QKeyEvent *event)
{
    if (event->matches(QKeySequence::Paste)) {
        pasteText(QApplication::clipboard()->text());
        event->accept();
        return;
    }
    if ((event->key() == Qt::Key_Delete || event->key() == Qt::Key_Backspace) && state() != EditingState) {
        clearSelectedInputs();
        event->accept();
        return;
    }
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && state() != EditingState) {
        enterPressed();
        event->accept();
        return;
    }
    QTableWidget::keyPressEvent(event);
}

// Enter in an open cell commits it (the delegate asks for SubmitModelCache) and then moves on,
// as Enter on a closed cell does.
void GamesTable::closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint)
{
    QTableWidget::closeEditor(editor, hint);
    if (hint == QAbstractItemDelegate::SubmitModelCache)
        enterPressed();
}

// From the rating to the result; from the result to the next row, opened when this is the last,
// at its rating or, when the rating is already there, at its result.
void GamesTable::enterPressed()
{
    const int row = currentRow();
    if (row < 0) {
        if (rowCount() == 0)
            appendGame();
        setCurrentCell(0, RatingColumn);
        return;
    }
    if (currentColumn() == RatingColumn) {
        setCurrentCell(row, ResultColumn);
        return;
    }
    if (row == rowCount() - 1)
        appendGame();
    const int next = row + 1;
    setCurrentCell(next, inputText(next, RatingColumn).trimmed().isEmpty() ? RatingColumn : ResultColumn);
}

} // namespace zul::fide

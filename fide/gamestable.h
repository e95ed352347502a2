#pragma once

// The table of games: two columns the user fills (opponent's rating, result) and three that the
// calculation fills. Enter walks the row as a form does and, on the last row, opens a new one;
// a paste fills rows from the current one down, adding rows as needed, and with the whole table
// selected (Ctrl+A) replaces it. Delete and Backspace empty the input cells selected.

#include <QStringList>
#include <QTableWidget>

namespace zul::fide {

class GamesTable : public QTableWidget {
    Q_OBJECT

public:
    enum Column { RatingColumn, ResultColumn, DifferenceColumn, ExpectedColumn, ChangeColumn, ColumnCount };

    explicit GamesTable(QWidget *parent = nullptr);

    // Adds a row at the end, the calculated cells read-only.
    void appendGame(const QString &rating = QString(), const QString &result = QString());
    void removeAllGames();

    // Lines of fields from the current row down: two fields are a rating and a result, a single
    // field goes into the current input column.
    void pasteLines(const QList<QStringList> &lines);

    QString inputText(int row, Column column) const;
    // Whether any input cell holds text.
    bool holdsGames() const;

    // The clipboard's kind of text pasted from the given cell, as Ctrl+V there pastes it.
    void pasteTextAt(int row, int column, const QString &text);

Q_SIGNALS:
    // The user changed what the calculation reads in these rows: one cell, a new row, or a whole
    // paste at once.
    void gamesEdited(int firstRow, int lastRow);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint) override;

private:
    void appendRows(int count);
    void enterPressed();
    void cellEdited(QTableWidgetItem *item);
    void pasteText(const QString &text);
    bool wholeTableSelected() const;
    void clearSelectedInputs();

    // Set while the table fills cells itself, so that one change is reported once.
    bool m_quiet = false;
};

} // namespace zul::fide

#include "gamecelldelegate.h"

#include "gamecells.h"
#include "gamestable.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>

namespace zul::fide {

namespace {

bool holdsSeveralFields(const QString &text)
{
    return text.contains(u'\t') || text.contains(u'\n') || text.contains(u'\r');
}

} // namespace

GameCellDelegate::GameCellDelegate(GamesTable *table)
    : QStyledItemDelegate(table)
    , m_table(table)
{
}

// A text with tabs or line breaks reaches the editor other than by Ctrl+V only (the editor's own
// menu, the middle button): it too goes into the table from this cell, once the editor is closed.
void GameCellDelegate::setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const
{
    const auto *line = qobject_cast<QLineEdit *>(editor);
    if (!line) {
        QStyledItemDelegate::setModelData(editor, model, index);
        return;
    }
    if (holdsSeveralFields(line->text())) {
        const QString text = line->text();
        const int row = index.row();
        const int column = index.column();
        QMetaObject::invokeMethod(
            m_table, [table = m_table, text, row, column] { table->pasteTextAt(row, column, text); },
            Qt::QueuedConnection);
        return;
    }
    model->setData(index, cellText(line->text()), Qt::EditRole);
}

bool GameCellDelegate::eventFilter(QObject *watched, QEvent *event)
{
    auto *editor = qobject_cast<QLineEdit *>(watched);
    if (editor && event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->matches(QKeySequence::Paste)) {
        const QString text = QApplication::clipboard()->text();
        // A long text is cut there as a cell cuts it, and never fills the editor.
        if (holdsSeveralFields(text) || text.size() > MaxCellLength) {
            const QModelIndex cell = m_table->currentIndex();
            Q_EMIT closeEditor(editor, QAbstractItemDelegate::RevertModelCache);
            m_table->pasteTextAt(cell.row(), cell.column(), text);
            return true;
        }
    }
    return QStyledItemDelegate::eventFilter(watched, event);
}

} // namespace zul::fide

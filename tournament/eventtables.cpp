#include "eventtables.h"

#include <QCoreApplication>
#include <QHeaderView>

namespace zul::tournament {

namespace {

struct TableTexts {
    Q_DECLARE_TR_FUNCTIONS(zul::tournament::RoundsPanel)
};

} // namespace

QString unpairedReason(char result, bool freeRound)
{
    if (freeRound)
        return TableTexts::tr("folga, sem ponto");
    return result == 'U' ? TableTexts::tr("bye do emparceiramento, 1 ponto")
        : result == 'H'  ? TableTexts::tr("bye pedido, ½ ponto")
        : result == 'F'  ? TableTexts::tr("bye pedido, 1 ponto")
                         : TableTexts::tr("ausente");
}

QString resultShown(char result)
{
    switch (result) {
    case '1':
        return QStringLiteral("1 - 0");
    case '=':
        return QStringLiteral("½ - ½");
    case '0':
        return QStringLiteral("0 - 1");
    case '+':
        return QStringLiteral("+ - −");
    case '-':
        return QStringLiteral("− - +");
    default:
        return QString();
    }
}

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

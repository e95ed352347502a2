#include "playersfilter.h"

#include "playersmodel.h"
#include "reporttable.h"

namespace zul::tournament {

namespace {

// "Conceição" and "conceicao" are the same search.
QString folded(const QString &text)
{
    QString plain;
    const QString decomposed = text.normalized(QString::NormalizationForm_D);
    plain.reserve(decomposed.size());
    for (const QChar c : decomposed) {
        if (c.category() != QChar::Mark_NonSpacing)
            plain += c;
    }
    return plain.toCaseFolded();
}

} // namespace

PlayersFilter::PlayersFilter(QObject *parent)
    : QSortFilterProxyModel(parent)
{
    setSortRole(PlayersModel::SortRole);
    setDynamicSortFilter(true);
}

void PlayersFilter::setText(const QString &text)
{
    const QString wanted = folded(text.trimmed());
    if (wanted == m_folded)
        return;
    m_folded = wanted;
    invalidateRowsFilter();
}

bool PlayersFilter::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    if (m_folded.isEmpty())
        return true;
    const QAbstractItemModel *players = sourceModel();
    for (const int column : { ReportTable::NameColumn, ReportTable::FederationColumn }) {
        if (folded(players->index(sourceRow, column, sourceParent).data().toString()).contains(m_folded))
            return true;
    }
    return false;
}

bool PlayersFilter::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    const QVariant a = left.data(sortRole());
    const QVariant b = right.data(sortRole());
    if (!a.isValid() || !b.isValid()) {
        // Blanks after everything else in either order, among themselves in starting-rank order.
        if (a.isValid() != b.isValid())
            return a.isValid() == (sortOrder() == Qt::AscendingOrder);
        return (left.row() < right.row()) == (sortOrder() == Qt::AscendingOrder);
    }
    if (a.typeId() == QMetaType::Double && b.typeId() == QMetaType::Double)
        return a.toDouble() < b.toDouble();
    return QString::localeAwareCompare(a.toString(), b.toString()) < 0;
}

} // namespace zul::tournament

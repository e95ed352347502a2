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

} // namespace zul::tournament

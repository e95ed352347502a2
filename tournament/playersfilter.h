#pragma once

// The players' table as shown: sorted by the column the user picks (numbers as numbers, blanks
// last whichever the order), and
// narrowed to the players whose name or federation holds the filter's text, in any case and with
// or without accents.

#include <QSortFilterProxyModel>

namespace zul::tournament {

class PlayersFilter : public QSortFilterProxyModel {
    Q_OBJECT

public:
    explicit PlayersFilter(QObject *parent = nullptr);

    void setText(const QString &text);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;

private:
    QString m_folded;
};

} // namespace zul::tournament

#pragma once

#include "listedplayer.h"

#include <QAbstractTableModel>
#include <vector>

namespace zul::ratinglist {

// The players found, one a row, in the columns of playercells.h.
class PlayerTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit PlayerTableModel(QObject *parent = nullptr);

    void setPlayers(std::vector<ListedPlayer> players);
    const std::vector<ListedPlayer> &players() const { return m_players; }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    std::vector<ListedPlayer> m_players;
    std::vector<QStringList> m_cells;
    QStringList m_titles;
};

} // namespace zul::ratinglist

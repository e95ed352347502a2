#pragma once

// The imported list, read-only: what it is, a player by FIDE ID, players by name. The database
// is opened on the first question, not before, so that a start-up with a list costs nothing; a
// list replaced by an import (in this process or another) is picked up at the next question.

#include "listedplayer.h"

#include <QString>
#include <memory>
#include <optional>
#include <vector>

namespace zul::ratinglist {

class RatingListStore {
public:
    explicit RatingListStore(QString databasePath);
    ~RatingListStore();
    RatingListStore(const RatingListStore &) = delete;
    RatingListStore &operator=(const RatingListStore &) = delete;

    // The database in the program's folder of the user's data folder. The folder is named, not
    // taken from the application's name: the window program's name is its ASCII window class,
    // and the command line and the windows must share one list.
    static QString defaultPath(const QString &programFolder);

    const QString &path() const { return m_path; }

    // Whether a list has been imported; no database is opened to tell.
    bool hasList() const;

    std::optional<ListInfo> info();

    // The player of that FIDE ID, with the K of each kind and the list's month.
    std::optional<ListedPlayer> findById(qint64 id);

    // A FIDE ID (digits only) or a name typed any way: "carlsen", "Carlsen, M", "magnus carlsen",
    // "Gonçalves" for "Goncalves". The first matches in the order of their names.
    std::vector<ListedPlayer> find(const QString &typed, int limit = 20);

private:
    class Connection;
    Connection *connection();

    QString m_path;
    std::unique_ptr<Connection> m_connection;
};

} // namespace zul::ratinglist

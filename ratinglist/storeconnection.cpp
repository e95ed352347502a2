#include "storeconnection.h"

#include "listmonth.h"
#include "monthdatabase.h"
#include "searchindex.h"

#include <QFile>
#include <sqlite3.h>
#include <sys/stat.h>

namespace zul::ratinglist {

std::optional<FileIdentity> identityOf(const QString &path)
{
    struct stat info { };
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return std::nullopt;
    return FileIdentity { info.st_dev, info.st_ino,
        std::int64_t(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec, std::int64_t(info.st_size) };
}

monthdb::Health RatingListStore::Connection::open(const QString &path, QString &problem)
{
    identity = identityOf(path);
    if (!identity)
        return monthdb::Health::Missing;
    if (const monthdb::Health health = monthdb::open(db, path, true, &problem); health != monthdb::Health::Ready)
        return health;
    db.exec(MapSize);
    db.exec(CacheSize);
    byId = db.prepare("SELECT m, details, standard, rapid, blitz FROM rating WHERE id = ?1 AND m <= ?2 "
                      "ORDER BY m DESC LIMIT 2");
    text = db.prepare("SELECT name, fed, titles FROM player WHERE id = ?1");
    // The players whose words start with every word typed, in the order of their IDs, each
    // player's row read as the index gives them.
    words = db.prepare("SELECT p.id, p.name FROM name_search JOIN player p ON p.id = name_search.rowid "
                       "WHERE name_search MATCH ?1");
    nameIndex = NameIndex::FullText;
    shortestListed = SearchIndex::shortestListed(db);
    // A database of an earlier version keeps a table of the words, with the names (2) or
    // without them (1): read as it is until the next import upgrades it.
    if (!words.isValid()) {
        words = db.prepare("SELECT id, name, given FROM name_word WHERE word >= ?1 AND word < ?2");
        nameIndex = NameIndex::WordsWithNames;
    }
    if (!words.isValid()) {
        words = db.prepare("SELECT w.id, p.name FROM name_word w JOIN player p ON p.id = w.id "
                           "WHERE w.word >= ?1 AND w.word < ?2");
        nameIndex = NameIndex::Words;
    }
    if (nameIndex != NameIndex::FullText)
        counted = db.prepare("SELECT count(*) FROM (SELECT 1 FROM name_word WHERE word >= ?1 AND word < ?2 LIMIT ?3)");
    history = db.prepare("SELECT m, details, standard, rapid, blitz FROM rating WHERE id = ?1 ORDER BY m");
    version = db.prepare("PRAGMA data_version");
    if (!byId.isValid() || !text.isValid() || !words.isValid()
        || (nameIndex != NameIndex::FullText && !counted.isValid()) || !history.isValid() || !version.isValid()
        || refresh() != SQLITE_DONE)
        return monthdb::failure(db, path, &problem);
    return monthdb::Health::Ready;
}

int RatingListStore::Connection::refresh()
{
    if (const int status = version.step(); status != SQLITE_ROW) {
        version.reset();
        return status;
    }
    const std::int64_t now = version.integer(0);
    version.reset();
    if (now == dataVersion && !held.empty())
        return SQLITE_DONE;
    dataVersion = now;
    held.clear();
    SqliteStatement query = db.prepare("SELECT m, imported, players, rated, source FROM month ORDER BY m");
    int status = SQLITE_ROW;
    while ((status = query.step()) == SQLITE_ROW) {
        ListInfo info;
        info.month = monthOfNumber(int(query.integer(0)));
        info.imported = QDateTime::fromString(query.text(1), Qt::ISODate);
        info.players = query.integer(2);
        info.ratedPlayers = query.integer(3);
        info.sourceName = query.text(4);
        held.push_back(info);
    }
    return status;
}

} // namespace zul::ratinglist

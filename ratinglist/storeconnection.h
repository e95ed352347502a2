#pragma once

// The store's open database: the file it was opened on, the statements every question steps,
// and the months held as last read.

#include "monthdatabase.h"
#include "ratingliststore.h"
#include "sqlitedatabase.h"

#include <cstdint>
#include <optional>
#include <sys/types.h>

namespace zul::ratinglist {

struct FileIdentity {
    dev_t device = 0;
    ino_t inode = 0;
    bool operator==(const FileIdentity &other) const { return device == other.device && inode == other.inode; }
    // When it was last written: a damaged file written since may be whole again.
    std::int64_t written = 0;
    std::int64_t size = 0;
    bool sameStamp(const FileIdentity &other) const
    {
        return *this == other && written == other.written && size == other.size;
    }
};

// The file at path, or nothing when there is none.
std::optional<FileIdentity> identityOf(const QString &path);

class RatingListStore::Connection {
public:
    // Ready, or why not in problem.
    monthdb::Health open(const QString &path, QString &problem);
    // The months, read again when another connection has written since; SQLITE_DONE or the error.
    int refresh();

    // Pages read in place from the file's mapping, not copied into a cache of their own: a
    // search reads a name for each of thousands of players.
    static constexpr const char *MapSize = "PRAGMA mmap_size=1073741824";
    // The pages kept between questions; a pass over a whole table sets a smaller cache for itself.
    static constexpr const char *CacheSize = "PRAGMA cache_size=-16384";

    std::optional<FileIdentity> identity;
    SqliteDatabase db;
    SqliteStatement byId;
    SqliteStatement text;
    SqliteStatement words;
    SqliteStatement counted;
    SqliteStatement history;
    SqliteStatement version;
    // The full-text index, or an earlier version's table of words with or without the names.
    enum class NameIndex { FullText, WordsWithNames, Words };
    NameIndex nameIndex = NameIndex::FullText;
    // SearchIndex::shortestListed of the full-text index.
    std::size_t shortestListed = 3;
    // Whether a row's games are of its month only (the version of the full-text index), not
    // carried on to the months that follow it as earlier versions did.
    bool gamesOfTheirMonth() const { return nameIndex == NameIndex::FullText; }
    std::int64_t dataVersion = -1;
    std::vector<ListInfo> held;
};

} // namespace zul::ratinglist

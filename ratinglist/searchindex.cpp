#include "searchindex.h"

#include "namekey.h"

#include <algorithm>
#include <sqlite3.h>

namespace zul::ratinglist {

SearchIndex::SearchIndex(SqliteDatabase &db)
    : m_db(db)
    , m_add(db.prepare("INSERT INTO name_search (rowid, key) VALUES (?1, ?2)"))
    , m_remove(db.prepare("INSERT INTO name_search (name_search, rowid, key) VALUES ('delete', ?1, ?2)"))
{
}

const char *SearchIndex::schema()
{
    return "CREATE VIRTUAL TABLE name_search USING fts5(key, content = '', detail = none, columnsize = 0, "
           "prefix = '1,2,3', tokenize = 'unicode61 remove_diacritics 2');";
}

bool SearchIndex::add(std::uint32_t id, std::string_view utf8Name)
{
    const std::string key = nameKey(utf8Name);
    if (key.empty())
        return true;
    m_add.bind(1, id);
    m_add.bindText(2, key);
    const int status = m_add.step();
    m_add.reset();
    return status == SQLITE_DONE;
}

bool SearchIndex::remove(std::uint32_t id, std::string_view utf8Name)
{
    const std::string key = nameKey(utf8Name);
    if (key.empty())
        return true;
    m_remove.bind(1, id);
    m_remove.bindText(2, key);
    const int status = m_remove.step();
    m_remove.reset();
    return status == SQLITE_DONE;
}

bool SearchIndex::addEveryName(const std::atomic_bool *cancel, const std::function<void(double)> &progress)
{
    SqliteStatement count = m_db.prepare("SELECT count(*) FROM player");
    if (count.step() != SQLITE_ROW)
        return false;
    const double total = double(count.integer(0)) + 1;
    // In the order of the IDs, as the index keeps them: each name then adds at the end.
    SqliteStatement names = m_db.prepare("SELECT id, name FROM player ORDER BY id");
    int status = SQLITE_ROW;
    for (std::size_t done = 0; (status = names.step()) == SQLITE_ROW; ++done) {
        if (done % 65536 == 0) {
            if (cancel && cancel->load(std::memory_order_relaxed))
                return false;
            if (progress)
                progress(0.8 * double(done) / total);
        }
        if (!add(std::uint32_t(names.integer(0)), names.view(1)))
            return false;
    }
    return status == SQLITE_DONE && m_db.exec("INSERT INTO name_search (name_search) VALUES ('optimize')");
}

bool SearchIndex::clear()
{
    return m_db.exec("INSERT INTO name_search (name_search) VALUES ('delete-all')");
}

std::size_t SearchIndex::shortestListed(SqliteDatabase &db)
{
    SqliteStatement written = db.prepare("SELECT sql FROM sqlite_schema WHERE name = 'name_search'");
    if (written.step() != SQLITE_ROW)
        return 3;
    // The table's statement as SQLite keeps it, without the semicolon.
    const std::string_view now(schema());
    return now.substr(0, now.size() - 1) == written.view(0) ? 1 : 3;
}

std::string SearchIndex::matchOf(const std::vector<std::string_view> &typedWords, std::size_t shortestListed)
{
    std::size_t longest = 0;
    for (const std::string_view word : typedWords)
        longest = std::max(longest, word.size());
    const std::size_t shortest = std::min(longest, shortestListed);
    std::string match;
    for (const std::string_view word : typedWords) {
        if (word.size() < shortest)
            continue;
        if (!match.empty())
            match += " AND ";
        // Quoted, so that a word is never read as one of the index's operators ("and", "or").
        match += '"';
        match.append(word);
        match += "\"*";
    }
    return match;
}

} // namespace zul::ratinglist

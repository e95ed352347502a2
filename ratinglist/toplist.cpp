#include "listfilter.h"
#include "listmonth.h"
#include "packedfields.h"
#include "ratingliststore.h"
#include "sqlitedatabase.h"
#include "storeconnection.h"

#include <algorithm>
#include <array>
#include <sqlite3.h>
#include <string>

// A top list: the rows of rows(query)'s order that a limit keeps, read without holding the
// world's list. The database passes over the month's rows and gives back only the players who
// may pass; of those, only the ones whose rating may still be among the first are kept.

namespace zul::ratinglist {

namespace {

// Below so many rows asked, few candidates get as far as their texts, and each is looked up
// alone rather than every candidate's joined by the scan.
constexpr std::size_t FewRows = 5000;

// The lowest rating that may still be among the first limit rows: a row below it has limit rows
// kept above it already. Every row of that rating is kept, for the names to order them.
class RatingFloor {
public:
    explicit RatingFloor(std::size_t limit)
        : m_limit(limit)
    {
    }
    bool admits(int rating) const { return m_limit == 0 || rating >= m_floor; }
    void add(int rating)
    {
        if (m_limit == 0)
            return;
        ++m_counts[std::size_t(rating)];
        ++m_atOrAbove;
        while (m_atOrAbove - m_counts[std::size_t(m_floor)] >= m_limit) {
            m_atOrAbove -= m_counts[std::size_t(m_floor)];
            ++m_floor;
        }
    }

private:
    std::size_t m_limit;
    int m_floor = 0;
    std::size_t m_atOrAbove = 0; // the rows kept of m_floor or above
    std::array<std::size_t, packed::MaxRating + 1> m_counts {};
};

// The rows of the months up to ?1 in order of ID and month. A row of the oldest month held (?2)
// changes no row before it, so only those that may pass come back: listed, and active or rated
// in the kind when the query asks it; the cheapest test first, as most rows fail it. Every row is
// of a month held: removing a month hands its rows to the next.
std::string statement(const ListQuery &query, bool world, bool withTexts, int kind)
{
    std::string mayPass;
    if (query.ratedOnly)
        mayPass += std::string("r.") + (kind == 1 ? "rapid" : kind == 2 ? "blitz" : "standard") + " IS NOT NULL AND ";
    mayPass += "r.details >= 0";
    if (query.activeOnly)
        mayPass += " AND r.details & " + std::to_string(packed::details({}, "i", 0)) + " = 0";
    const std::string where = "(" + mayPass + " OR r.m > ?2) AND r.m <= ?1";
    const char *figures = "r.m, r.details, r.standard, r.rapid, r.blitz";
    if (!world)
        return std::string("SELECT p.id, ") + figures
            + ", p.name, p.fed, p.titles FROM player p JOIN rating r ON r.id = p.id WHERE p.fed = ?3 AND " + where
            + " ORDER BY p.id, r.m";
    if (!withTexts)
        return std::string("SELECT r.id, ") + figures + " FROM rating r WHERE " + where + " ORDER BY r.id, r.m";
    return std::string("SELECT r.id, ") + figures
        + ", p.name, p.fed, p.titles FROM rating r JOIN player p ON p.id = r.id WHERE " + where + " ORDER BY r.id, r.m";
}

} // namespace

MonthList RatingListStore::top(const ListQuery &query)
{
    Connection *list = connection();
    if (!list)
        return m_damaged || m_unavailable ? MonthList::cutShort(MonthList::Ending::Failed, m_problem) : MonthList();
    const int asked = monthAsked(*list, query.month);
    if (asked == 0)
        return {};
    const QString federation = query.federation.trimmed().toUpper();
    const bool world = federation.isEmpty();
    const std::size_t limit = query.limit > 0 ? std::size_t(query.limit) : 0;
    const int sortKind = query.kind == 1 ? 1 : query.kind == 2 ? 2 : 0;
    // A title asked is read in the texts, which a look-up reads only for the rows kept.
    const bool lookUp = world && limit > 0 && limit <= FewRows && query.title.isEmpty();

    SqliteStatement rows = list->db.prepare(statement(query, world, !lookUp, sortKind).c_str());
    if (!rows.isValid()) {
        failed(list->db.errorCode());
        return MonthList::cutShort(MonthList::Ending::Failed, m_problem);
    }
    rows.bind(1, asked);
    rows.bind(2, monthNumber(list->held.front().month));
    const QByteArray fedText = federation.toUtf8();
    if (!world)
        rows.bindText(3, std::string_view(fedText.constData(), std::size_t(fedText.size())));

    const ListFilter filter(query, asked / 12);
    const bool gamesOfTheirMonth = list->gamesOfTheirMonth();
    RatingFloor floor(limit);
    MonthList kept(monthOfNumber(asked), federation);
    // Room for the world's players at once, rather than growing by doubling: pages not written
    // take no memory.
    for (const ListInfo &info : list->held) {
        if (world && !lookUp && monthNumber(info.month) == asked) {
            const auto expected = std::size_t(std::max<qint64>(0, query.ratedOnly ? info.ratedPlayers : info.players));
            kept.reserve(expected, expected * 24);
        }
    }
    // The player's texts, read on the player's first row before the statement moves past it.
    std::string texts;
    std::array<std::size_t, 3> lengths {};
    const auto keepTexts = [&texts, &lengths](const SqliteStatement &from, int first) {
        texts.clear();
        for (std::size_t part = 0; part < 3; ++part) {
            const std::string_view text = from.view(first + int(part));
            lengths[part] = text.size();
            texts.append(text);
        }
    };
    MonthList::Entry candidate;
    bool pending = false;
    // The player whose rows were read, kept or not; SQLITE_OK or the look-up's failure.
    const auto settle = [&]() -> int {
        if (!pending || candidate.now.details < 0)
            return SQLITE_OK;
        if (gamesOfTheirMonth && candidate.now.month < asked) {
            for (std::optional<std::int64_t> &kind : candidate.now.kinds)
                kind = packed::withoutGames(kind);
        }
        const int rating = MonthList::kindOf(candidate.now, sortKind).rating.value_or(0);
        if (!floor.admits(rating))
            return SQLITE_OK;
        if (!filter.passes(candidate, rating,
                lookUp ? std::string_view() : std::string_view(texts).substr(lengths[0] + lengths[1], lengths[2])))
            return SQLITE_OK;
        if (lookUp) {
            list->text.bind(1, candidate.id);
            const int found = list->text.step();
            if (found == SQLITE_ROW)
                keepTexts(list->text, 0);
            list->text.reset();
            // A player without texts is in no list.
            if (found != SQLITE_ROW)
                return found == SQLITE_DONE ? SQLITE_OK : found;
        }
        const std::string_view all(texts);
        kept.append(candidate, all.substr(0, lengths[0]), all.substr(lengths[0], lengths[1]),
            all.substr(lengths[0] + lengths[1], lengths[2]));
        floor.add(rating);
        return SQLITE_OK;
    };

    // Read through the page cache, not the file's mapping, as rows() does: a pass over every
    // page would leave the tables resident. A pass reads each page once: a small cache serves it.
    list->db.exec("PRAGMA mmap_size=0; PRAGMA cache_size=-1024");
    const auto restore = [list] {
        list->db.exec(Connection::MapSize);
        list->db.exec(Connection::CacheSize);
    };
    int status = SQLITE_ROW;
    int lookedUp = SQLITE_OK;
    while (lookedUp == SQLITE_OK && (status = rows.step()) == SQLITE_ROW) {
        const auto id = std::uint32_t(rows.integer(0));
        if (!pending || id != candidate.id) {
            lookedUp = settle();
            candidate = {};
            candidate.id = id;
            pending = true;
            if (!lookUp)
                keepTexts(rows, 6);
        }
        MonthList::Figures &now = candidate.now;
        now.have = true;
        now.month = int(rows.integer(1));
        now.details = rows.integer(2);
        now.kinds[std::size_t(sortKind)] = rows.optionalInteger(3 + sortKind);
        // A row below the floor is not kept whether it holds or a later row takes its place: its
        // other kinds are not read.
        const bool mayBeKept = floor.admits(MonthList::kindOf(now, sortKind).rating.value_or(0));
        for (int kind = 0; kind < 3; ++kind) {
            if (kind != sortKind)
                now.kinds[std::size_t(kind)] = mayBeKept ? rows.optionalInteger(3 + kind) : std::nullopt;
        }
    }
    if (lookedUp == SQLITE_OK && status == SQLITE_DONE)
        lookedUp = settle();
    if (lookedUp != SQLITE_OK)
        status = lookedUp;
    if (status != SQLITE_DONE) {
        // Not mapped again: a failure closes the connection.
        failed(status);
        return MonthList::cutShort(MonthList::Ending::Failed, m_problem);
    }
    restore();
    kept.sortByRating(sortKind, limit);
    return kept;
}

} // namespace zul::ratinglist

#pragma once

// The months imported, read-only: which months are held, a player by FIDE ID, players by name,
// a player's history, and the lists of a month. Each question answers from the newest month
// unless it names another; a month named answers with the list in force then (the newest held
// on or before it). The database is opened on the first question, not before, so that a
// start-up with a list costs nothing; a month imported meanwhile (in this process or another)
// is seen at the next question.

#include "listedplayer.h"
#include "monthlist.h"

#include <QString>
#include <array>
#include <atomic>
#include <memory>
#include <optional>
#include <vector>

namespace zul::ratinglist {

// A player's figures in one month held.
struct MonthFigures {
    QString month; // "2026-11"
    KindRating standard;
    KindRating rapid;
    KindRating blitz;
};

// Who a list shows. Top lists are lists sorted by the kind's rating with the rated players of
// that kind only.
struct ListQuery {
    enum class Age { All, Juniors, Girls, Seniors };
    QString month; // empty: the newest
    QString federation; // empty: every federation
    QString title; // "GM", "WIM"…: the title or the woman's title
    QString sex; // "M", "F" or empty
    int bornFrom = 0; // birth years, 0 for no bound
    int bornTo = 0;
    Age age = Age::All;
    bool activeOnly = false;
    int kind = 0; // 0 standard, 1 rapid, 2 blitz: the kind the list is sorted by
    bool ratedOnly = false; // only players rated in that kind
    int limit = 0; // 0: all
};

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

    // A database that is there but cannot serve (cut, overwritten, emptied, pages that do not
    // read, of another program or an older version) is Damaged: it must be imported again. One
    // that cannot be read now (busy, no permission, a folder that cannot be written, an I/O
    // error, a later version's) is Unavailable: the last question failed for that, problem()
    // says why, and importing again would not help.
    enum class Health { NoList, Ready, Damaged, Unavailable };
    Health health();
    QString problem() const { return m_problem; }

    // The months held, oldest first.
    std::vector<ListInfo> months();
    // The newest month's, or that of the month asked.
    std::optional<ListInfo> info(const QString &month = {});

    // The player of that FIDE ID, with the K of each kind and the list's month.
    std::optional<ListedPlayer> findById(qint64 id, const QString &month = {});
    // The same or, for a player not in that month's list, as listed in the newest month before
    // it that held him (listMonth says which): a player gone from the list is still found.
    std::optional<ListedPlayer> findLastListed(qint64 id, const QString &month = {});

    // A FIDE ID (digits only) or a name typed any way: every word typed starts a word of the
    // name, in any order, given names may be left out ("carlsen", "Carlsen, M", "magnus
    // carlsen", "Gonçalves" for "Goncalves", "Hart, Johan" for "'t Hart, Johan"). The best
    // matches first: the whole name, then the surname first, then the given names first, then
    // the rest; each in the order of the names. The names are of every month held: a player
    // not in the month asked is read with findLastListed, not told apart here, where telling
    // it would cost a look-up for each of thousands of names.
    std::vector<qint64> findIds(const QString &typed, const QString &month = {});
    // The first matches as findLastListed reads them.
    std::vector<ListedPlayer> find(const QString &typed, int limit = 20);

    // The player's figures in each month held in which they are listed, oldest first.
    std::vector<MonthFigures> history(qint64 id);

    // The players of the query's month who pass it, sorted by the kind's rating (the highest
    // first, then by name), with their figures of the month held before.
    // Nothing when cancel is set meanwhile.
    MonthList rows(const ListQuery &query, const std::atomic_bool *cancel = nullptr);
    // The same rows, each built.
    std::vector<ListRow> list(const ListQuery &query);
    // The first query.limit rows of rows(query) (all for 0), in its order, without the figures of
    // the month before: what a top list prints. The database gives only the rows that may pass,
    // and the texts of those that may still be among the first.
    MonthList top(const ListQuery &query);

private:
    class Connection;
    // The connection, opened or checked again; asking: for a question, not for health().
    Connection *connection(bool asking = true);
    int monthAsked(Connection &list, const QString &month) const;
    // A question's statement failed with code: the database is damaged or unavailable.
    void failed(int code);

    QString m_path;
    QString m_problem;
    bool m_damaged = false;
    bool m_unavailable = false;
    std::unique_ptr<Connection> m_connection;
};

} // namespace zul::ratinglist

#pragma once

// The title norms of a whole event: each player of a report file with the opponents as the file
// gives them, the plain performance, and the verdict on every norm the player could seek. An
// opponent whose line is missing, or touched by a line that could not be read, is unknown: the
// requirements that need it say so.

#include "titlenorms.h"
#include "trfevent.h"

#include <QStringList>
#include <atomic>
#include <memory>
#include <vector>

namespace zul::tournament {

struct PlayerNorms {
    NormPlayer player;
    NormCounts plain; // Rp over every game played
    std::vector<NormVerdict> verdicts; // in the order of normTypesFor()

    const NormVerdict *verdict(NormType type) const;
};

// A game's part in one verdict, as the window and the PDF list it.
struct GamePart {
    QString inNorm; // counted, left out, or why it is no game
    int countsAs = 0; // the rating it adds to Ra; 0 when it adds none
    QStringList counts; // the tallies it enters
};

// For a report worked out away from the window: a flag that stops it between players, the count
// of players done, and the budget of its searches.
struct NormsProgress {
    const std::atomic<bool> *cancel = nullptr;
    std::atomic<int> *done = nullptr;
    long long budget = SearchBudget::WholeEvent;
};

class NormsReport {
public:
    explicit NormsReport(const TrfEvent &event, const NormsProgress &progress = {});
    // The event again after a change, the report before at hand: a player whose games and
    // opponents read as before keeps the verdicts judged then, as long as judging them again
    // would take the same share of the budget; a result typed judges its two players again.
    NormsReport(const TrfEvent &event, const NormsProgress &progress, const NormsReport *before);

    // Stopped by its flag before every player was judged; the players after go without verdicts.
    bool cancelled() const { return m_cancelled; }

    const TrfEvent &event() const { return m_event; }
    int size() const { return int(m_players.size()); }
    const PlayerNorms &norms(int row) const { return *m_players[std::size_t(row)]; }
    // The row's player reads as in the report before and keeps the verdicts judged then.
    bool kept(int row) const { return m_kept[std::size_t(row)]; }

    static NormPlayer normPlayer(const TrfEvent &event, const TrfPlayer &player);
    // Whether a problem of the file reaches the norms: a line not read, two that contradict each
    // other, rounds past the count; not a junior's K, the year, or a points column the results correct.
    static bool touchesNorms(const LineProblem &problem);
    static GamePart gamePart(const PlayerNorms &norms, const NormVerdict &verdict, const NormGame &game);

    // Empty when the norm is made; else what the next round needs, or the first requirement
    // that fails, with its reason.
    static QString missing(const NormVerdict &verdict);
    // "GM", or "GM sim" when made.
    static QString normCell(const NormVerdict &verdict);

    // The command line's table, tab-separated: a row per player and norm type.
    QString tabSeparated() const;

private:
    TrfEvent m_event;
    // Shared with the report before where a player is kept: a result typed copies no verdict.
    std::vector<std::shared_ptr<const PlayerNorms>> m_players;
    std::vector<bool> m_kept;
    // What judging each player took of the budget; -1: not judged in full (a spend refused, or
    // not judged at all), so judged again the next time.
    std::vector<long long> m_spent;
    bool m_cancelled = false;
};

} // namespace zul::tournament

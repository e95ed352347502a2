#pragma once

// What every tie-break reads from the event, worked out once per file: each player's rounds as
// the Tie-Break Regulations sort them (a game played over the board, a pairing-allocated bye, a
// forfeit won or lost, a requested bye, an absence, a round not yet played), the points from the
// results, the scores that opponents' tie-breaks use, and what in the file does not hold
// together as the reader's cross-check found it (results that contradict each other, a player
// paired twice in a round, an opponent who is not in the list, a points column that the results
// do not give), with the players it touches: the games are not checked again here. A round whose
// lines do not answer each other counts its points for its own player and nothing for the
// opponent-based systems; the rest is computed as usual.

#include "rulestext.h"
#include "tiebreaks.h"
#include "trfevent.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

namespace zul::tournament {

enum class RoundKind : std::uint8_t {
    Played, // over the board: 1 = 0, and W D L (a game not rated)
    PairingBye, // U, or + without an opponent
    ForfeitWin,
    FullPointBye, // F: a win's points, which the rules give on no request
    RequestedBye, // H
    ForfeitLoss,
    Absent, // Z, a blank round, or - without an opponent
    FreeRound, // a round robin's free round of an odd count: no game, no point, not the player's choice
    NotYetPlayed, // paired, no result yet (?)
    Unlinked, // the opponent's line does not answer: counted for the player's points only
};

struct RoundFacts {
    RoundKind kind = RoundKind::Absent;
    int opponent = -1; // row of the opponent, when the two lines answer each other
    char colour = '-';
    char result = 'Z';
    int halves = 0; // points, in halves
    bool voluntary = false; // a voluntary unplayed round
    bool finalVoluntary = false; // a requested bye or absence followed by nothing but such rounds
};

struct StandingsProblem {
    QString what;
    std::vector<int> ranks;
    std::vector<int> rounds; // from 1
    int line = 0; // in the file, from 1; 0 for a problem of no one line
};

class StandingsBasis {
public:
    explicit StandingsBasis(TrfEvent event, StandingsRules rules = {});

    const TrfEvent &event() const { return m_event; }
    int size() const { return int(m_event.players.size()); }
    const TrfPlayer &player(int row) const { return m_event.players[std::size_t(row)]; }
    const std::vector<RoundFacts> &rounds(int row) const { return m_rounds[std::size_t(row)]; }

    // The rounds in which anyone has a result; the last of them, -1 when none.
    int roundsWithResults() const { return m_roundsWithResults; }
    int lastRound() const { return m_lastRound; }
    bool roundRobin() const { return m_roundRobin; }

    int halves(int row) const { return m_halves[std::size_t(row)]; }
    // The score an opponent's tie-break reads: a final voluntary unplayed round counts as a draw.
    int adjustedHalves(int row) const { return m_adjusted[std::size_t(row)]; }
    // Both, with the last round's games counted as draws (Fore Buchholz).
    int foreHalves(int row) const { return m_fore[std::size_t(row)]; }
    int foreAdjustedHalves(int row) const { return m_foreAdjusted[std::size_t(row)]; }

    // The plain Buchholz and the two performances, which the averages of the opponents' read.
    double buchholz(int row) const { return m_buchholz[std::size_t(row)]; }
    std::optional<int> performance(int row) const { return m_performance[std::size_t(row)]; }
    std::optional<int> perfectPerformance(int row) const { return m_perfect[std::size_t(row)]; }

    // The text of the regulations that breaks the ties, and a sentence that says which and why.
    RulesText rulesText() const { return m_rulesText; }
    QString rulesWords() const;
    int unratedRating() const { return m_rules.unratedRating; }
    // In a round robin a forfeit counts as the game for SB, KS and DE (art. 16.1).
    bool meets(const RoundFacts &fact) const
    {
        return fact.kind == RoundKind::Played
            || (m_roundRobin && fact.opponent >= 0
                && (fact.kind == RoundKind::ForfeitWin || fact.kind == RoundKind::ForfeitLoss));
    }
    // Direct encounter's games: the same, and a Swiss event's forfeits where its regulations say so.
    bool meetsInEncounter(const RoundFacts &fact) const
    {
        return meets(fact)
            || (m_rules.forfeitsInEncounter && fact.opponent >= 0
                && (fact.kind == RoundKind::ForfeitWin || fact.kind == RoundKind::ForfeitLoss));
    }
    // The score of the dummy opponent an unplayed round brings to Buchholz, Fore Buchholz and
    // Sonneborn-Berger: the player's own (art. 16.4), capped by the 2026 text: a forfeit at the
    // opponent's score, a bye at half the rounds (art. 16.4.1, 16.4.2).
    int dummyHalves(int row, const RoundFacts &fact, bool fore) const;

    const std::vector<StandingsProblem> &problems() const { return m_problems; }
    // What the standings say about the file that is no fault of it: a reading they chose.
    const QStringList &notes() const { return m_notes; }
    bool troubled(int row) const { return m_troubled[std::size_t(row)]; }

    // The tie-breaks the file names (TRF-2026), and the codes of them that are not known.
    const std::vector<TieBreakChoice> &fileTieBreaks() const { return m_fileTieBreaks; }
    // The file's list, else the default for the event's kind.
    std::vector<TieBreakChoice> announcedTieBreaks() const;

    // "nº 12 Silva, Ana", as the explanations name a player.
    QString label(int row) const;
    int rowOf(int rank) const; // -1 when none, or when the rank is on more than one line

private:
    void classify();
    void dropRoundsOfByesAhead();
    void findFreeRounds(int roundCount);
    void markFinalVoluntary(std::vector<RoundFacts> &rounds) const;
    int score(int row, bool adjusted, bool fore) const;
    void readProblems();
    void findKind();
    void readFileTieBreaks();
    // `counts`: the problems it stands for, when it counts the reader's past its bound.
    void problem(const QString &what, std::vector<int> ranks, std::vector<int> rounds, int line = 0, int counts = 1);

    TrfEvent m_event;
    StandingsRules m_rules;
    RulesText m_rulesText = RulesText::Of2026;
    QDate m_start;
    QStringList m_notes;
    std::vector<std::vector<RoundFacts>> m_rounds;
    std::vector<int> m_rowOfRank; // index by rank; -1 none, -2 more than one
    int m_roundsWithResults = 0;
    int m_lastRound = -1;
    bool m_roundRobin = false;
    std::vector<int> m_halves, m_adjusted, m_fore, m_foreAdjusted;
    std::vector<double> m_buchholz;
    std::vector<std::optional<int>> m_performance, m_perfect;
    std::vector<StandingsProblem> m_problems;
    std::size_t m_unlisted = 0; // problems past the listed ones, counted in the last
    std::vector<bool> m_troubled;
    std::vector<TieBreakChoice> m_fileTieBreaks;
};

} // namespace zul::tournament

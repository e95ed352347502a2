#pragma once

// What a round robin does otherwise than a Swiss, as an arbiter runs one by FIDE's texts:
// - The Berger table is fixed by the number of players (C.05 Annex 1): once round 1 is paired no
//   one enters, and as everyone meets everyone there are no forbidden pairs.
// - A player who withdraws or is expelled keeps his place in the table: his games still to play
//   are lost by forfeit, "-" for him and "+" for his opponent (FIDE Tournament Rules, C.06 5.4).
//   They are written round by round as each is paired, so that the file's last paired round
//   stays what was paired. The same article takes the points of a player who left before
//   completing half his games out of the final standings; that is the arbiter's to apply and
//   is not done here.
// - An absence asked for one round is read the same way: the table gives him an opponent, who
//   wins by forfeit. There is no requested bye: half a point for a round not played would change
//   the standing of everyone the player was to meet, which the table does not foresee.
// - The free round of an odd count (the number drawn against the table's missing one) is no game
//   and scores nothing: every player has one, so a point for it would change no order and only
//   skew Sonneborn-Berger. It is written as a zero-point round without opponent ('Z'), which the
//   rating report counts as no game, and is shown as the player's "folga".

#include "pairingsystem.h"
#include "trfevent.h"

#include <QString>
#include <set>

namespace zul::tournament {

class RoundRobinRules {
public:
    RoundRobinRules(const TrfEvent &event, PairingSystem system);

    bool applies() const { return m_system != PairingSystem::Swiss; }
    // The rounds of the table for the players entered, one cycle or two.
    int rounds() const;
    // The player the table leaves without an opponent in the round; 0 for an even count.
    int freeRound(int round) const;

    // Why the change is refused in a round robin; empty when it is not.
    QString refusedEntry(int pairedRounds) const;
    QString refusedForbiddenPair() const;
    QString refusedBye(char points) const;

    // Who is written absent from the round before it is paired (withdrawn, or away that round).
    std::set<int> absentFrom(int round) const;
    // The results a board of the table takes when one or both are absent: white's and black's.
    static std::pair<char, char> forfeitResults(bool whiteAbsent, bool blackAbsent);
    // Whether the round has a result an undo would lose: the forfeits of absences are not such, as
    // undoing gives the absence back.
    bool undoLosesResults(int round) const;

private:
    const TrfEvent &m_event;
    PairingSystem m_system;
};

} // namespace zul::tournament

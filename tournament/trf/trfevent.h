#pragma once

// What a tournament report file holds, as the reader found it: the event's header, one player a
// line with their rounds, and every line that could not be read, with the players it touches.

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <optional>
#include <vector>

namespace zul::tournament {

// One round of a player's line. A round that the line leaves out, or leaves blank, is a round
// without an opponent and with the result "Z". A round paired but not yet played (an opponent and
// a colour, the result blank: a file written during the event) has the result '?'; a round that
// could not be read has '*', and its line is among the problems.
struct RoundEntry {
    int opponent = 0; // starting rank; 0 for none
    char colour = '-'; // 'w', 'b' or '-'
    char result = 'Z'; // upper case: 1 = 0 + - W D L H F U Z, or ? (to be played), * (unreadable)
    bool drawWithoutOpponent = false; // written "=" with no opponent, read as H

    // The result the opponent's line holds for this one: a win answers a loss, a forfeit win a
    // forfeit loss, and a draw answers itself.
    static constexpr char answerTo(char result)
    {
        switch (result) {
        case '1':
            return '0';
        case '0':
            return '1';
        case '+':
            return '-';
        case '-':
            return '+';
        case 'W':
            return 'L';
        case 'L':
            return 'W';
        default: // '=' and 'D'
            return result;
        }
    }

    bool pending() const { return result == '?'; }
    bool unreadable() const { return result == '*'; }
    // The points the result gives its player, in halves: a win or a bye of one point 2, a draw
    // or a half-point bye 1, anything else (a loss, an absence, a round to play) 0.
    int halves() const
    {
        switch (result) {
        case '1':
        case '+':
        case 'W':
        case 'F':
        case 'U':
            return 2;
        case '=':
        case 'D':
        case 'H':
            return 1;
        default:
            return 0;
        }
    }
};

struct TrfPlayer {
    int line = 0; // in the file, from 1
    int rank = 0; // starting rank
    QString sex;
    QString title;
    QString name;
    int rating = 0; // 0: unrated
    QString federation;
    qint64 fideId = 0; // 0: none given
    QString birthDate; // as written
    int birthYear = 0; // 0: unknown
    QString points; // as written
    QString place; // 86-89, the final place as written
    std::vector<RoundEntry> rounds;
    // The line as read, kept only when the line itself could not be read whole (a round, the
    // rating or the ID unreadable, rounds past the count): a rewrite gives it back as it was, so
    // that the reader finds the same fault rather than a made-up value. Whoever changes the
    // player's fields clears it, or the writer gives the old line back.
    QString asWritten;
};

// A player's virtual points in the first rounds of an accelerated event (250 in TRF-2026, XXA in
// TRF16 as pairing programs extend it): they count for the pairing, never for the standings.
struct TrfAcceleration {
    int rank = 0;
    std::vector<double> points; // round by round from the first, as many as the file gives
};

// Players who may not meet each other (260 in TRF-2026, XXP in TRF16): no two of the group, in
// any round.
struct TrfForbiddenPairs {
    std::vector<int> ranks;
};

// Players who ask not to be paired in a round still to come (240 in TRF-2026: its type "H" a
// half-point bye, "F" an absence that scores nothing, which the rounds write 'Z'). Once the round
// is paired the absence is in the player's line and the record goes.
struct TrfAbsence {
    int round = 0;
    char result = 'Z'; // 'H' or 'Z'
    std::vector<int> ranks;
};

// The rating the event is rated for, which a look-up in FIDE's list fills in. TRF-2026 has no
// record for it: the program writes its own, "ZRT standard" (rapid, blitz), which other readers
// keep as a record they do not know.
enum class RateKind { Standard, Rapid, Blitz };

// A record the program does not model, kept as written so that a rewrite loses nothing: the
// team records, the player data lines of pairing programs, a record of a later layout.
struct TrfOtherRecord {
    QString text; // the whole line, its end not included
    int afterRank = 0; // the starting rank of the player line it came after; 0 before them all
};

// A line that could not be read, two lines that contradict each other, or a field that leaves a
// figure in doubt.
struct LineProblem {
    // What the problem does to the figures of the players it touches: withholds them all, or
    // leaves them standing with the one in doubt marked. The event's year, when the file gives no
    // date, touches whoever's K the year decides, which the report works out.
    // MarksPairing: the pairing of a round still to be played is in doubt; the games played
    // stand, and only a pairing of that round (the next one) must not be built on it.
    enum class Effect { Withholds, MarksK, MarksPoints, MarksRounds, MarksYear, MarksPairing };

    int line = 0;
    QString what;
    std::vector<int> touchedRanks; // the players whose figures it withholds or marks
    Effect effect = Effect::Withholds;
    int unlisted = 0; // past the reader's bound: the problems this one counts instead of telling

    bool withholds() const { return effect == Effect::Withholds; }
};

struct TrfEvent {
    QString name; // 012
    QString city; // 022
    QString federation; // 032
    QString startDate; // 042
    QString endDate; // 052
    QString chiefArbiter; // 102
    QString timeControl; // 122
    QString type; // 092, TRF16: the type of tournament, as written
    QString kind; // 192, TRF-2026: the pairing system, as written
    QString tieBreaks; // 212, TRF-2026: the event's tie-breaks, as written
    QStringList deputyArbiters; // 112, one a record as written
    QStringList roundDates; // 132, as written ("26/07/01"), blank for a round without a date
    int announcedRounds = 0; // 142 in TRF-2026, XXR in TRF16; 0 when the file does not say
    // The colour of the first player of the starting list in the first round: 'w', 'b', or '-'
    // when the file does not say (152 in TRF-2026, XXC white1 / black1 in TRF16).
    char initialColour = '-';
    std::vector<TrfAcceleration> accelerations; // in the file's order
    std::vector<TrfForbiddenPairs> forbiddenPairs; // in the file's order
    std::vector<TrfAbsence> absences; // in the file's order
    std::optional<RateKind> rate; // ZRT; none when the file does not say
    std::vector<TrfOtherRecord> otherRecords; // in the file's order
    std::vector<TrfPlayer> players; // in starting-rank order
    std::vector<LineProblem> problems; // in line order
    int teamRecords = 0; // 013 and 310: a team event, whose team standings are not read
    int rounds = 0; // the most round blocks any line holds, at most the announced count

    // The year whose end bounds a junior's K: the event's last day, else its first, else the
    // last round's date; 0 when the file gives none.
    int year() const;
    const TrfPlayer *player(int rank) const;
    // What the 240 records ask for the player in the round: 'H', 'Z', or 0 for nothing.
    char requestedAbsence(int rank, int round) const;
};

} // namespace zul::tournament

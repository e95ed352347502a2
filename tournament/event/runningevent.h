#pragma once

// An event being run: its players, its rounds as they are paired and played, in the event file,
// which is TRF-2026 and is written whole after every change (QSaveFile), so that a crash loses
// nothing already entered. Reopening reads the same file back through the reader, every problem
// named by its line.
//
// What the file holds says everything: a round paired and not yet played is a game with a blank
// result; a withdrawal is an absence written before the round is paired, a requested bye a 240
// record until its round is paired (requestedbyes.h); the pairing system is the 192 record, the
// rounds the 142, the rate the program's own ZRT.

#include "dutchpairing.h"
#include "pairingsystem.h"
#include "trfevent.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <variant>
#include <vector>

namespace zul::tournament {

struct EventSetup {
    QString name;
    QString city;
    QString federation;
    QString startDate; // as the file writes it: "2027/01/10"
    QString endDate;
    QString chiefArbiter;
    QStringList deputyArbiters;
    QString timeControl;
    int rounds = 0; // a round robin's come from its players when it is first paired
    PairingSystem system = PairingSystem::Swiss;
    QString tieBreaks; // the 212 record's codes; empty: the defaults for the system
    RateKind rate = RateKind::Standard;
};

struct PlayerEntry {
    QString name;
    QString title;
    QString federation;
    QString sex; // "m", "w" or empty
    int birthYear = 0;
    int rating = 0;
    qint64 fideId = 0;
};

// A board of a round as the results table shows it.
struct BoardResult {
    int white = 0;
    int black = 0;
    char result = '?'; // the white player's: 1 = 0 + -, or ? to be played
};

// Pairs a round wherever it runs, on its own copy of what it needs.
using PairingJob = std::function<std::variant<pairing::RoundPairing, QString>()>;

class RunningEvent {
public:
    // A new event, its file written at once; why not when it cannot be.
    static std::variant<RunningEvent, QString> create(const EventSetup &setup, const QString &path);
    // The event in the file; a file the reader refuses is not opened. Problems it finds are in
    // event().problems, by line.
    static std::variant<RunningEvent, QString> open(const QString &path);

    const TrfEvent &event() const { return m_event; }
    const QString &path() const { return m_path; }
    PairingSystem system() const { return m_system; }
    // A file that does not say is rated standard.
    RateKind rate() const { return m_event.rate.value_or(RateKind::Standard); }
    // Whether the file is, byte for byte, what this program writes for the event it holds; a file
    // that is not is only written over once the user agrees (allowOverwrite()).
    bool ownFile() const { return m_ownFile; }
    void allowOverwrite() { m_ownFile = true; }

    int totalRounds() const { return m_event.announcedRounds; }
    // The rounds the event is to have: a round robin's are its table's, known before the first
    // pairing writes them (roundrobinrules.h).
    int plannedRounds() const;
    // The last round with a pairing; 0 before the first.
    int pairedRounds() const;
    bool roundComplete(int round) const;
    bool roundHasResult(int round) const;
    bool canPair() const;
    bool canUndoPairing() const;
    std::vector<BoardResult> boards(int round) const;
    // Who is not at a board in the round: the pairing's bye, a requested bye, an absence.
    std::vector<std::pair<int, char>> unpaired(int round) const;
    bool withdrawn(int rank) const;
    // A round robin's player whom the table leaves without an opponent in the round (an odd
    // count's free round, no point); 0 when none.
    int freeRound(int round) const;

    // Each change writes the file; an empty text when done, otherwise why not (the event stays as
    // it was when the change is refused, and as changed when only the writing failed).
    QString addPlayer(const PlayerEntry &entry);
    QString editPlayer(int rank, const PlayerEntry &entry);
    QString withdraw(int rank);
    // A bye the player asks for in a round not yet paired (0: the next): 'H' half a point, 'Z'
    // none; '?' cancels it. 'F', a full point, is the arbiter's to give, in the next round alone.
    // A round robin takes only 'Z', an absence that loses the round's game by forfeit
    // (roundrobinrules.h).
    QString requestBye(int rank, char points, int round = 0);
    // What the player asked for in a round not yet paired: 'H', 'Z', 'F', or 0 for nothing.
    char requestedBye(int rank, int round) const;
    // The rate the event is rated for, which the look-up in the FIDE list fills in.
    QString setRate(RateKind rate)
    {
        m_event.rate = rate;
        return changed();
    }
    // Two players who are not to be paired with each other (a Swiss only), and the pair let meet
    // again.
    QString forbidPair(int first, int second);
    QString allowPair(int first, int second);
    bool forbidden(int first, int second) const;
    // The next round's pairing, to run on any thread, or why the next round cannot be paired.
    std::variant<PairingJob, QString> nextPairing() const;
    QString applyPairing(const pairing::RoundPairing &pairing);
    // nextPairing() run here and applied.
    QString pairNext();
    QString undoPairing();
    // The result of the white player's game in the round, as white's: 1 = 0 + -, or ? to clear.
    QString setResult(int round, int white, char result);

    QString save();

private:
    RunningEvent() = default;
    TrfPlayer *player(int rank);
    void renumber();
    QString changed();

    TrfEvent m_event;
    QString m_path;
    bool m_ownFile = true;
    PairingSystem m_system = PairingSystem::Swiss; // as created, or as the file says (pairingsystem.h)
};

// The 192 record's words for each system.
QString systemText(PairingSystem system);

} // namespace zul::tournament

#include "pairingtask.h"

#include "pairingtexts.h"

#include <algorithm>
#include <map>

namespace zul::pairing {

using tournament::RoundEntry;
using tournament::TrfEvent;
using tournament::TrfPlayer;

namespace {

bool hasGame(const RoundEntry &entry)
{
    return entry.opponent > 0 && !entry.pending();
}

// Played over the board: the colour counts (C.04.3 A.6). A forfeit is paired but not played.
bool played(const RoundEntry &entry)
{
    return hasGame(entry) && entry.result != '+' && entry.result != '-';
}

// A round holds a result when a game in it has one, or the pairing's bye was given in it.
bool holdsResult(const RoundEntry &entry)
{
    return hasGame(entry) || entry.result == 'U';
}

// Taking part in a round as paired: a game (played or forfeited) or the pairing-allocated bye.
bool pairedIn(const RoundEntry &entry)
{
    return entry.opponent > 0 || entry.result == 'U';
}

const RoundEntry *entryOf(const TrfPlayer &player, int round)
{
    return round >= 1 && round <= int(player.rounds.size()) ? &player.rounds[std::size_t(round - 1)] : nullptr;
}

int lineOf(const PairingRecords &records, const TrfPlayer &player)
{
    const auto found = records.lineOfRank.find(player.rank);
    return found != records.lineOfRank.end() ? found->second : player.line;
}

} // namespace

int PairingPlayer::colourDifference() const
{
    return int(std::count(colours.begin(), colours.end(), 'w')) - int(std::count(colours.begin(), colours.end(), 'b'));
}

char PairingPlayer::lastColour() const
{
    for (auto it = colours.rbegin(); it != colours.rend(); ++it) {
        if (*it != '-')
            return *it;
    }
    return 0;
}

int PairingPlayer::floatAgo(int rounds) const
{
    return rounds >= 1 && rounds <= int(floats.size()) ? floats[floats.size() - std::size_t(rounds)] : 0;
}

bool PairingTask::mayMeet(const PairingPlayer &a, const PairingPlayer &b) const
{
    return a.rank != b.rank && !a.opponents.contains(b.rank)
        && !forbidden.contains({ std::min(a.rank, b.rank), std::max(a.rank, b.rank) });
}

int nextRound(const TrfEvent &event)
{
    int last = 0;
    for (const TrfPlayer &player : event.players) {
        for (int round = int(player.rounds.size()); round > last; --round) {
            if (holdsResult(player.rounds[std::size_t(round - 1)])) {
                last = round;
                break;
            }
        }
    }
    return last + 1;
}

QString contradiction(const TrfEvent &event, const PairingRecords &records, int lastRound)
{
    // A file that contradicts itself is never paired: the reader's cross-check names the line.
    for (const tournament::LineProblem &problem : event.problems) {
        if (problem.withholds() || problem.effect == tournament::LineProblem::Effect::MarksRounds)
            return PairingTexts::tr("linha %1: %2").arg(problem.line).arg(problem.what);
    }
    std::map<int, const TrfPlayer *> byRank;
    for (const TrfPlayer &player : event.players)
        byRank.emplace(player.rank, &player);
    // Checked here too, whatever the reader already says: a player paired with himself, a pair met
    // twice, an opponent who is not in the list.
    for (const TrfPlayer &player : event.players) {
        std::set<int> met;
        for (int r = 1; r <= lastRound && r <= int(player.rounds.size()); ++r) {
            const RoundEntry &entry = player.rounds[std::size_t(r - 1)];
            if (entry.opponent == 0)
                continue;
            const int line = lineOf(records, player);
            if (entry.opponent == player.rank)
                return PairingTexts::tr("linha %1: o nº %2 joga a rodada %3 contra si mesmo.")
                    .arg(line)
                    .arg(player.rank)
                    .arg(r);
            if (!byRank.contains(entry.opponent))
                return PairingTexts::tr("linha %1: nº %2, rodada %3: o adversário nº %4 não existe.")
                    .arg(line)
                    .arg(player.rank)
                    .arg(r)
                    .arg(entry.opponent);
            if (!met.insert(entry.opponent).second)
                return PairingTexts::tr("linha %1: o nº %2 enfrenta o nº %3 mais de uma vez (rodada %4).")
                    .arg(line)
                    .arg(player.rank)
                    .arg(entry.opponent)
                    .arg(r);
            const RoundEntry *answer = entryOf(*byRank.at(entry.opponent), r);
            if (!answer || answer->opponent != player.rank)
                return PairingTexts::tr("linha %1: nº %2, rodada %3: o nº %4 não o tem como adversário.")
                    .arg(line)
                    .arg(player.rank)
                    .arg(r)
                    .arg(entry.opponent);
        }
    }

    return {};
}

std::variant<PairingTask, QString> buildTask(const TrfEvent &event, const PairingRecords &records, int round)
{
    if (const QString problem = contradiction(event, records, round - 1); !problem.isEmpty())
        return problem;
    PairingTask task;
    task.round = round;
    task.totalRounds = records.totalRounds > 0 ? records.totalRounds : event.announcedRounds;
    if (task.totalRounds > 0 && round > task.totalRounds)
        return PairingTexts::tr("o torneio já tem as %1 rodadas que anuncia.").arg(task.totalRounds);
    for (const auto &[low, high] : records.forbidden)
        task.forbidden.insert({ low, high });
    const bool roundHeld = nextRound(event) > round;

    // Scores before each round, with that round's virtual points: floats are judged on them.
    std::map<int, std::vector<int>> scoreBefore;
    for (const TrfPlayer &player : event.players) {
        std::vector<int> &scores = scoreBefore[player.rank];
        int real = 0;
        for (int r = 1; r <= round; ++r) {
            scores.push_back(real + records.virtualHalves(player.rank, r));
            if (const RoundEntry *entry = entryOf(player, r); entry && r < round)
                real += entry->halves();
        }
    }

    for (const TrfPlayer &player : event.players) {
        // Not paired: a bye or an absence already written for the round, or, in a round already
        // played, no game and no pairing bye in it. A blank block is a round still to pair.
        const RoundEntry *now = entryOf(player, round);
        if (now && !pairedIn(*now) && (now->result != 'Z' || records.written(player.rank, round) || roundHeld))
            continue;
        // A bye asked ahead (240) for a round not yet paired.
        if (!roundHeld && !(now && pairedIn(*now)) && event.requestedAbsence(player.rank, round) != 0)
            continue;
        PairingPlayer p;
        p.rank = player.rank;
        p.halves = scoreBefore[player.rank][std::size_t(round - 1)];
        for (int r = 1; r < round; ++r) {
            const RoundEntry *entry = entryOf(player, r);
            const RoundEntry none;
            const RoundEntry &e = entry ? *entry : none;
            p.colours.push_back(played(e) ? e.colour : '-');
            if (e.opponent > 0)
                p.opponents.insert(e.opponent);
            if (e.result == 'U' || e.result == 'F' || (e.result == '+' && e.opponent > 0))
                p.byeBarred = true;
            if (!played(e))
                ++p.unplayed;
            // Higher score meets lower: a downfloat and an upfloat (1.4.2); scoring more than a loss
            // without playing is a downfloat too (1.4.3), an absence for nothing is none.
            int floatNow = !played(e) && e.halves() > 0 ? 1 : 0;
            if (played(e)) {
                const int mine = scoreBefore[player.rank][std::size_t(r - 1)];
                const int theirs = scoreBefore[e.opponent][std::size_t(r - 1)];
                floatNow = mine > theirs ? 1 : mine < theirs ? -1 : 0;
            }
            p.floats.push_back(floatNow);
        }
        task.players.push_back(std::move(p));
    }

    // The colour of pairing number 1 in round 1: as the file says, else as its first round shows.
    task.initialColour = records.initialColour;
    if (task.initialColour == 0) {
        task.initialColour = 'w';
        for (const TrfPlayer &player : event.players) {
            const RoundEntry *first = entryOf(player, 1);
            if (first && first->opponent > 0 && (first->colour == 'w' || first->colour == 'b')) {
                // Round 1 gives the higher-ranked odd number the initial colour (C.04.3 E.5).
                const bool higher = player.rank < first->opponent;
                const bool odd = (std::min(player.rank, first->opponent) % 2) == 1;
                const char higherColour = higher ? first->colour : (first->colour == 'w' ? 'b' : 'w');
                task.initialColour = odd ? higherColour : (higherColour == 'w' ? 'b' : 'w');
                break;
            }
        }
    }
    return task;
}

} // namespace zul::pairing

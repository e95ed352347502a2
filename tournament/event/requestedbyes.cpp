#include "requestedbyes.h"

#include "runningevent.h"

#include <QCoreApplication>
#include <algorithm>

namespace zul::tournament {

namespace {

struct ByeTexts {
    Q_DECLARE_TR_FUNCTIONS(zul::tournament::RunningEvent)
};

// One record a round and type, its ranks in order, the records by round: the file reads as asked.
void tidy(TrfEvent &event)
{
    std::vector<TrfAbsence> &absences = event.absences;
    for (TrfAbsence &absence : absences) {
        std::sort(absence.ranks.begin(), absence.ranks.end());
        absence.ranks.erase(std::unique(absence.ranks.begin(), absence.ranks.end()), absence.ranks.end());
    }
    absences.erase(std::remove_if(absences.begin(), absences.end(),
                       [](const TrfAbsence &absence) { return absence.ranks.empty(); }),
        absences.end());
    std::stable_sort(absences.begin(), absences.end(), [](const TrfAbsence &a, const TrfAbsence &b) {
        return a.round != b.round ? a.round < b.round : a.result < b.result;
    });
}

} // namespace

void askAbsence(TrfEvent &event, int rank, int round, char result)
{
    cancelAbsence(event, rank, round);
    const auto group = std::find_if(event.absences.begin(), event.absences.end(),
        [&](const TrfAbsence &absence) { return absence.round == round && absence.result == result; });
    if (group != event.absences.end())
        group->ranks.push_back(rank);
    else
        event.absences.push_back({ round, result, { rank } });
    tidy(event);
}

bool cancelAbsence(TrfEvent &event, int rank, int round)
{
    bool found = false;
    for (TrfAbsence &absence : event.absences) {
        if (absence.round != round)
            continue;
        const auto before = absence.ranks.size();
        absence.ranks.erase(std::remove(absence.ranks.begin(), absence.ranks.end(), rank), absence.ranks.end());
        found = found || absence.ranks.size() != before;
    }
    tidy(event);
    return found;
}

void dropAbsences(TrfEvent &event, int rank)
{
    for (TrfAbsence &absence : event.absences)
        absence.ranks.erase(std::remove(absence.ranks.begin(), absence.ranks.end(), rank), absence.ranks.end());
    tidy(event);
}

void writeAbsences(TrfEvent &event, int round)
{
    for (const TrfAbsence &absence : event.absences) {
        if (absence.round != round)
            continue;
        for (const int rank : absence.ranks) {
            const auto player = std::find_if(event.players.begin(), event.players.end(),
                [rank](const TrfPlayer &candidate) { return candidate.rank == rank; });
            // A round already written in the line (a withdrawal) says more than the request.
            if (player == event.players.end() || int(player->rounds.size()) >= round)
                continue;
            player->rounds.resize(std::size_t(round - 1), RoundEntry { 0, '-', 'Z' });
            player->rounds.push_back({ 0, '-', absence.result });
            // The points column follows the rounds: the writer fills it in from them.
            player->points.clear();
        }
    }
    event.absences.erase(std::remove_if(event.absences.begin(), event.absences.end(),
                             [round](const TrfAbsence &absence) { return absence.round == round; }),
        event.absences.end());
}

void renumberAbsences(TrfEvent &event, const std::function<int(int)> &now)
{
    for (TrfAbsence &absence : event.absences) {
        for (int &rank : absence.ranks)
            rank = now(rank);
    }
    tidy(event);
}

QString byeRoundProblem(const TrfPlayer &asking, char points, int round, int next, int total)
{
    if (round < next || round > total)
        return ByeTexts::tr("Um bye se pede para uma rodada ainda não emparceirada: da %1 à %2.").arg(next).arg(total);
    // The 240 record says half a point or nothing: a full point, which no player asks for, is
    // written in the line, which holds only the next round.
    if (points == 'F' && round != next)
        return ByeTexts::tr("Um bye de um ponto só se dá na próxima rodada a emparceirar.");
    // Rounds past the next written in the line: a withdrawal.
    if (round > next && int(asking.rounds.size()) >= round)
        return ByeTexts::tr("O nº %1 se retirou do torneio.").arg(asking.rank);
    return {};
}

char RunningEvent::requestedBye(int rank, int round) const
{
    const auto found = std::find_if(
        m_event.players.begin(), m_event.players.end(), [rank](const TrfPlayer &p) { return p.rank == rank; });
    if (found == m_event.players.end() || round <= pairedRounds())
        return 0;
    // The next round's bye as the line writes it (a full point, a file of before the 240 record).
    if (round >= 1 && round <= int(found->rounds.size())) {
        const RoundEntry &entry = found->rounds[std::size_t(round - 1)];
        return entry.opponent > 0 ? 0 : entry.result;
    }
    return m_event.requestedAbsence(rank, round);
}

} // namespace zul::tournament

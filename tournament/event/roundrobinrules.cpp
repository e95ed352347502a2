#include "roundrobinrules.h"

#include "bergertables.h"
#include "runningevent.h"

#include <QCoreApplication>

namespace zul::tournament {

namespace {

struct RoundRobinTexts {
    Q_DECLARE_TR_FUNCTIONS(zul::tournament::RunningEvent)
};

const RoundEntry *entryAt(const TrfPlayer &player, int round)
{
    return round >= 1 && round <= int(player.rounds.size()) ? &player.rounds[std::size_t(round - 1)] : nullptr;
}

} // namespace

RoundRobinRules::RoundRobinRules(const TrfEvent &event, PairingSystem system)
    : m_event(event)
    , m_system(system)
{
}

int RoundRobinRules::rounds() const
{
    return bergerRounds(int(m_event.players.size()), m_system == PairingSystem::DoubleRoundRobin);
}

int RoundRobinRules::freeRound(int round) const
{
    if (!applies())
        return 0;
    return bergerRound(int(m_event.players.size()), round, m_system == PairingSystem::DoubleRoundRobin).bye;
}

QString RoundRobinRules::refusedEntry(int pairedRounds) const
{
    if (!applies() || pairedRounds == 0)
        return {};
    return RoundRobinTexts::tr("Num todos contra todos já emparceirado não entram jogadores: a tabela de Berger "
                               "foi fixada pelo número de jogadores da rodada 1.");
}

QString RoundRobinRules::refusedForbiddenPair() const
{
    if (!applies())
        return {};
    return RoundRobinTexts::tr("Num todos contra todos todos se enfrentam: não há emparceiramento proibido.");
}

QString RoundRobinRules::refusedBye(char points) const
{
    if (!applies() || points == 'Z' || points == '?')
        return {};
    return RoundRobinTexts::tr("Num todos contra todos não há bye pedido: a ausência numa rodada perde por W.O.");
}

std::set<int> RoundRobinRules::absentFrom(int round) const
{
    std::set<int> absent;
    for (const TrfPlayer &player : m_event.players) {
        const RoundEntry *entry = entryAt(player, round);
        if (entry && entry->opponent <= 0 && entry->result == 'Z')
            absent.insert(player.rank);
    }
    return absent;
}

std::pair<char, char> RoundRobinRules::forfeitResults(bool whiteAbsent, bool blackAbsent)
{
    if (whiteAbsent)
        return { '-', blackAbsent ? '-' : '+' };
    return { blackAbsent ? '+' : '?', blackAbsent ? '-' : '?' };
}

bool RoundRobinRules::undoLosesResults(int round) const
{
    for (const TrfPlayer &player : m_event.players) {
        const RoundEntry *entry = entryAt(player, round);
        if (entry && entry->opponent > 0 && !entry->pending() && entry->result != '+' && entry->result != '-')
            return true;
    }
    return false;
}

int RunningEvent::plannedRounds() const
{
    const RoundRobinRules table(m_event, system());
    return table.applies() ? table.rounds() : totalRounds();
}

} // namespace zul::tournament

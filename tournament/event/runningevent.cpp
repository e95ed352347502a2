#include "runningevent.h"

#include "bergertables.h"
#include "initialorder.h"
#include "pairingrecords.h"
#include "pairingtask.h"
#include "requestedbyes.h"
#include "roundrobinrules.h"
#include "trfreader.h"
#include "trfwriter.h"

#include <QCoreApplication>
#include <QFile>
#include <algorithm>
#include <map>
#include <set>

namespace zul::tournament {

namespace {

struct EventTexts {
    Q_DECLARE_TR_FUNCTIONS(zul::tournament::RunningEvent)
};

constexpr qint64 LargestFile = 64 * 1024 * 1024;
constexpr int MaxRounds = 120;
constexpr int MaxPlayers = 9999;

const RoundEntry Absent { 0, '-', 'Z' };

const RoundEntry *entryAt(const TrfPlayer &player, int round)
{
    return round >= 1 && round <= int(player.rounds.size()) ? &player.rounds[std::size_t(round - 1)] : nullptr;
}

bool isGame(const RoundEntry &entry)
{
    return entry.opponent > 0;
}

void fill(TrfPlayer &player, const PlayerEntry &entry)
{
    player.name = entry.name.trimmed();
    player.title = entry.title.trimmed().toUpper();
    player.federation = entry.federation.trimmed().toUpper();
    player.sex = entry.sex.trimmed().toLower();
    player.birthDate
        = entry.birthYear > 0 ? QStringLiteral("%1/00/00").arg(entry.birthYear, 4, 10, QLatin1Char('0')) : QString();
    player.birthYear = entry.birthYear;
    player.rating = entry.rating;
    player.fideId = entry.fideId;
    player.asWritten.clear();
}

QString entryProblem(const PlayerEntry &entry)
{
    if (entry.name.trimmed().isEmpty())
        return EventTexts::tr("Digite o nome do jogador.");
    if (entry.rating < 0 || entry.rating > 9999)
        return EventTexts::tr("O rating vai de 0 (sem rating) a 9999.");
    if (entry.fideId < 0 || entry.fideId > 99999999999LL)
        return EventTexts::tr("O ID FIDE tem no máximo 11 algarismos.");
    return {};
}

} // namespace

QString systemText(PairingSystem system)
{
    switch (system) {
    case PairingSystem::RoundRobin:
        return QStringLiteral("Round Robin (Berger)");
    case PairingSystem::DoubleRoundRobin:
        return QStringLiteral("Double Round Robin (Berger)");
    case PairingSystem::Swiss:
        break;
    }
    return QStringLiteral("Swiss (Dutch)");
}

std::variant<RunningEvent, QString> RunningEvent::create(const EventSetup &setup, const QString &path)
{
    if (setup.system == PairingSystem::Swiss && (setup.rounds < 1 || setup.rounds > MaxRounds))
        return EventTexts::tr("Um suíço tem de 1 a %1 rodadas.").arg(MaxRounds);
    RunningEvent running;
    TrfEvent &event = running.m_event;
    event.name = setup.name.trimmed();
    event.city = setup.city.trimmed();
    event.federation = setup.federation.trimmed().toUpper();
    event.startDate = setup.startDate.trimmed();
    event.endDate = setup.endDate.trimmed();
    event.chiefArbiter = setup.chiefArbiter.trimmed();
    event.deputyArbiters = setup.deputyArbiters;
    event.timeControl = setup.timeControl.trimmed();
    event.kind = systemText(setup.system);
    event.tieBreaks = setup.tieBreaks.trimmed();
    event.rate = setup.rate;
    event.announcedRounds = setup.system == PairingSystem::Swiss ? setup.rounds : 0;
    // Pairing number 1 has white in round 1 unless the event says otherwise (C.04.3 E.5).
    event.initialColour = 'w';
    running.m_system = setup.system;
    running.m_path = path;
    if (const QString problem = running.save(); !problem.isEmpty())
        return problem;
    return running;
}

std::variant<RunningEvent, QString> RunningEvent::open(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return EventTexts::tr("Não foi possível abrir %1: %2").arg(path, file.errorString());
    if (file.size() > LargestFile)
        return EventTexts::tr("%1 passa de 64 MB.").arg(path);
    const QByteArray bytes = file.readAll();
    // An event not yet given its players opens, as no report does.
    TrfReading reading = readTrf(bytes, TrfPlayers::Optional);
    if (const auto *refusal = std::get_if<TrfRefusal>(&reading))
        return refusal->reason;
    RunningEvent running;
    running.m_event = std::get<TrfEvent>(std::move(reading));
    running.m_path = path;
    // The reader gives every line as many rounds as the longest; the rounds a line leaves blank at
    // its end are still to pair, not absences, and are held as not there.
    const pairing::PairingRecords records = pairing::readPairingRecords(running.m_event, bytes);
    for (TrfPlayer &player : running.m_event.players) {
        while (!player.rounds.empty() && player.asWritten.isEmpty()
            && !records.written(player.rank, int(player.rounds.size())))
            player.rounds.pop_back();
    }
    running.m_ownFile = writeTrf(running.m_event) == bytes;
    running.m_system = pairingSystem(running.m_event).system;
    return running;
}

TrfPlayer *RunningEvent::player(int rank)
{
    for (TrfPlayer &candidate : m_event.players) {
        if (candidate.rank == rank)
            return &candidate;
    }
    return nullptr;
}

int RunningEvent::pairedRounds() const
{
    int last = 0;
    for (const TrfPlayer &player : m_event.players) {
        for (int round = int(player.rounds.size()); round > last; --round) {
            const RoundEntry &entry = player.rounds[std::size_t(round - 1)];
            if (isGame(entry) || entry.result == 'U') {
                last = round;
                break;
            }
        }
    }
    return last;
}

bool RunningEvent::roundComplete(int round) const
{
    for (const BoardResult &board : boards(round)) {
        if (board.result == '?')
            return false;
    }
    return true;
}

bool RunningEvent::roundHasResult(int round) const
{
    for (const BoardResult &board : boards(round)) {
        if (board.result != '?')
            return true;
    }
    return false;
}

bool RunningEvent::canPair() const
{
    const int paired = pairedRounds();
    const int total = system() == PairingSystem::Swiss
        ? totalRounds()
        : bergerRounds(int(m_event.players.size()), system() == PairingSystem::DoubleRoundRobin);
    return m_event.players.size() >= 2 && paired < total && (paired == 0 || roundComplete(paired));
}

bool RunningEvent::canUndoPairing() const
{
    const int paired = pairedRounds();
    const RoundRobinRules roundRobin(m_event, system());
    return paired > 0 && !(roundRobin.applies() ? roundRobin.undoLosesResults(paired) : roundHasResult(paired));
}

std::vector<BoardResult> RunningEvent::boards(int round) const
{
    std::vector<BoardResult> found;
    std::map<int, int> scoreBefore; // in halves
    for (const TrfPlayer &player : m_event.players) {
        int halves = 0;
        for (int r = 1; r < round; ++r) {
            if (const RoundEntry *entry = entryAt(player, r))
                halves += entry->halves();
        }
        scoreBefore[player.rank] = halves;
        const RoundEntry *entry = entryAt(player, round);
        if (entry && isGame(*entry) && entry->colour == 'w')
            found.push_back({ player.rank, entry->opponent, entry->pending() ? '?' : entry->result });
    }
    if (system() != PairingSystem::Swiss) {
        // The table's own order of boards.
        const pairing::RoundPairing table
            = bergerRound(int(m_event.players.size()), round, system() == PairingSystem::DoubleRoundRobin);
        std::map<int, std::size_t> place;
        for (std::size_t at = 0; at < table.boards.size(); ++at)
            place[table.boards[at].white] = at;
        std::stable_sort(found.begin(), found.end(), [&place](const BoardResult &a, const BoardResult &b) {
            const auto pa = place.find(a.white), pb = place.find(b.white);
            return (pa != place.end() ? pa->second : place.size()) < (pb != place.end() ? pb->second : place.size());
        });
        return found;
    }
    // The Dutch system's board order (C.04.3 1.7): the higher score at the board first, then the
    // boards' total, then the better pairing number at the board.
    std::sort(found.begin(), found.end(), [&scoreBefore](const BoardResult &a, const BoardResult &b) {
        const int aw = scoreBefore[a.white], ab = scoreBefore[a.black];
        const int bw = scoreBefore[b.white], bb = scoreBefore[b.black];
        if (std::max(aw, ab) != std::max(bw, bb))
            return std::max(aw, ab) > std::max(bw, bb);
        if (aw + ab != bw + bb)
            return aw + ab > bw + bb;
        return std::min(a.white, a.black) < std::min(b.white, b.black);
    });
    return found;
}

std::vector<std::pair<int, char>> RunningEvent::unpaired(int round) const
{
    std::vector<std::pair<int, char>> found;
    for (const TrfPlayer &player : m_event.players) {
        if (const RoundEntry *entry = entryAt(player, round); entry && !isGame(*entry))
            found.emplace_back(player.rank, entry->result);
    }
    return found;
}

bool RunningEvent::withdrawn(int rank) const
{
    const TrfEvent &event = m_event;
    const auto found = std::find_if(
        event.players.begin(), event.players.end(), [rank](const TrfPlayer &p) { return p.rank == rank; });
    if (found == event.players.end() || totalRounds() == 0 || int(found->rounds.size()) != totalRounds())
        return false;
    const int next = pairedRounds() + 1;
    if (next > totalRounds())
        return false;
    for (int round = next; round <= totalRounds(); ++round) {
        const RoundEntry &entry = found->rounds[std::size_t(round - 1)];
        if (isGame(entry) || entry.result != 'Z')
            return false;
    }
    // One absence in the last round is a requested bye as much as a withdrawal.
    return next < totalRounds();
}

int RunningEvent::freeRound(int round) const
{
    const int rank = RoundRobinRules(m_event, system()).freeRound(round);
    const auto found = std::find_if(
        m_event.players.begin(), m_event.players.end(), [rank](const TrfPlayer &p) { return p.rank == rank; });
    const RoundEntry *entry = found != m_event.players.end() ? entryAt(*found, round) : nullptr;
    return entry && !isGame(*entry) ? rank : 0;
}

QString RunningEvent::addPlayer(const PlayerEntry &entry)
{
    if (const QString problem = entryProblem(entry); !problem.isEmpty())
        return problem;
    if (m_event.players.size() >= std::size_t(MaxPlayers))
        return EventTexts::tr("O torneio já tem %1 jogadores, o máximo.").arg(MaxPlayers);
    const int paired = pairedRounds();
    if (const QString refused = RoundRobinRules(m_event, system()).refusedEntry(paired); !refused.isEmpty())
        return refused;
    TrfPlayer added;
    fill(added, entry);
    int highest = 0;
    for (const TrfPlayer &player : m_event.players)
        highest = std::max(highest, player.rank);
    added.rank = highest + 1;
    // A late entry has been absent from every round paired before it came.
    added.rounds.assign(std::size_t(paired), Absent);
    m_event.players.push_back(std::move(added));
    if (paired == 0)
        renumber();
    return changed();
}

QString RunningEvent::editPlayer(int rank, const PlayerEntry &entry)
{
    if (const QString problem = entryProblem(entry); !problem.isEmpty())
        return problem;
    TrfPlayer *edited = player(rank);
    if (!edited)
        return EventTexts::tr("Não há jogador nº %1.").arg(rank);
    // A line the reader could not read whole is kept as written until it is edited; its rounds are
    // then what the reader made of them.
    fill(*edited, entry);
    if (pairedRounds() == 0)
        renumber();
    return changed();
}

// Before the first pairing the numbers follow the initial order; after it they stay.
void RunningEvent::renumber()
{
    std::vector<TrfPlayer> &players = m_event.players;
    std::stable_sort(players.begin(), players.end(), entersBefore);
    std::map<int, int> renamed;
    for (std::size_t at = 0; at < players.size(); ++at) {
        renamed[players[at].rank] = int(at) + 1;
        players[at].rank = int(at) + 1;
    }
    const auto now = [&renamed](int rank) {
        const auto found = renamed.find(rank);
        return found != renamed.end() ? found->second : rank;
    };
    for (TrfAcceleration &acceleration : m_event.accelerations)
        acceleration.rank = now(acceleration.rank);
    for (TrfForbiddenPairs &group : m_event.forbiddenPairs) {
        for (int &member : group.ranks)
            member = now(member);
    }
    for (TrfOtherRecord &record : m_event.otherRecords)
        record.afterRank = record.afterRank > 0 ? now(record.afterRank) : 0;
    renumberAbsences(m_event, now);
}

QString RunningEvent::withdraw(int rank)
{
    TrfPlayer *leaving = player(rank);
    if (!leaving)
        return EventTexts::tr("Não há jogador nº %1.").arg(rank);
    const int next = pairedRounds() + 1;
    const int total = system() == PairingSystem::Swiss
        ? totalRounds()
        : bergerRounds(int(m_event.players.size()), system() == PairingSystem::DoubleRoundRobin);
    if (next > total)
        return EventTexts::tr("Não há mais rodadas a emparceirar.");
    if (system() != PairingSystem::Swiss && m_event.announcedRounds == 0)
        m_event.announcedRounds = total;
    // Absent from every round still to pair: the pairing leaves a written absence out.
    leaving->rounds.resize(std::size_t(next - 1), Absent);
    leaving->rounds.resize(std::size_t(total), Absent);
    dropAbsences(m_event, rank);
    return changed();
}

QString RunningEvent::requestBye(int rank, char points, int round)
{
    // A round robin takes only the absence ('Z'), which its pairing makes a forfeit.
    const RoundRobinRules roundRobin(m_event, system());
    if (const QString refused = roundRobin.refusedBye(points); !refused.isEmpty())
        return refused;
    TrfPlayer *asking = player(rank);
    if (!asking)
        return EventTexts::tr("Não há jogador nº %1.").arg(rank);
    const int next = pairedRounds() + 1;
    const int last = plannedRounds();
    if (next > last)
        return EventTexts::tr("Não há mais rodadas a emparceirar.");
    if (withdrawn(rank))
        return EventTexts::tr("O nº %1 se retirou do torneio.").arg(rank);
    if (points != 'H' && points != 'Z' && points != 'F' && points != '?')
        return EventTexts::tr("Um bye pedido vale meio ponto (H), nenhum (Z) ou um ponto (F).");
    round = round == 0 ? next : round;
    if (const QString problem = byeRoundProblem(*asking, points, round, next, last); !problem.isEmpty())
        return problem;
    // Whatever was asked for the round before goes: the next round's line block, a 240 record.
    if (round == next)
        asking->rounds.resize(std::size_t(next - 1), Absent);
    cancelAbsence(m_event, rank, round);
    if (points == 'F')
        asking->rounds.push_back({ 0, '-', points });
    else if (points != '?')
        askAbsence(m_event, rank, round, points);
    return changed();
}

QString RunningEvent::forbidPair(int first, int second)
{
    if (const QString refused = RoundRobinRules(m_event, system()).refusedForbiddenPair(); !refused.isEmpty())
        return refused;
    if (first == second || !player(first) || !player(second))
        return EventTexts::tr("Escolha dois jogadores diferentes do torneio.");
    if (forbidden(first, second))
        return {};
    m_event.forbiddenPairs.push_back({ { std::min(first, second), std::max(first, second) } });
    return changed();
}

QString RunningEvent::allowPair(int first, int second)
{
    // A group of more than two loses only this pair: the rest of it stays forbidden, pair by pair.
    std::vector<TrfForbiddenPairs> kept;
    bool found = false;
    for (const TrfForbiddenPairs &group : m_event.forbiddenPairs) {
        const bool hasFirst = std::find(group.ranks.begin(), group.ranks.end(), first) != group.ranks.end();
        const bool hasSecond = std::find(group.ranks.begin(), group.ranks.end(), second) != group.ranks.end();
        if (!hasFirst || !hasSecond || first == second) {
            kept.push_back(group);
            continue;
        }
        found = true;
        for (std::size_t i = 0; i < group.ranks.size(); ++i) {
            for (std::size_t j = i + 1; j < group.ranks.size(); ++j) {
                const int a = group.ranks[i], b = group.ranks[j];
                if (a != b && !((a == first && b == second) || (a == second && b == first)))
                    kept.push_back({ { std::min(a, b), std::max(a, b) } });
            }
        }
    }
    if (!found)
        return {};
    m_event.forbiddenPairs = std::move(kept);
    return changed();
}

bool RunningEvent::forbidden(int first, int second) const
{
    for (const TrfForbiddenPairs &group : m_event.forbiddenPairs) {
        if (std::find(group.ranks.begin(), group.ranks.end(), first) != group.ranks.end()
            && std::find(group.ranks.begin(), group.ranks.end(), second) != group.ranks.end() && first != second)
            return true;
    }
    return false;
}

std::variant<PairingJob, QString> RunningEvent::nextPairing() const
{
    if (m_event.players.size() < 2)
        return EventTexts::tr("São precisos ao menos dois jogadores.");
    const int round = pairedRounds() + 1;
    if (round > 1 && !roundComplete(round - 1))
        return EventTexts::tr("A rodada %1 ainda tem partidas sem resultado.").arg(round - 1);
    if (system() != PairingSystem::Swiss) {
        const int players = int(m_event.players.size());
        const bool twice = system() == PairingSystem::DoubleRoundRobin;
        if (round > bergerRounds(players, twice))
            return EventTexts::tr("O torneio já tem as %1 rodadas da tabela.").arg(bergerRounds(players, twice));
        return PairingJob([players, round, twice]() -> std::variant<pairing::RoundPairing, QString> {
            return bergerRound(players, round, twice);
        });
    }
    // The records are read from the bytes the file would hold, as the pairing of a file reads them.
    const pairing::PairingRecords records = pairing::readPairingRecords(m_event, writeTrf(m_event));
    std::variant<pairing::PairingTask, QString> task = pairing::buildTask(m_event, records, round);
    if (const QString *why = std::get_if<QString>(&task))
        return *why;
    return PairingJob([task = std::get<pairing::PairingTask>(std::move(task))] { return pairing::pairRound(task); });
}

QString RunningEvent::applyPairing(const pairing::RoundPairing &pairing)
{
    const int round = pairedRounds() + 1;
    const bool roundRobin = system() != PairingSystem::Swiss;
    // A round robin's absences become its forfeits below.
    writeAbsences(m_event, round);
    if (roundRobin && m_event.announcedRounds == 0)
        m_event.announcedRounds
            = bergerRounds(int(m_event.players.size()), system() == PairingSystem::DoubleRoundRobin);
    const auto place = [this, round](int rank) -> RoundEntry * {
        TrfPlayer *found = player(rank);
        if (!found)
            return nullptr;
        found->rounds.resize(std::max(found->rounds.size(), std::size_t(round)), Absent);
        return &found->rounds[std::size_t(round - 1)];
    };
    // A round robin keeps its table: a player written absent from the round (withdrawn, or away
    // that round) loses the game by forfeit.
    const std::set<int> absent = roundRobin ? RoundRobinRules(m_event, system()).absentFrom(round) : std::set<int>();
    for (const pairing::Board &board : pairing.boards) {
        RoundEntry *white = place(board.white);
        RoundEntry *black = place(board.black);
        if (!white || !black)
            return EventTexts::tr("A rodada %1 emparceira um jogador que não existe.").arg(round);
        const auto [whiteResult, blackResult]
            = RoundRobinRules::forfeitResults(absent.contains(board.white), absent.contains(board.black));
        *white = { board.black, 'w', whiteResult };
        *black = { board.white, 'b', blackResult };
    }
    if (pairing.bye != 0) {
        RoundEntry *bye = place(pairing.bye);
        if (!bye)
            return EventTexts::tr("A rodada %1 dá o bye a um jogador que não existe.").arg(round);
        // The Swiss bye scores a win (C.04.1 c); a round robin's free round scores nothing
        // (roundrobinrules.h).
        *bye = { 0, '-', roundRobin ? 'Z' : 'U' };
    }
    return changed();
}

QString RunningEvent::pairNext()
{
    std::variant<PairingJob, QString> job = nextPairing();
    if (const QString *why = std::get_if<QString>(&job))
        return *why;
    std::variant<pairing::RoundPairing, QString> paired = std::get<PairingJob>(job)();
    if (const QString *why = std::get_if<QString>(&paired))
        return *why;
    return applyPairing(std::get<pairing::RoundPairing>(paired));
}

QString RunningEvent::undoPairing()
{
    const int round = pairedRounds();
    if (round == 0)
        return EventTexts::tr("Nenhuma rodada foi emparceirada.");
    const RoundRobinRules rules(m_event, system());
    if (rules.applies() ? rules.undoLosesResults(round) : roundHasResult(round))
        return EventTexts::tr("A rodada %1 já tem resultados: apague-os antes de desfazer o emparceiramento.")
            .arg(round);
    const int rrBye = rules.freeRound(round);
    for (TrfPlayer &player : m_event.players) {
        if (int(player.rounds.size()) < round)
            continue;
        RoundEntry &entry = player.rounds[std::size_t(round - 1)];
        // A round robin's forfeit loss was an absence written before the pairing: it stays one.
        if (rules.applies() && isGame(entry) && entry.result == '-') {
            entry = Absent;
            continue;
        }
        const bool byPairing = isGame(entry) || entry.result == 'U' || (player.rank == rrBye && entry.result == 'Z');
        if (!byPairing)
            continue;
        if (int(player.rounds.size()) == round)
            player.rounds.pop_back();
        else
            entry = Absent;
    }
    return changed();
}

QString RunningEvent::setResult(int round, int white, char result)
{
    if (result != '1' && result != '=' && result != '0' && result != '+' && result != '-' && result != '?')
        return EventTexts::tr("Um resultado é 1, =, 0, + ou -.");
    TrfPlayer *w = player(white);
    const RoundEntry *whiteEntry = w ? entryAt(*w, round) : nullptr;
    if (!whiteEntry || !isGame(*whiteEntry) || whiteEntry->colour != 'w')
        return EventTexts::tr("O nº %1 não joga de brancas na rodada %2.").arg(white).arg(round);
    TrfPlayer *b = player(whiteEntry->opponent);
    if (!b || !entryAt(*b, round) || entryAt(*b, round)->opponent != white)
        return EventTexts::tr("O adversário do nº %1 na rodada %2 não o tem como adversário.").arg(white).arg(round);
    w->rounds[std::size_t(round - 1)].result = result;
    b->rounds[std::size_t(round - 1)].result = RoundEntry::answerTo(result);
    return changed();
}

QString RunningEvent::changed()
{
    int rounds = 0;
    for (TrfPlayer &player : m_event.players) {
        // The points column follows the rounds; the writer fills it in from them.
        player.points.clear();
        rounds = std::max(rounds, int(player.rounds.size()));
    }
    m_event.rounds = rounds;
    return save();
}

QString RunningEvent::save()
{
    if (!m_ownFile)
        return EventTexts::tr("%1 não foi gravado por este programa: confirme antes de gravar por cima dele.")
            .arg(m_path);
    if (m_path.isEmpty())
        return {};
    return saveTrf(m_event, m_path, TrfLayout::Trf2026);
}

} // namespace zul::tournament

#include "normsreport.h"

#include "pairingsystem.h"

#include <QCoreApplication>
#include <algorithm>
#include <set>

namespace zul::tournament {

namespace {

// The texts the window shows; the command line, which runs before any translation is installed,
// writes them as they are.
struct NormsTexts {
    Q_DECLARE_TR_FUNCTIONS(zul::tournament::NormsReport)
};

std::set<int> touchedRanks(const TrfEvent &event)
{
    std::set<int> touched;
    for (const LineProblem &problem : event.problems) {
        if (NormsReport::touchesNorms(problem))
            touched.insert(problem.touchedRanks.begin(), problem.touchedRanks.end());
    }
    return touched;
}

struct EventPairing {
    Pairing pairing = Pairing::Swiss;
    QString source;
};

// The one decision of the pairing system, which the standings read too.
EventPairing pairingOf(const TrfEvent &event)
{
    const PairingDecision decision = pairingSystem(event);
    return { decision.roundRobin() ? Pairing::RoundRobin : Pairing::Swiss, decision.text() };
}

// An unrated player who scored nothing in the games played over the board against rated players.
bool scorelessUnrated(const TrfEvent &event, const TrfPlayer &player)
{
    if (player.rating > 0)
        return false;
    for (const RoundEntry &entry : player.rounds) {
        if (entry.result != '1' && entry.result != '=')
            continue;
        const TrfPlayer *opponent = entry.opponent ? event.player(entry.opponent) : nullptr;
        if (opponent && opponent->rating > 0)
            return false;
    }
    return true;
}

struct Exemption {
    Holds held = Holds::No;
    QString text;
};

// 1.4.3d, counted over the rounds in the file: the rated players from outside the host federation
// (032) who missed at most one round, a pairing-allocated bye not missed; FID is no federation. A
// player whose federation or title the file leaves unclear, or whose line could not be read, could
// tip it: the exemption is then unknown.
Exemption foreignExemption(const TrfEvent &event, const EventPairing &pairing, const std::set<int> &touched)
{
    Exemption exemption;
    if (pairing.pairing == Pairing::RoundRobin || event.rounds == 0)
        return exemption;
    const QString host = event.federation.trimmed().toUpper();
    struct Count {
        int players = 0;
        std::set<QString> federations;
        int unnamed = 0; // federations not known, each perhaps another
        int titled = 0;
        bool enough() const { return players >= 20 && int(federations.size()) + unnamed >= 3 && titled >= 10; }
    } sure, possible;
    for (const TrfPlayer &player : event.players) {
        int missed = 0;
        for (int round = 0; round < event.rounds; ++round) {
            const char result = round < int(player.rounds.size()) ? player.rounds[std::size_t(round)].result : 'Z';
            if (!QByteArrayView("10=+UWDL?").contains(result))
                ++missed;
        }
        if (missed > 1 || player.rating <= 0)
            continue;
        const QString federation = player.federation.trimmed().toUpper();
        if (federation == FidFederation || (!host.isEmpty() && federation == host))
            continue;
        const Title title = titleFromText(player.title);
        const bool titled = title == Title::GM || title == Title::IM || title == Title::WGM || title == Title::WIM;
        ++possible.players;
        possible.titled += titled || title == Title::Unknown;
        if (federation.isEmpty())
            ++possible.unnamed;
        else
            possible.federations.insert(federation);
        if (host.isEmpty() || federation.isEmpty() || touched.count(player.rank) || title == Title::Unknown)
            continue;
        ++sure.players;
        sure.titled += titled;
        sure.federations.insert(federation);
    }
    exemption.held = sure.enough() ? Holds::Yes : possible.enough() ? Holds::Unknown : Holds::No;
    const QString from = host.isEmpty() ? NormsTexts::tr("de fora da federação anfitriã (não informada)")
                                        : NormsTexts::tr("de fora de %1").arg(host);
    exemption.text = NormsTexts::tr("%1 jogadores com rating %2 em quase todas as rodadas, de %3 federações, %4 "
                                    "deles GM, IM, WGM ou WIM (mínimos 20, 3 e 10)")
                         .arg(sure.players)
                         .arg(from)
                         .arg(sure.federations.size())
                         .arg(sure.titled);
    return exemption;
}

// The players 1.4.2b leaves out of a round robin's norms, by starting rank, worked out once for
// the event rather than once for each game against them.
std::set<int> scorelessUnratedRanks(const TrfEvent &event)
{
    std::set<int> ranks;
    for (const TrfPlayer &player : event.players) {
        if (scorelessUnrated(event, player))
            ranks.insert(player.rank);
    }
    return ranks;
}

NormPlayer buildPlayer(const TrfEvent &event, const TrfPlayer &player, const std::set<int> &touched,
    const EventPairing &pairing, const Exemption &exemption, const std::set<int> &scoreless)
{
    NormPlayer norms;
    norms.rank = player.rank;
    norms.name = player.name;
    norms.titleText = player.title;
    norms.title = titleFromText(player.title);
    norms.federation = player.federation.trimmed().toUpper();
    norms.sex = player.sex;
    norms.rating = player.rating;
    norms.eventRounds = event.announcedRounds > 0 ? event.announcedRounds : event.rounds;
    norms.pairing = pairing.pairing;
    norms.pairingSource = pairing.source;
    norms.foreignExemption = exemption.held;
    norms.foreignExemptionText = exemption.text;
    // A player whose own line could not be read has no opponent the norms may rely on.
    const bool ownLineRead = !touched.count(player.rank);
    norms.games.reserve(player.rounds.size());
    for (std::size_t at = 0; at < player.rounds.size(); ++at) {
        const RoundEntry &entry = player.rounds[at];
        NormGame game;
        game.round = int(at) + 1;
        game.result = entry.result;
        game.opponentRank = entry.opponent;
        const TrfPlayer *opponent = entry.opponent ? event.player(entry.opponent) : nullptr;
        game.opponentKnown = opponent && ownLineRead && !touched.count(entry.opponent);
        if (opponent) {
            game.opponentName = opponent->name;
            game.opponentTitleText = opponent->title;
            game.opponentTitle = titleFromText(opponent->title);
            game.opponentFederation = opponent->federation.trimmed().toUpper();
            game.opponentRating = opponent->rating;
            game.opponentScorelessUnrated = scoreless.count(opponent->rank) > 0;
        }
        norms.games.push_back(std::move(game));
    }
    return norms;
}

QString halves(int value)
{
    return QString::number(value / 2.0, 'f', 1);
}

} // namespace

bool NormsReport::touchesNorms(const LineProblem &problem)
{
    return problem.effect == LineProblem::Effect::Withholds || problem.effect == LineProblem::Effect::MarksRounds;
}

const NormVerdict *PlayerNorms::verdict(NormType type) const
{
    for (const NormVerdict &verdict : verdicts) {
        if (verdict.type == type)
            return &verdict;
    }
    return nullptr;
}

NormsReport::NormsReport(const TrfEvent &event, const NormsProgress &progress)
    : NormsReport(event, progress, nullptr)
{
}

NormsReport::NormsReport(const TrfEvent &event, const NormsProgress &progress, const NormsReport *before)
    : m_event(event)
{
    const std::set<int> touched = touchedRanks(m_event);
    const EventPairing pairing = pairingOf(m_event);
    const Exemption exemption = foreignExemption(m_event, pairing, touched);
    const std::set<int> scoreless = scorelessUnratedRanks(m_event);
    m_players.reserve(m_event.players.size());
    m_spent.reserve(m_event.players.size());
    m_kept.reserve(m_event.players.size());
    SearchBudget budget(progress.budget);
    for (std::size_t at = 0; at < m_event.players.size(); ++at) {
        NormPlayer player = buildPlayer(m_event, m_event.players[at], touched, pairing, exemption, scoreless);
        m_cancelled = m_cancelled || (progress.cancel && progress.cancel->load());
        // The same player judged in full before, and as much budget left as that took: judging
        // again would spend the same and reach the same verdicts.
        const bool kept = !m_cancelled && before && at < before->m_players.size() && before->m_spent[at] >= 0
            && before->m_spent[at] <= budget.left() && before->m_players[at]->player == player;
        long long spent = -1;
        if (kept) {
            m_players.push_back(before->m_players[at]);
            spent = before->m_spent[at];
            budget.spend(spent);
        } else {
            auto norms = std::make_shared<PlayerNorms>();
            norms->player = std::move(player);
            norms->plain = plainPerformance(norms->player);
            if (!m_cancelled) {
                const long long left = budget.left();
                const int refusals = budget.refusals();
                for (const NormType type : normTypesFor(norms->player))
                    norms->verdicts.push_back(judgeNorm(norms->player, type, &budget));
                if (budget.refusals() == refusals)
                    spent = left - budget.left();
            }
            m_players.push_back(std::move(norms));
        }
        m_spent.push_back(spent);
        m_kept.push_back(kept);
        if (progress.done)
            ++*progress.done;
    }
}

NormPlayer NormsReport::normPlayer(const TrfEvent &event, const TrfPlayer &player)
{
    const std::set<int> touched = touchedRanks(event);
    const EventPairing pairing = pairingOf(event);
    return buildPlayer(
        event, player, touched, pairing, foreignExemption(event, pairing, touched), scorelessUnratedRanks(event));
}

GamePart NormsReport::gamePart(const PlayerNorms &norms, const NormVerdict &verdict, const NormGame &played)
{
    GamePart part;
    // 1.4.2c: the last round won by forfeit, counted as a game lost.
    NormGame game = played;
    const bool asLoss = verdict.counts.forfeitAsLoss != 0 && verdict.counts.forfeitAsLoss == game.round;
    if (asLoss)
        game.result = '0';
    if (game.pending()) {
        part.inNorm = NormsTexts::tr("a jogar");
        return part;
    }
    if (!game.played() && verdict.counts.creditedRound == game.round) {
        part.inNorm = game.result == 'U' ? NormsTexts::tr("bye do emparceiramento: completa 9 partidas (1.4.1c)")
                                         : NormsTexts::tr("W.O. a favor: completa 9 partidas (1.4.1c)");
        return part;
    }
    if (!game.played()) {
        switch (game.result) {
        case '+':
        case '-':
            part.inNorm = NormsTexts::tr("W.O.: não conta");
            break;
        case 'W':
        case 'D':
        case 'L':
            part.inNorm = NormsTexts::tr("sem lance: não conta");
            break;
        case 'Z':
            part.inNorm = NormsTexts::tr("sem partida");
            break;
        case '*':
            part.inNorm = NormsTexts::tr("rodada ilegível");
            break;
        default:
            part.inNorm = NormsTexts::tr("bye: não conta");
            break;
        }
        return part;
    }
    if (std::find(verdict.notCounted.begin(), verdict.notCounted.end(), game.round) != verdict.notCounted.end()) {
        part.inNorm = NormsTexts::tr("sem rating e sem pontos contra os com rating: não conta (1.4.2b)");
        return part;
    }
    const bool in = std::find(verdict.rounds.begin(), verdict.rounds.end(), game.round) != verdict.rounds.end();
    if (!in) {
        part.inNorm = NormsTexts::tr("deixada de fora");
        return part;
    }
    part.inNorm = asLoss ? NormsTexts::tr("W.O. a favor na última rodada: conta como derrota (1.4.2c)")
                         : NormsTexts::tr("conta");
    if (!game.opponentKnown) {
        part.counts << NormsTexts::tr("adversário desconhecido");
        return part;
    }
    const NormThresholds &thresholds = normThresholds(verdict.type);
    part.countsAs = game.opponentRating > 0 ? game.opponentRating : UnratedOpponent;
    if (game.opponentRating <= 0)
        part.counts << NormsTexts::tr("sem rating: %1").arg(UnratedOpponent);
    if (verdict.counts.raisedRound == game.round) {
        part.countsAs = thresholds.ratingFloor;
        part.counts << NormsTexts::tr("piso %1").arg(thresholds.ratingFloor);
    }
    if (game.opponentTitle == Title::Unknown)
        part.counts << NormsTexts::tr("título ilegível");
    else if (titleAtLeast(game.opponentTitle, verdict.type))
        part.counts << NormsTexts::tr("%1 ou acima").arg(normCode(verdict.type));
    else if (countsAsTitled(game.opponentTitle))
        part.counts << NormsTexts::tr("titulado");
    if (game.opponentFederation.isEmpty())
        part.counts << NormsTexts::tr("sem federação");
    else if (game.opponentFederation == FidFederation)
        part.counts << NormsTexts::tr("FID");
    else if (!norms.player.federation.isEmpty() && game.opponentFederation == norms.player.federation)
        part.counts << NormsTexts::tr("mesma federação");
    else
        part.counts << NormsTexts::tr("estrangeiro");
    return part;
}

QString NormsReport::missing(const NormVerdict &verdict)
{
    if (verdict.eligible.held == Holds::Unknown)
        return NormsTexts::tr("não se pode julgar: %1").arg(verdict.eligible.reason);
    if (verdict.eligible.held != Holds::Yes)
        return verdict.eligible.reason;
    if (verdict.made == Holds::Yes)
        return QString();
    if (verdict.next != NormVerdict::Need::None)
        return NormsTexts::tr("rodada %1: %2").arg(verdict.nextRound).arg(needText(verdict.next));
    if (verdict.nextRound && verdict.nextFailing >= 0) {
        const Finding &finding = verdict.nextFinding;
        return NormsTexts::tr("rodada %1: nem com vitória — %2: %3")
            .arg(verdict.nextRound)
            .arg(requirementName(normRequirements()[std::size_t(verdict.nextFailing)]), finding.reason);
    }
    const int failing = verdict.firstFailing();
    if (failing < 0)
        return QString();
    if (verdict.searchCut)
        return NormsTexts::tr(
            "não se pode julgar: a busca entre partes das partidas parou no limite do torneio inteiro");
    const Finding &finding = verdict.findings[std::size_t(failing)];
    const QString name = requirementName(normRequirements()[std::size_t(failing)]);
    return finding.held == Holds::Unknown ? NormsTexts::tr("%1: não se pode julgar (%2)").arg(name, finding.reason)
                                          : NormsTexts::tr("%1: %2").arg(name, finding.reason);
}

QString NormsReport::normCell(const NormVerdict &verdict)
{
    return verdict.made == Holds::Yes ? normCode(verdict.type) + QStringLiteral(" sim") : normCode(verdict.type);
}

QString NormsReport::tabSeparated() const
{
    QString text = QStringLiteral("Nº\tNome\tPartidas\tPts\tRa\tRp\tNorma\tFalta\n");
    for (const std::shared_ptr<const PlayerNorms> &player : m_players) {
        const PlayerNorms &norms = *player;
        for (const NormVerdict &verdict : norms.verdicts) {
            const NormCounts &counts = verdict.counts;
            const bool figures = counts.games > 0 && counts.opponentsUnknown == 0;
            QStringList cells { QString::number(norms.player.rank), norms.player.name, QString::number(counts.games),
                halves(counts.pointsHalves), figures ? QString::number(counts.ra) : QString(),
                figures ? QString::number(counts.rp) : QString(), normCell(verdict), missing(verdict) };
            for (QString &cell : cells)
                cell.replace(u'\t', u' ');
            text += cells.join(u'\t') + u'\n';
        }
    }
    return text;
}

} // namespace zul::tournament

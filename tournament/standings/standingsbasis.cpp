#include "standingsbasis.h"

#include "datetext.h"
#include "pairingsystem.h"

#include <QCoreApplication>
#include <algorithm>
#include <map>
#include <set>

namespace zul::tournament {

namespace {

// The texts the window shows; the command line, which runs before any translation is installed,
// writes them as they are.
struct BasisTexts {
    Q_DECLARE_TR_FUNCTIONS(zul::tournament::Standings)
};

constexpr int LargestRank = 9999; // four columns

bool isGame(char result)
{
    return QByteArrayView("1=0WDL").contains(result);
}

// Past so many, the problems are counted in one line rather than listed: a hostile file's
// contradictions would otherwise fill the window and the terminal.
constexpr std::size_t MostProblemsListed = 100;

bool voluntaryKind(RoundKind kind)
{
    return kind == RoundKind::RequestedBye || kind == RoundKind::ForfeitLoss || kind == RoundKind::Absent;
}

} // namespace

StandingsBasis::StandingsBasis(TrfEvent event, StandingsRules rules)
    : m_event(std::move(event))
    , m_rules(rules)
{
    m_start = RulesTexts::startDate(m_event.startDate);
    // A file with no start date is taken as an event of today's.
    m_rulesText
        = m_rules.text ? *m_rules.text : RulesTexts::inForceOn(m_start.isValid() ? m_start : QDate::currentDate());
    m_rowOfRank.assign(LargestRank + 1, -1);
    for (int row = 0; row < size(); ++row) {
        const int rank = player(row).rank;
        if (rank <= 0 || rank > LargestRank)
            continue;
        int &slot = m_rowOfRank[std::size_t(rank)];
        slot = slot == -1 ? row : -2;
    }
    m_troubled.assign(std::size_t(size()), false);
    readProblems();
    classify();
    dropRoundsOfByesAhead();
    m_halves.resize(std::size_t(size()));
    m_adjusted.resize(std::size_t(size()));
    m_fore.resize(std::size_t(size()));
    m_foreAdjusted.resize(std::size_t(size()));
    for (int row = 0; row < size(); ++row) {
        m_halves[std::size_t(row)] = score(row, false, false);
        m_adjusted[std::size_t(row)] = score(row, true, false);
        m_fore[std::size_t(row)] = score(row, false, true);
        m_foreAdjusted[std::size_t(row)] = score(row, true, true);
    }
    findKind();
    readFileTieBreaks();
    if (m_event.teamRecords > 0)
        m_notes << BasisTexts::tr("O arquivo é de um torneio por equipes (registros 013 e 310): esta classificação é a "
                                  "individual; a das equipes não é calculada.");

    // The values that the averages of the opponents' systems read, once for everyone.
    const std::span<const TieBreakSystem> table = TieBreaks::systems();
    const auto computeOf = [&table](const char *code) {
        return std::find_if(table.begin(), table.end(), [code](const TieBreakSystem &s) {
            return qstrcmp(s.code, code) == 0;
        })->compute;
    };
    const auto choiceOf = [&table](const char *code) {
        TieBreakChoice choice;
        choice.system = int(std::find_if(table.begin(), table.end(), [code](const TieBreakSystem &s) {
            return qstrcmp(s.code, code) == 0;
        }) - table.begin());
        return choice;
    };
    const TieBreakChoice bh = choiceOf("BH"), tpr = choiceOf("TPR"), ptp = choiceOf("PTP");
    const TieBreakCompute bhOf = computeOf("BH"), tprOf = computeOf("TPR"), ptpOf = computeOf("PTP");
    for (int row = 0; row < size(); ++row) {
        m_buchholz.push_back(bhOf(*this, row, bh, nullptr).value);
        const TieBreakValue performance = tprOf(*this, row, tpr, nullptr);
        m_performance.push_back(performance.defined ? std::optional<int>(int(performance.value)) : std::nullopt);
        const TieBreakValue perfect = ptpOf(*this, row, ptp, nullptr);
        m_perfect.push_back(perfect.defined ? std::optional<int>(int(perfect.value)) : std::nullopt);
    }
}

int StandingsBasis::rowOf(int rank) const
{
    return rank > 0 && rank <= LargestRank ? std::max(-1, m_rowOfRank[std::size_t(rank)]) : -1;
}

QString StandingsBasis::label(int row) const
{
    const TrfPlayer &who = player(row);
    return who.name.isEmpty() ? BasisTexts::tr("nº %1").arg(who.rank)
                              : BasisTexts::tr("nº %1 %2").arg(who.rank).arg(who.name);
}

void StandingsBasis::problem(const QString &what, std::vector<int> ranks, std::vector<int> rounds, int line, int counts)
{
    std::sort(ranks.begin(), ranks.end());
    ranks.erase(std::unique(ranks.begin(), ranks.end()), ranks.end());
    for (const int rank : ranks) {
        const int slot = rank > 0 && rank <= LargestRank ? m_rowOfRank[std::size_t(rank)] : -1;
        if (slot >= 0) {
            m_troubled[std::size_t(slot)] = true;
        } else if (slot == -2) {
            for (int row = 0; row < size(); ++row)
                m_troubled[std::size_t(row)] = m_troubled[std::size_t(row)] || player(row).rank == rank;
        }
    }
    if (m_problems.size() < MostProblemsListed) {
        m_problems.push_back({ what, std::move(ranks), std::move(rounds), line });
        return;
    }
    if (m_problems.size() == MostProblemsListed)
        m_problems.push_back({ QString(), {}, {}, line });
    m_unlisted += std::size_t(std::max(1, counts));
    m_problems.back().what
        = BasisTexts::tr("mais %n problema(s), a partir da linha %1, não listado(s).", nullptr, int(m_unlisted))
              .arg(m_problems.back().line);
}

// Each round from the player's own line; a game counts for the opponent-based systems only when
// the opponent's line names the player back in that round.
void StandingsBasis::classify()
{
    m_rounds.resize(std::size_t(size()));
    const int roundCount = m_event.rounds;
    std::vector<bool> anyResult(std::size_t(std::max(0, roundCount)), false);
    for (int row = 0; row < size(); ++row) {
        const TrfPlayer &who = player(row);
        std::vector<RoundFacts> &facts = m_rounds[std::size_t(row)];
        facts.resize(std::size_t(std::max(0, roundCount)));
        for (int round = 0; round < roundCount && std::size_t(round) < who.rounds.size(); ++round) {
            const RoundEntry &entry = who.rounds[std::size_t(round)];
            RoundFacts &fact = facts[std::size_t(round)];
            fact.colour = entry.colour;
            fact.result = entry.result;
            if (entry.result == '?') {
                fact.kind = RoundKind::NotYetPlayed;
                continue;
            }
            anyResult[std::size_t(round)] = true;
            fact.halves = entry.halves();
            if (entry.drawWithoutOpponent) {
                m_notes << BasisTexts::tr("nº %1, rodada %2: «=» sem adversário, lido como bye de meio ponto (H).")
                               .arg(who.rank)
                               .arg(round + 1);
            }
            if (entry.opponent <= 0) {
                fact.kind = entry.result == 'U' || entry.result == '+' ? RoundKind::PairingBye
                    : entry.result == 'F'                              ? RoundKind::FullPointBye
                    : entry.result == 'H'                              ? RoundKind::RequestedBye
                                                                       : RoundKind::Absent;
                continue;
            }
            // The two lines are paired when they name each other; whether their results and
            // colours agree is the reader's cross-check, whose problems the basis has read.
            const int opponentRow = rowOf(entry.opponent);
            const RoundEntry *answer
                = opponentRow >= 0 && opponentRow != row && std::size_t(round) < player(opponentRow).rounds.size()
                ? &player(opponentRow).rounds[std::size_t(round)]
                : nullptr;
            if (!answer || answer->opponent != who.rank || answer->pending() || entry.unreadable()) {
                fact.kind = RoundKind::Unlinked;
                continue;
            }
            fact.kind = isGame(entry.result) ? RoundKind::Played
                : entry.result == '+'        ? RoundKind::ForfeitWin
                : entry.result == '-'        ? RoundKind::ForfeitLoss
                                             : RoundKind::Unlinked;
            fact.opponent = opponentRow;
        }
    }
    findFreeRounds(roundCount);
    for (std::vector<RoundFacts> &facts : m_rounds)
        markFinalVoluntary(facts);
    for (int round = 0; round < roundCount; ++round) {
        if (anyResult[std::size_t(round)]) {
            ++m_roundsWithResults;
            m_lastRound = round;
        }
    }
}

// An odd round robin's table leaves one player a round without an opponent (C.05 Annex 1): the
// one zero-point round without opponent of its round is that, which the player did not choose, so
// it is not cut first (art. 16.5) nor seen by opponents as a draw (art. 16.3). Where a round has
// more than one, the file wrote absences too and none is told from the others.
void StandingsBasis::findFreeRounds(int roundCount)
{
    if (!pairingSystem(m_event).roundRobin() || size() % 2 == 0)
        return;
    for (int round = 0; round < roundCount; ++round) {
        RoundFacts *free = nullptr;
        int found = 0;
        for (std::vector<RoundFacts> &facts : m_rounds) {
            RoundFacts &fact = facts[std::size_t(round)];
            if (fact.kind == RoundKind::Absent && fact.result == 'Z' && fact.halves == 0) {
                free = &fact;
                ++found;
            }
        }
        if (found == 1)
            free->kind = RoundKind::FreeRound;
    }
}

// A requested bye or an absence is a voluntary unplayed round; one that nothing but voluntary
// unplayed rounds follow (a withdrawal, byes to the end) is the one opponents see as a draw.
void StandingsBasis::markFinalVoluntary(std::vector<RoundFacts> &rounds) const
{
    bool onlyVoluntaryAfter = true;
    for (auto at = rounds.rbegin(); at != rounds.rend(); ++at) {
        if (at->kind == RoundKind::NotYetPlayed)
            continue;
        at->voluntary = voluntaryKind(at->kind);
        at->finalVoluntary
            = onlyVoluntaryAfter && (at->kind == RoundKind::RequestedBye || at->kind == RoundKind::Absent);
        if (!at->voluntary)
            onlyVoluntaryAfter = false;
    }
}

int StandingsBasis::score(int row, bool adjusted, bool fore) const
{
    const std::vector<RoundFacts> &facts = rounds(row);
    // With the last round's games as draws, what came before them is no longer final.
    bool onlyVoluntaryAfter = true;
    int halves = 0;
    for (int round = int(facts.size()) - 1; round >= 0; --round) {
        const RoundFacts &fact = facts[std::size_t(round)];
        if (fact.kind == RoundKind::NotYetPlayed)
            continue;
        // A forfeit is no game: Fore Buchholz draws only the games of the last round (art. 8.2).
        const bool game = fact.kind == RoundKind::Played || fact.kind == RoundKind::Unlinked;
        const bool drawnByHypothesis = fore && round == m_lastRound && game;
        const bool finalVoluntary
            = onlyVoluntaryAfter && (fact.kind == RoundKind::RequestedBye || fact.kind == RoundKind::Absent);
        if (drawnByHypothesis || (adjusted && finalVoluntary))
            halves += 1;
        else
            halves += fact.halves;
        if (drawnByHypothesis || !fact.voluntary)
            onlyVoluntaryAfter = false;
    }
    return halves;
}

// The reader's problems that touch the standings: a line not read, two lines that contradict
// each other, a points column the results do not give, rounds past the count. A junior's K and
// the event's year are no part of them.
void StandingsBasis::readProblems()
{
    for (const LineProblem &found : m_event.problems) {
        if (found.effect == LineProblem::Effect::MarksK || found.effect == LineProblem::Effect::MarksYear)
            continue;
        problem(found.what, found.touchedRanks, {}, found.line, found.unlisted);
    }
}

// The one decision of the event's pairing system, which the norms read too.
void StandingsBasis::findKind()
{
    m_roundRobin = pairingSystem(m_event).roundRobin();
}

// A round at the end in which nobody is paired and the only results are byes asked for ahead
// (a file written after round 4 with round 5's requested byes) is a round not yet played:
// read as played, it would make everyone else absent in it.
void StandingsBasis::dropRoundsOfByesAhead()
{
    for (int round = m_lastRound; round >= 0; --round) {
        bool onlyByesAhead = true;
        bool anyBye = false;
        for (int row = 0; row < size() && onlyByesAhead; ++row) {
            const std::vector<RoundEntry> &entries = player(row).rounds;
            if (std::size_t(round) >= entries.size())
                continue;
            const RoundEntry &entry = entries[std::size_t(round)];
            anyBye = anyBye || entry.result == 'H' || entry.result == 'F';
            onlyByesAhead = entry.opponent <= 0 && QByteArrayView("HFZ-").contains(entry.result);
        }
        if (!onlyByesAhead || !anyBye)
            return;
        for (std::vector<RoundFacts> &facts : m_rounds)
            facts[std::size_t(round)] = RoundFacts { RoundKind::NotYetPlayed };
        m_notes << BasisTexts::tr("A rodada %1 só tem byes pedidos de antemão, sem partidas: conta como ainda não "
                                  "jogada.")
                       .arg(round + 1);
        --m_roundsWithResults;
        m_lastRound = round - 1;
        for (int row = 0; row < size(); ++row)
            markFinalVoluntary(m_rounds[std::size_t(row)]);
    }
}

int StandingsBasis::dummyHalves(int row, const RoundFacts &fact, bool fore) const
{
    const int own = fore ? foreHalves(row) : halves(row);
    if (m_rulesText == RulesText::Of2024)
        return own;
    if (fact.opponent >= 0)
        return std::min(own, fore ? foreAdjustedHalves(fact.opponent) : adjustedHalves(fact.opponent));
    return std::min(own, m_roundsWithResults); // half the rounds, in halves
}

QString StandingsBasis::rulesWords() const
{
    const QString text = RulesTexts::name(m_rulesText);
    if (m_rules.text)
        return BasisTexts::tr("Regras de desempate: %1, escolhido pelo árbitro.").arg(text);
    if (!m_start.isValid())
        return BasisTexts::tr("Regras de desempate: %1; o arquivo não dá a data de início (registro 042), vale o "
                              "texto de hoje.")
            .arg(text);
    return BasisTexts::tr("Regras de desempate: %1, pela data de início do torneio (%2).").arg(text, dateText(m_start));
}

void StandingsBasis::readFileTieBreaks()
{
    if (m_event.tieBreaks.trimmed().isEmpty())
        return;
    const TieBreaks::ParsedList parsed = TieBreaks::parseList(m_event.tieBreaks);
    m_fileTieBreaks = parsed.choices;
    if (!parsed.unknown.isEmpty()) {
        problem(BasisTexts::tr("o registro 212 nomeia desempates que este programa não conhece: %1; os outros valem.")
                    .arg(parsed.unknown.join(QStringLiteral(", "))),
            {}, {});
    }
}

std::vector<TieBreakChoice> StandingsBasis::announcedTieBreaks() const
{
    return m_fileTieBreaks.empty() ? TieBreaks::defaults(m_roundRobin) : m_fileTieBreaks;
}

} // namespace zul::tournament

// The title norms of any file the reader takes. For any bytes: no undefined behaviour; each player
// has a verdict on at most the four norm types, each for a type the player may seek, and each
// verdict explains itself (one finding per requirement, each with its article); the games judged
// and those left out are rounds of the event, each once, and no more than the player's games; a
// norm is made only on at least nine games counted, never on a line the file withholds, and with
// nothing missing; a forecast is only for a round the player has still to play; and the whole
// verdict of the event keeps within one budget, so that no file keeps the window waiting
// (scripts/fuzz's -timeout catches a slow one).

#include "fuzzcheck.h"
#include "normsreport.h"
#include "trfreader.h"

#include <QByteArray>
#include <set>

using namespace zul::tournament;

namespace {

void checkRounds(const std::vector<int> &rounds, int eventRounds, std::set<int> &seen, const QString &what)
{
    for (const int round : rounds) {
        FUZZ_REQUIRE(round >= 1 && round <= eventRounds,
            QStringLiteral("%1: round %2 of %3").arg(what).arg(round).arg(eventRounds));
        FUZZ_REQUIRE(seen.insert(round).second, QStringLiteral("%1: round %2 twice").arg(what).arg(round));
    }
}

void checkMade(const NormVerdict &verdict, const std::set<int> &withheld, int rank, const QString &what)
{
    FUZZ_REQUIRE(verdict.counts.gamesCounted() >= MinimumGames,
        QStringLiteral("%1: made with %2 games").arg(what).arg(verdict.counts.gamesCounted()));
    FUZZ_REQUIRE(!withheld.count(rank), QStringLiteral("%1: a norm on a withheld line").arg(what));
    FUZZ_REQUIRE(verdict.eligible.held == Holds::Yes, what);
    FUZZ_REQUIRE(NormsReport::missing(verdict).isEmpty(), what);
    FUZZ_REQUIRE(verdict.counts.countsAsGames >= MinimumGames
            && verdict.counts.countsAsGames <= std::max(MostGamesCounted, verdict.counts.gamesCounted()),
        QStringLiteral("%1: counts as %2").arg(what).arg(verdict.counts.countsAsGames));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const TrfReading reading = readTrf(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    const auto *event = std::get_if<TrfEvent>(&reading);
    if (!event)
        return 0;
    std::set<int> withheld;
    for (const LineProblem &problem : event->problems) {
        if (NormsReport::touchesNorms(problem))
            withheld.insert(problem.touchedRanks.begin(), problem.touchedRanks.end());
    }
    const NormsReport report(*event);
    FUZZ_REQUIRE(report.size() == int(event->players.size()), QStringLiteral("players lost"));
    for (int row = 0; row < report.size(); ++row) {
        const PlayerNorms &norms = report.norms(row);
        const NormPlayer &player = norms.player;
        const int games = int(player.games.size());
        const QString who = QStringLiteral("rank %1").arg(player.rank);
        FUZZ_REQUIRE(games == event->rounds, who);
        FUZZ_REQUIRE(norms.verdicts.size() <= AllNormTypes.size(), who);
        FUZZ_REQUIRE(norms.plain.games <= games, who);
        const std::vector<NormType> types = normTypesFor(player);
        for (const NormVerdict &verdict : norms.verdicts) {
            const QString what = who + u' ' + normCode(verdict.type);
            FUZZ_REQUIRE(std::find(types.begin(), types.end(), verdict.type) != types.end(), what);
            FUZZ_REQUIRE(verdict.rounds.size() + verdict.leftOut.size() <= std::size_t(games), what);
            std::set<int> seen;
            checkRounds(verdict.rounds, event->rounds, seen, what);
            checkRounds(verdict.leftOut, event->rounds, seen, what);
            std::set<int> apart;
            checkRounds(verdict.notCounted, event->rounds, apart, what);
            FUZZ_REQUIRE(verdict.counts.games >= 0 && verdict.counts.games <= games, what);
            FUZZ_REQUIRE(verdict.counts.gamesCounted() <= std::max(games, MinimumGames), what);
            FUZZ_REQUIRE(verdict.findings.size() == normRequirements().size(),
                QStringLiteral("%1: %2 findings").arg(what).arg(verdict.findings.size()));
            for (const Finding &finding : verdict.findings)
                FUZZ_REQUIRE(!finding.article.isEmpty() && !finding.reason.isEmpty(),
                    QStringLiteral("%1: a bare finding").arg(what));
            if (verdict.made == Holds::Yes) {
                checkMade(verdict, withheld, player.rank, what);
            } else {
                FUZZ_REQUIRE(!NormsReport::missing(verdict).isEmpty()
                        || (verdict.made == Holds::Unknown && verdict.eligible.held != Holds::Yes),
                    QStringLiteral("%1: no norm and nothing said").arg(what));
            }
            if (verdict.nextRound > 0) {
                FUZZ_REQUIRE(verdict.nextRound <= games && player.games[std::size_t(verdict.nextRound) - 1].pending(),
                    QStringLiteral("%1: a forecast for round %2").arg(what).arg(verdict.nextRound));
            }
            for (const NormGame &game : player.games)
                NormsReport::gamePart(norms, verdict, game);
            NormsReport::normCell(verdict);
        }
    }
    report.tabSeparated();
    return 0;
}

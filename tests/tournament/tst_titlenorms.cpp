// Title norms under FIDE's Title Regulations (B.01) in force since 1 January 2024, on events
// worked out by hand from the articles, not from the code. The official text of chapter B012024
// was not at hand; the articles are numbered as public readings of it number them:
//   1.4.1a       at least 9 games;
//   1.4.1c       in a nine-round event, eight games and a pairing-allocated bye (U) or a forfeit
//                win (+) count as nine; a requested bye (F, H) does not;
//   1.4.1d       each whole point above the least score giving the norm counts one game more;
//   1.4.1e       the games after the norm may be left out, not in a round robin;
//   1.4.1f       games won may be left out; in a round robin only if the whole event has the mix;
//   1.4.2a       FID opponents count, but as no federation;
//   1.4.2b       round robin: no game against an unrated opponent who scored nothing against
//                rated opponents;
//   1.4.2c       forfeits, byes and games of less than a move are no games; a player who needed
//                the last round for the ninth game and won it by forfeit keeps a norm that the
//                game lost would still give;
//   1.4.3        at least two federations other than the player's;
//   1.4.3d       a Swiss with, in every round, 20 rated players from outside the host federation,
//                of 3 federations, 10 of them GM, IM, WGM or WIM (each missing at most one round,
//                a pairing-allocated bye not missed): neither 1.4.3 nor 1.4.4 applies;
//   1.4.4        at most 3/5 of the opponents from the player's federation, 2/3 from any one;
//   1.4.5a       at least half titled (CM and WCM not);
//   1.4.5b-e     1/3 and at least 3 with the norm's title or higher;
//   1.4.6        the lowest-rated opponent alone raised to the floor (GM 2200, IM 2050, WGM 2000,
//                WIM 1850), unrated opponents at 1400;
//   1.4.7        Ra rounded to the whole number, a half up; p to two decimals, dp from the table;
//   1.4.8a       Ra at least 2380/2230/2180/2030;
//   1.4.8b       at least 35%;
//   1.4.8, 1.4.9 Rp = Ra + dp at least 2600/2450/2400/2250;
//   1.7          a norm from more than 13 rounds counts as 13 games.
//
// norms.trf: eight players seek norms, each against nine to eleven opponents of their own who play
// no one else. The base field (Silva, rank 1): GM 2600 GER lost, GM 2550 FRA, GM 2500 ESP and
// IM 2450 GER drawn, IM 2420 ARG, FM 2400 FRA and three untitled BRA 2350, 2300, 2340 won:
// 6.5/9, p = 0.72, dp = 166, Ra = 21910/9 = 2434.4 -> 2434, Rp = 2600.
//   11 Souza:  the same, six opponents BRA (6 > 27/5): only 1.4.4 fails.
//   21 Teixeira: the GM 2500 an IM: two GMs, only 1.4.5 fails.
//   31 Lima:   the last opponent 1900: Ra 21670/9 -> 2408, Rp 2574; with 1900 raised to 2200,
//              21970/9 -> 2441, Rp 2607.
//   41 Moura:  a tenth game, round 5, won against an untitled ESP 2290: 7.5/10 with three GMs
//              of ten fails 1.4.5; without round 5 it is the base field again, Rp 2600. Leaving
//              out any other win gives Ra 2433 at most.
//   52 Nunes:  the base field and then two losses to 2400s: 6.5/11 gives Rp 2493; after round 9
//              the norm was made.
//   64 Rocha:  a WFM against the base field: GM, IM, WGM and WIM norms.
//   74 Pinto:  an FM; the GM 2600's title written "XX", an untitled BRA without federation: two
//              GMs known and one unknown, so the GM norm cannot be judged; the IM norm holds.

#include "catalogue.h"
#include "normpdf.h"
#include "normsreport.h"
#include "titlenorms.h"
#include "trfreader.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace zul::tournament;

Q_DECLARE_METATYPE(zul::tournament::Holds)
Q_DECLARE_METATYPE(zul::tournament::NormType)
Q_DECLARE_METATYPE(zul::tournament::Title)
Q_DECLARE_METATYPE(zul::tournament::NormVerdict::Need)
Q_DECLARE_METATYPE(zul::tournament::Pairing)

namespace {

TrfEvent fixtureEvent(const char *name = "norms.trf")
{
    TrfReading reading = readTrfFile(QStringLiteral(ZUL_FIXTURES "/") + QLatin1String(name));
    if (const auto *refusal = std::get_if<TrfRefusal>(&reading))
        qFatal("refused: %s", qPrintable(refusal->reason));
    return std::get<TrfEvent>(std::move(reading));
}

int rowOf(const NormsReport &report, int rank)
{
    for (int row = 0; row < report.size(); ++row) {
        if (report.norms(row).player.rank == rank)
            return row;
    }
    qFatal("no rank %d", rank);
}

int requirementIndex(const QString &code)
{
    const std::vector<NormRequirement> &table = normRequirements();
    for (std::size_t at = 0; at < table.size(); ++at) {
        if (code == QLatin1String(table[at].code))
            return int(at);
    }
    qFatal("no requirement %s", qPrintable(code));
}

QString failingCode(const NormVerdict &verdict)
{
    const int failing = verdict.firstFailing();
    return failing < 0 ? QString() : QString::fromLatin1(normRequirements()[std::size_t(failing)].code);
}

// The base field as an event built in code, the seeker rank 1, so that a round may be left to play.
struct Opponent {
    const char *title;
    const char *federation;
    int rating;
    char result; // the seeker's
};
// clang-format off
const std::array<Opponent, 9> BaseField { {
    { "GM", "GER", 2600, '0' }, { "GM", "FRA", 2550, '=' }, { "GM", "ESP", 2500, '=' },
    { "IM", "GER", 2450, '=' }, { "IM", "ARG", 2420, '1' }, { "FM", "FRA", 2400, '1' },
    { "",   "BRA", 2350, '1' }, { "",   "BRA", 2300, '1' }, { "",   "BRA", 2340, '1' },
} };
// clang-format on

TrfEvent builtEvent(const QString &results)
{
    TrfEvent event;
    event.name = QStringLiteral("Aberto em andamento");
    event.rounds = 9;
    TrfPlayer seeker;
    seeker.rank = 1;
    seeker.sex = QStringLiteral("m");
    seeker.title = QStringLiteral("IM");
    seeker.name = QStringLiteral("Silva, André");
    seeker.rating = 2450;
    seeker.federation = QStringLiteral("BRA");
    event.players.push_back(seeker);
    for (int at = 0; at < 9; ++at) {
        const Opponent &field = BaseField[std::size_t(at)];
        TrfPlayer opponent;
        opponent.rank = at + 2;
        opponent.sex = QStringLiteral("m");
        opponent.title = QLatin1String(field.title);
        opponent.name = QStringLiteral("Adversário %1").arg(at + 1);
        opponent.rating = field.rating;
        opponent.federation = QLatin1String(field.federation);
        opponent.rounds.resize(std::size_t(at) + 1);
        event.players.push_back(opponent);
        RoundEntry entry;
        entry.opponent = at + 2;
        entry.colour = at % 2 ? 'b' : 'w';
        entry.result = results.at(at).toLatin1();
        event.players[0].rounds.push_back(entry);
    }
    return event;
}

NormCounts baseCounts()
{
    NormCounts counts;
    counts.type = NormType::GM;
    counts.games = 9;
    counts.opponents = 9;
    counts.pointsHalves = 13;
    counts.playerFederationKnown = true;
    counts.ownFederation = 3;
    counts.federationsKnown = 5;
    counts.foreignFederations = 4;
    counts.largestFederation = 3;
    counts.largestFederationCode = QStringLiteral("BRA");
    counts.titled = 6;
    counts.atNormTitle = 3;
    counts.ra = 2434;
    counts.p = 72;
    counts.dp = 166;
    counts.rp = 2600;
    return counts;
}

} // namespace

class TitleNormsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void titlesInAnyCase_data();
    void titlesInAnyCase();
    void normTypesAboveTheTitle_data();
    void normTypesAboveTheTitle();
    void eachRequirementAtItsBounds_data();
    void eachRequirementAtItsBounds();
    void handCheckedEvent_data();
    void handCheckedEvent();
    void eventStillRunning_data();
    void eventStillRunning();
    void runningEventFromTheFile();
    void unplayedRoundsDoNotCount_data();
    void unplayedRoundsDoNotCount();
    void whatTheFileLeavesUnknown_data();
    void whatTheFileLeavesUnknown();
    void pairingAllocatedBye_data();
    void pairingAllocatedBye();
    void unratedScorelessInARoundRobin_data();
    void unratedScorelessInARoundRobin();
    void roundRobinKeepsItsRounds_data();
    void roundRobinKeepsItsRounds();
    void roundRobinWithARoundToPlay();
    void aFidPlayerIsJudged();
    void doubleRoundRobinCountsOpponents();
    void aSearchCutByTheBudgetIsNotJudged();
    void aReportAfterAChangeIsTheWholeReport_data();
    void aReportAfterAChangeIsTheWholeReport();
    void faultsTheNormsDoNotReadHideNothing_data();
    void faultsTheNormsDoNotReadHideNothing();
    void whatANormCountsFor_data();
    void whatANormCountsFor();
    void swissWithManyForeigners_data();
    void swissWithManyForeigners();
    void lastRoundForfeit_data();
    void lastRoundForfeit();
    void commandLineTable();
    void commandLineNamesTheNewRules_data();
    void commandLineNamesTheNewRules();
    void normReportPdf();
    void normReportCarriesTheCertificatesFacts();
    void womensNormsNeedTheSex_data();
    void womensNormsNeedTheSex();
    void anEventOfFewerThanNineRounds_data();
    void anEventOfFewerThanNineRounds();
    void countedTexts_inEitherLanguage_data();
    void countedTexts_inEitherLanguage();

private:
    // The Portuguese windows take their plural forms from the source language's catalogue.
    std::unique_ptr<QTranslator> m_plurals;
};

void TitleNormsTest::initTestCase()
{
    m_plurals = installedCatalogue(QStringLiteral("pt_BR"));
}

void TitleNormsTest::titlesInAnyCase_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<Title>("title");
    // clang-format off
    QTest::newRow("GM")              << "GM"    << Title::GM;
    QTest::newRow("gm lower case")   << "gm"    << Title::GM;
    QTest::newRow("list's g, blanks") << " g "  << Title::GM;
    QTest::newRow("m is IM")         << "m"     << Title::IM;
    QTest::newRow("Wgm mixed")       << "Wgm"   << Title::WGM;
    QTest::newRow("wm is WIM")       << "wm"    << Title::WIM;
    QTest::newRow("wf is WFM")       << "wf"    << Title::WFM;
    QTest::newRow("c is CM")         << "c"     << Title::CM;
    QTest::newRow("blank: none")     << "   "   << Title::None;
    QTest::newRow("XX: unknown")     << "XX"    << Title::Unknown;
    QTest::newRow("HGM: unknown")    << "HGM"   << Title::Unknown;
    // clang-format on
}

void TitleNormsTest::titlesInAnyCase()
{
    QFETCH(QString, text);
    QFETCH(Title, title);
    QCOMPARE(titleFromText(text), title);
}

void TitleNormsTest::normTypesAboveTheTitle_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("sex");
    QTest::addColumn<QString>("types");
    // clang-format off
    QTest::newRow("IM man")            << "IM"  << "m" << "GM";
    QTest::newRow("FM man")            << "f"   << "m" << "GM IM";
    QTest::newRow("untitled woman")    << ""    << "w" << "GM IM WGM WIM";
    QTest::newRow("WIM woman")         << "wm"  << "w" << "GM IM WGM";
    QTest::newRow("WGM woman")         << "WGM" << "f" << "GM IM";
    QTest::newRow("IM woman")          << "IM"  << "w" << "GM";
    QTest::newRow("GM: none")          << "GM"  << "m" << "";
    QTest::newRow("unknown title man") << "XX"  << "m" << "GM IM";
    QTest::newRow("sex not given")     << ""    << ""  << "GM IM WGM WIM";
    // clang-format on
}

void TitleNormsTest::normTypesAboveTheTitle()
{
    QFETCH(QString, title);
    QFETCH(QString, sex);
    QFETCH(QString, types);
    NormPlayer player;
    player.titleText = title;
    player.title = titleFromText(title);
    player.sex = sex;
    QStringList codes;
    for (const NormType type : normTypesFor(player))
        codes << normCode(type);
    QCOMPARE(codes.join(u' '), types);
}

// Each requirement alone, on the base field's tallies with one figure moved to either side of
// its bound; what the file leaves unknown could go either way and is judged unknown.
void TitleNormsTest::eachRequirementAtItsBounds_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("value");
    QTest::addColumn<Holds>("held");
    // clang-format off
    QTest::newRow("1.4.1 nine games")             << "games"     << "games"     << 9    << Holds::Yes;
    QTest::newRow("1.4.1a eight games")           << "games"     << "games"     << 8    << Holds::No;
    QTest::newRow("1.4.1c eight and a bye")       << "games"     << "credited"  << 8    << Holds::Yes;
    QTest::newRow("1.4.1c seven and a bye")       << "games"     << "credited"  << 7    << Holds::No;
    QTest::newRow("1.4.1e Swiss, a round to play")   << "pairing" << "swissToPlay" << 1 << Holds::Yes;
    QTest::newRow("1.4.1e round robin, all played")  << "pairing" << "robinToPlay" << 0 << Holds::Yes;
    QTest::newRow("1.4.1e round robin, one to play") << "pairing" << "robinToPlay" << 1 << Holds::No;
    QTest::newRow("1.4.3 two foreign")            << "foreign"   << "foreign"   << 2    << Holds::Yes;
    QTest::newRow("1.4.3 one foreign")            << "foreign"   << "foreign"   << 1    << Holds::No;
    QTest::newRow("1.4.3 one foreign, one blank") << "foreign"   << "foreign+missing" << 1 << Holds::Unknown;
    QTest::newRow("1.4.3 player's own not given") << "foreign"   << "noOwn"     << 2    << Holds::Unknown;
    QTest::newRow("1.4.4 own 5 of 9")             << "own"       << "own"       << 5    << Holds::Yes;
    QTest::newRow("1.4.4 own 6 of 9")             << "own"       << "own"       << 6    << Holds::No;
    QTest::newRow("1.4.4 own 5 and a blank")      << "own"       << "own+missing" << 5  << Holds::Unknown;
    QTest::newRow("1.4.4 one federation 6 of 9")  << "one"       << "largest"   << 6    << Holds::Yes;
    QTest::newRow("1.4.4 one federation 7 of 9")  << "one"       << "largest"   << 7    << Holds::No;
    QTest::newRow("1.4.5 five titled of 9")       << "titled"    << "titled"    << 5    << Holds::Yes;
    QTest::newRow("1.4.5 four titled of 9")       << "titled"    << "titled"    << 4    << Holds::No;
    QTest::newRow("1.4.5 four and an unreadable") << "titled"    << "titled+unknown" << 4 << Holds::Unknown;
    QTest::newRow("1.4.5 three GMs of 9")         << "normTitle" << "atTitle"   << 3    << Holds::Yes;
    QTest::newRow("1.4.5 two GMs of 9")           << "normTitle" << "atTitle"   << 2    << Holds::No;
    QTest::newRow("1.4.5 three GMs of 10")        << "normTitle" << "atTitle/10" << 3   << Holds::No;
    QTest::newRow("1.4.5 two GMs of 6: min 3")    << "normTitle" << "atTitle/6" << 2    << Holds::No;
    QTest::newRow("1.4.9 Ra 2380")                << "average"   << "ra"        << 2380 << Holds::Yes;
    QTest::newRow("1.4.9 Ra 2379")                << "average"   << "ra"        << 2379 << Holds::No;
    QTest::newRow("1.4.9 Ra, a line missing")     << "average"   << "unknownOpponent" << 2434 << Holds::Unknown;
    QTest::newRow("1.4.8 3.5 of 10 is 35%")       << "score"     << "halves/10" << 7    << Holds::Yes;
    QTest::newRow("1.4.8 3 of 9 is 33%")          << "score"     << "halves"    << 6    << Holds::No;
    QTest::newRow("1.4.9 Rp 2600")                << "rp"        << "rp"        << 2600 << Holds::Yes;
    QTest::newRow("1.4.9 Rp 2599")                << "rp"        << "rp"        << 2599 << Holds::No;
    // clang-format on
}

void TitleNormsTest::eachRequirementAtItsBounds()
{
    QFETCH(QString, code);
    QFETCH(QString, field);
    QFETCH(int, value);
    QFETCH(Holds, held);
    NormCounts counts = baseCounts();
    if (field == QLatin1String("games"))
        counts.games = value;
    else if (field == QLatin1String("credited"))
        counts.games = value, counts.creditedRound = 9, counts.creditedResult = 'U';
    else if (field == QLatin1String("swissToPlay"))
        counts.pairing = Pairing::Swiss, counts.roundsToPlay = value;
    else if (field == QLatin1String("robinToPlay"))
        counts.pairing = Pairing::RoundRobin, counts.roundsToPlay = value;
    else if (field == QLatin1String("foreign"))
        counts.foreignFederations = value;
    else if (field == QLatin1String("foreign+missing"))
        counts.foreignFederations = value, counts.federationMissing = 1;
    else if (field == QLatin1String("noOwn"))
        counts.playerFederationKnown = false, counts.federationsKnown = value;
    else if (field == QLatin1String("own"))
        counts.ownFederation = value;
    else if (field == QLatin1String("own+missing"))
        counts.ownFederation = value, counts.federationMissing = 1;
    else if (field == QLatin1String("largest"))
        counts.largestFederation = value;
    else if (field == QLatin1String("titled"))
        counts.titled = value;
    else if (field == QLatin1String("titled+unknown"))
        counts.titled = value, counts.titleUnknown = 1;
    else if (field == QLatin1String("atTitle"))
        counts.atNormTitle = value;
    else if (field == QLatin1String("atTitle/10"))
        counts.atNormTitle = value, counts.games = 10, counts.opponents = 10;
    else if (field == QLatin1String("atTitle/6"))
        counts.atNormTitle = value, counts.games = 6, counts.opponents = 6;
    else if (field == QLatin1String("ra"))
        counts.ra = value;
    else if (field == QLatin1String("unknownOpponent"))
        counts.ra = value, counts.opponentsUnknown = 1;
    else if (field == QLatin1String("halves/10"))
        counts.pointsHalves = value, counts.games = 10;
    else if (field == QLatin1String("halves"))
        counts.pointsHalves = value;
    else if (field == QLatin1String("rp"))
        counts.rp = value;
    const NormRequirement &requirement = normRequirements()[std::size_t(requirementIndex(code))];
    const Finding finding = judge(requirement, counts);
    QCOMPARE(finding.held, held);
    QVERIFY(finding.article.startsWith(QLatin1String("1.4.")));
    QVERIFY(!finding.reason.isEmpty());
}

void TitleNormsTest::handCheckedEvent_data()
{
    QTest::addColumn<int>("rank");
    QTest::addColumn<NormType>("type");
    QTest::addColumn<Holds>("made");
    QTest::addColumn<int>("games");
    QTest::addColumn<int>("halves");
    QTest::addColumn<int>("ra");
    QTest::addColumn<int>("rp");
    QTest::addColumn<int>("plainRp");
    QTest::addColumn<QList<int>>("leftOut");
    QTest::addColumn<QString>("failing");
    QTest::addColumn<int>("notHeld");
    // clang-format off
    QTest::newRow("norm made")                  << 1  << NormType::GM  << Holds::Yes     << 9 << 13 << 2434 << 2600 << 2600 << QList<int> {}       << ""          << 0;
    QTest::newRow("missed only by federation")  << 11 << NormType::GM  << Holds::No      << 9 << 13 << 2434 << 2600 << 2600 << QList<int> {}       << "own"       << 1;
    QTest::newRow("missed only by GM count")    << 21 << NormType::GM  << Holds::No      << 9 << 13 << 2434 << 2600 << 2600 << QList<int> {}       << "normTitle" << 1;
    QTest::newRow("made only by the floor")     << 31 << NormType::GM  << Holds::Yes     << 9 << 13 << 2441 << 2607 << 2574 << QList<int> {}       << ""          << 0;
    QTest::newRow("made without a win")         << 41 << NormType::GM  << Holds::Yes     << 9 << 13 << 2434 << 2600 << 2613 << QList<int> { 5 }    << ""          << 0;
    QTest::newRow("made after round 9")         << 52 << NormType::GM  << Holds::Yes     << 9 << 13 << 2434 << 2600 << 2493 << QList<int> { 10, 11 } << ""        << 0;
    QTest::newRow("woman: WGM")                 << 64 << NormType::WGM << Holds::Yes     << 9 << 13 << 2434 << 2600 << 2600 << QList<int> {}       << ""          << 0;
    QTest::newRow("woman: WIM")                 << 64 << NormType::WIM << Holds::Yes     << 9 << 13 << 2434 << 2600 << 2600 << QList<int> {}       << ""          << 0;
    QTest::newRow("unreadable title: GM")       << 74 << NormType::GM  << Holds::Unknown << 9 << 13 << 2434 << 2600 << 2600 << QList<int> {}       << "normTitle" << 1;
    QTest::newRow("unreadable title: IM holds") << 74 << NormType::IM  << Holds::Yes     << 9 << 13 << 2434 << 2600 << 2600 << QList<int> {}       << ""          << 0;
    // clang-format on
}

void TitleNormsTest::handCheckedEvent()
{
    QFETCH(int, rank);
    QFETCH(NormType, type);
    QFETCH(Holds, made);
    QFETCH(int, games);
    QFETCH(int, halves);
    QFETCH(int, ra);
    QFETCH(int, rp);
    QFETCH(int, plainRp);
    QFETCH(QList<int>, leftOut);
    QFETCH(QString, failing);
    QFETCH(int, notHeld);

    const NormsReport report(fixtureEvent());
    const PlayerNorms &norms = report.norms(rowOf(report, rank));
    QCOMPARE(norms.plain.rp, plainRp);
    const NormVerdict *verdict = norms.verdict(type);
    QVERIFY(verdict);
    QCOMPARE(verdict->made, made);
    QCOMPARE(verdict->counts.games, games);
    QCOMPARE(verdict->counts.pointsHalves, halves);
    QCOMPARE(verdict->counts.ra, ra);
    QCOMPARE(verdict->counts.rp, rp);
    QCOMPARE(QList<int>(verdict->leftOut.begin(), verdict->leftOut.end()), leftOut);
    QCOMPARE(int(verdict->rounds.size()), games);
    QCOMPARE(failingCode(*verdict), failing);
    const int notHeldCount = int(std::count_if(verdict->findings.begin(), verdict->findings.end(),
        [](const Finding &finding) { return finding.held != Holds::Yes; }));
    QCOMPARE(notHeldCount, notHeld);
    // The floor raises the lowest-rated opponent only, and only where it is below the floor.
    if (rank == 31) {
        QCOMPARE(verdict->counts.raisedRound, 9);
        QCOMPARE(verdict->counts.raisedFrom, 1900);
        const GamePart part = NormsReport::gamePart(norms, *verdict, norms.player.games[8]);
        QCOMPARE(part.countsAs, 2200);
    } else {
        QCOMPARE(verdict->counts.raisedRound, 0);
    }
    // A game left out counts in nothing.
    for (const int round : leftOut) {
        const GamePart part = NormsReport::gamePart(norms, *verdict, norms.player.games[std::size_t(round) - 1]);
        QCOMPARE(part.countsAs, 0);
        QVERIFY(part.counts.isEmpty());
    }
}

// A round paired and not played (result '?'): what the next round must bring. The base field with
// one game still to play: lost, the norm already stands (6.5/9); drawn or won, as the rows say.
void TitleNormsTest::eventStillRunning_data()
{
    QTest::addColumn<QString>("results");
    QTest::addColumn<int>("round");
    QTest::addColumn<NormVerdict::Need>("need");
    QTest::addColumn<QString>("missing");
    // clang-format off
    QTest::newRow("a loss will do")     << "?===11111" << 1 << NormVerdict::Need::Nothing << "rodada 1: nada mais";
    QTest::newRow("a draw is needed")   << "0==?11111" << 4 << NormVerdict::Need::Draw    << "rodada 4: empate";
    QTest::newRow("a win is needed")    << "0===1111?" << 9 << NormVerdict::Need::Win     << "rodada 9: vitória";
    // 4.5 of 8 and a win: 5.5/9, p 0.61, dp 80, Rp 2514.
    QTest::newRow("not even a win")     << "000=1111?" << 9 << NormVerdict::Need::None    << "rodada 9: nem com vitória — Performance (Rp): Rp 2514 = Ra 2434 + dp 80 (p = 0,61), mínimo 2600";
    // clang-format on
}

void TitleNormsTest::eventStillRunning()
{
    QFETCH(QString, results);
    QFETCH(int, round);
    QFETCH(NormVerdict::Need, need);
    QFETCH(QString, missing);
    const NormsReport report(builtEvent(results));
    const NormVerdict *verdict = report.norms(0).verdict(NormType::GM);
    QVERIFY(verdict);
    QVERIFY(verdict->made != Holds::Yes);
    QCOMPARE(verdict->nextRound, round);
    QCOMPARE(verdict->next, need);
    QCOMPARE(NormsReport::missing(*verdict), missing);
}

// norms_running.trf: Silva's base field written during the event, CR-only line ends, round 9
// against the untitled 2340 paired and its result still blank. 5.5 of 8: Ra 19570/8 -> 2446,
// p 0.69, dp 141, Rp 2587; a win gives the base field's 6.5 of 9 and Rp 2600, a draw 2559.
void TitleNormsTest::runningEventFromTheFile()
{
    TrfReading reading = readTrfFile(QStringLiteral(ZUL_FIXTURES "/norms_running.trf"));
    QVERIFY(std::holds_alternative<TrfEvent>(reading));
    const NormsReport report(std::get<TrfEvent>(reading));
    const PlayerNorms &norms = report.norms(0);
    const NormVerdict *verdict = norms.verdict(NormType::GM);
    QVERIFY(verdict);
    QCOMPARE(verdict->made, Holds::No);
    QCOMPARE(verdict->counts.games, 8);
    QCOMPARE(verdict->counts.ra, 2446);
    QCOMPARE(verdict->counts.rp, 2587);
    QCOMPARE(verdict->nextRound, 9);
    QCOMPARE(verdict->next, NormVerdict::Need::Win);
    QCOMPARE(NormsReport::gamePart(norms, *verdict, norms.player.games[8]).inNorm, QStringLiteral("a jogar"));
}

// 1.4.2: games won or lost without play, byes and games of less than a move are no games; the
// base field keeps its nine games beside them, and loses the norm when one of its games is one.
void TitleNormsTest::unplayedRoundsDoNotCount_data()
{
    QTest::addColumn<QString>("results");
    QTest::addColumn<QString>("extra");
    QTest::addColumn<Holds>("made");
    QTest::addColumn<int>("games");
    QTest::addColumn<QString>("gamesReason");
    // clang-format off
    QTest::newRow("a forfeit win and a bye beside") << "0===11111" << "+U" << Holds::Yes << 9 << "9 jogadas, mínimo 9 (não contam: 1 por W.O., 1 bye)";
    QTest::newRow("a half-point bye beside")        << "0===11111" << "H"  << Holds::Yes << 9 << "9 jogadas, mínimo 9 (não contam: 1 bye)";
    // 1.4.1c: eight games and a forfeit win in a nine-round event count as nine; 5.5/8 gives
    // Rp 2587 and no norm.
    QTest::newRow("round 9 won by forfeit")         << "0===1111+" << ""   << Holds::No  << 8 << "8 jogadas, mínimo 9 (não contam: 1 por W.O.); com o W.O. a favor da rodada 9, contam como 9 (1.4.1c)";
    QTest::newRow("round 9 less than a move")       << "0===1111W" << ""   << Holds::No  << 8 << "8 jogadas, mínimo 9 (não contam: 1 sem lance)";
    // clang-format on
}

void TitleNormsTest::unplayedRoundsDoNotCount()
{
    QFETCH(QString, results);
    QFETCH(QString, extra);
    QFETCH(Holds, made);
    QFETCH(int, games);
    QFETCH(QString, gamesReason);
    TrfEvent event = builtEvent(results);
    for (const QChar result : extra) {
        RoundEntry bye;
        bye.result = result.toLatin1();
        if (result == u'+') // an opponent who did not come
            bye.opponent = 2;
        event.players[0].rounds.push_back(bye);
    }
    event.rounds = int(event.players[0].rounds.size());
    const NormsReport report(event);
    const NormVerdict *verdict = report.norms(0).verdict(NormType::GM);
    QVERIFY(verdict);
    QCOMPARE(verdict->made, made);
    QCOMPARE(verdict->counts.games, games);
    QCOMPARE(verdict->findings[std::size_t(requirementIndex(QStringLiteral("games")))].reason, gamesReason);
}

// Bad input: a requirement that needs what the file does not say is unknown, and so is the norm.
void TitleNormsTest::whatTheFileLeavesUnknown_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<Holds>("made");
    QTest::addColumn<QString>("failing");
    QTest::addColumn<Holds>("failingHeld");
    // clang-format off
    QTest::newRow("FID opponents are no federation") << "fid"        << Holds::No      << "foreign"   << Holds::No;
    QTest::newRow("player's federation not given")   << "noOwn"      << Holds::Unknown << "own"       << Holds::Unknown;
    QTest::newRow("an opponent's line missing")      << "noLine"     << Holds::Unknown << "normTitle" << Holds::Unknown;
    QTest::newRow("an opponent's line unreadable")   << "problem"    << Holds::Unknown << "average"   << Holds::Unknown;
    QTest::newRow("titles in lower case still count") << "lowerCase" << Holds::Yes     << ""          << Holds::Yes;
    // clang-format on
}

void TitleNormsTest::whatTheFileLeavesUnknown()
{
    QFETCH(QString, change);
    QFETCH(Holds, made);
    QFETCH(QString, failing);
    QFETCH(Holds, failingHeld);
    TrfEvent event = builtEvent(QStringLiteral("0===11111"));
    if (change == QLatin1String("fid")) {
        // GER, FRA, ESP, ARG all FID but the first GER: one foreign federation.
        for (const int rank : { 3, 4, 5, 6, 7 })
            event.players[std::size_t(rank) - 1].federation = FidFederation;
    } else if (change == QLatin1String("noOwn")) {
        event.players[0].federation.clear();
    } else if (change == QLatin1String("noLine")) {
        // The GM 2600's line is not in the file: neither title, federation nor rating is known.
        event.players.erase(event.players.begin() + 1);
    } else if (change == QLatin1String("problem")) {
        // The untitled BRA 2350's line could not be read; its title does not matter to the GM count.
        event.problems.push_back({ 9, QStringLiteral("linha ilegível"), { 8 } });
    } else if (change == QLatin1String("lowerCase")) {
        for (TrfPlayer &player : event.players)
            player.title = player.title.toLower();
    }
    const NormsReport report(event);
    const NormVerdict *verdict = report.norms(0).verdict(NormType::GM);
    QVERIFY(verdict);
    QCOMPARE(verdict->made, made);
    QCOMPARE(failingCode(*verdict), failing);
    if (!failing.isEmpty())
        QCOMPARE(verdict->findings[std::size_t(verdict->firstFailing())].held, failingHeld);
}

// norms_bye.trf, a nine-round Swiss (092): four seekers, each with eight games of their own and one
// round without a game. The eight: GMs 2600 GER, 2550 FRA, 2500 ESP and IM 2450 GER drawn, IM 2420
// ARG, FM 2400 FRA, untitled BRA 2350 and 2300 won: 6/8, p 0.75, dp 193, Ra 19570/8 = 2446.25 ->
// 2446, Rp 2639; four foreign federations, two BRA, six titled, three GMs (3 x 3 >= 8).
//    1 Prado:   the pairing-allocated bye (U) in round 9: nine games (1.4.1c), the norm;
//   11 Queiroz: a requested full-point bye (F): eight games, no norm;
//   21 Ramos:   won round 9 by forfeit (+): nine games (1.4.1c), the norm;
//   31 Sales:   the pairing-allocated bye in round 3: nine games.
// 1.4.1c speaks of nine-round events only: announced as eleven rounds, Prado has eight games.
void TitleNormsTest::pairingAllocatedBye_data()
{
    QTest::addColumn<int>("rank");
    QTest::addColumn<int>("announced");
    QTest::addColumn<Holds>("made");
    QTest::addColumn<int>("counted");
    QTest::addColumn<int>("credited");
    QTest::addColumn<QString>("failing");
    // clang-format off
    QTest::newRow("1.4.1c bye in round 9")          << 1  << 0  << Holds::Yes << 9 << 9 << "";
    QTest::newRow("1.4.1c requested bye: no")       << 11 << 0  << Holds::No  << 8 << 0 << "games";
    QTest::newRow("1.4.1c forfeit win in round 9")  << 21 << 0  << Holds::Yes << 9 << 9 << "";
    QTest::newRow("1.4.1c bye in round 3")          << 31 << 0  << Holds::Yes << 9 << 3 << "";
    QTest::newRow("1.4.1c not in eleven rounds")    << 1  << 11 << Holds::No  << 8 << 0 << "games";
    // clang-format on
}

void TitleNormsTest::pairingAllocatedBye()
{
    QFETCH(int, rank);
    QFETCH(int, announced);
    QFETCH(Holds, made);
    QFETCH(int, counted);
    QFETCH(int, credited);
    QFETCH(QString, failing);
    TrfEvent event = fixtureEvent("norms_bye.trf");
    QVERIFY(event.problems.empty());
    if (announced)
        event.announcedRounds = announced;
    const NormsReport report(event);
    const PlayerNorms &norms = report.norms(rowOf(report, rank));
    const NormVerdict *verdict = norms.verdict(NormType::GM);
    QVERIFY(verdict);
    QCOMPARE(verdict->made, made);
    QCOMPARE(verdict->counts.games, 8);
    QCOMPARE(verdict->counts.gamesCounted(), counted);
    QCOMPARE(verdict->counts.creditedRound, credited);
    QCOMPARE(verdict->counts.ra, 2446);
    QCOMPARE(verdict->counts.rp, 2639);
    QCOMPARE(failingCode(*verdict), failing);
    QCOMPARE(verdict->counts.pairing, Pairing::Swiss);
    // 6 of 8 is the least score that gives Rp 2600 on Ra 2446 (5.5 gives 2587): nine games.
    QCOMPARE(verdict->counts.countsAsGames, made == Holds::Yes ? 9 : 0);
    const QString bye
        = NormsReport::gamePart(norms, *verdict, norms.player.games[std::size_t(rank == 31 ? 2 : 8)]).inNorm;
    QCOMPARE(bye.contains(QLatin1String("1.4.1c")), credited != 0);
}

// norms_rr.trf, a round robin of ten (092 "Round Robin"). Tavares (IM BRA 2450) draws with GMs
// 2600 GER, 2550 FRA, 2500 ESP and IM 2450 GER, beats IM 2420 ARG, FM 2400 FRA, BRA 2350 and 2300 and
// the unrated BRA Vieira, who loses every game: 7/9.
//   Counting Vieira at 1400, raised to the floor 2200: Ra 21770/9 = 2418.9 -> 2419, p 0.78,
//   dp 220, Rp 2639, the mix holds (three GMs of nine): a norm in a Swiss.
//   In a round robin (1.4.2b) the game against Vieira is no game: eight games, no norm.
void TitleNormsTest::unratedScorelessInARoundRobin_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<Pairing>("pairing");
    QTest::addColumn<Holds>("made");
    QTest::addColumn<int>("games");
    QTest::addColumn<QList<int>>("notCounted");
    QTest::addColumn<QString>("failing");
    // clang-format off
    QTest::newRow("1.4.2b declared round robin")       << ""        << Pairing::RoundRobin << Holds::No  << 8 << QList<int> { 1 } << "games";
    QTest::newRow("1.4.2b told by everyone meeting")   << "noType"  << Pairing::RoundRobin << Holds::No  << 8 << QList<int> { 1 } << "games";
    QTest::newRow("1.4.2b not in a Swiss")             << "swiss"   << Pairing::Swiss      << Holds::Yes << 9 << QList<int> {}    << "";
    QTest::newRow("1.4.2b a draw against a rated one") << "draw"    << Pairing::RoundRobin << Holds::Yes << 9 << QList<int> {}    << "";
    // clang-format on
}

void TitleNormsTest::unratedScorelessInARoundRobin()
{
    QFETCH(QString, change);
    QFETCH(Pairing, pairing);
    QFETCH(Holds, made);
    QFETCH(int, games);
    QFETCH(QList<int>, notCounted);
    QFETCH(QString, failing);
    TrfEvent event = fixtureEvent("norms_rr.trf");
    QVERIFY(event.problems.empty());
    QCOMPARE(event.type, QStringLiteral("Round Robin"));
    if (change == QLatin1String("noType")) {
        event.type.clear();
    } else if (change == QLatin1String("swiss")) {
        event.type = QStringLiteral("Swiss-System");
    } else if (change == QLatin1String("draw")) {
        // Vieira (10) and Hahn (9, rated 2300) drew instead: Vieira scored against a rated player.
        for (const auto &[rank, other] : { std::pair { 9, 10 }, std::pair { 10, 9 } }) {
            for (RoundEntry &entry : event.players[std::size_t(rank) - 1].rounds) {
                if (entry.opponent == other)
                    entry.result = '=';
            }
        }
    }
    const NormsReport report(event);
    const PlayerNorms &norms = report.norms(0);
    const NormVerdict *verdict = norms.verdict(NormType::GM);
    QVERIFY(verdict);
    QCOMPARE(verdict->counts.pairing, pairing);
    QCOMPARE(verdict->made, made);
    QCOMPARE(verdict->counts.games, games);
    QCOMPARE(QList<int>(verdict->notCounted.begin(), verdict->notCounted.end()), notCounted);
    QCOMPARE(failingCode(*verdict), failing);
    if (made == Holds::Yes) {
        QCOMPARE(verdict->counts.ra, 2419);
        QCOMPARE(verdict->counts.rp, 2639);
        QCOMPARE(verdict->counts.raisedFrom, UnratedOpponent);
    } else {
        QVERIFY(NormsReport::gamePart(norms, *verdict, norms.player.games[0]).inNorm.contains(QLatin1String("1.4.2b")));
        QVERIFY(verdict->findings[std::size_t(requirementIndex(QStringLiteral("pairing")))].reason.contains(
            QStringLiteral("1 partida contra adversário sem rating que não pontuou contra os com rating não conta")));
    }
}

// A round robin keeps every round (1.4.1e) and leaves out a win only where the whole event has the
// opponents' mix (1.4.1f); what a Swiss allows, a file that does not tell its pairing leaves unknown.
//   built: the base field (6.5/9, Rp 2600) and then two losses to GMs 2450 POL: 6.5/11, Ra
//          26810/11 = 2437.3 -> 2437, p 0.59, dp 65, Rp 2502; five GMs of eleven, the mix holds.
//          Leaving out wins only lowers it (one: Rp 2487 at best).
//   52 Nunes (norms.trf): the base field and two losses to 2400s; three GMs of eleven.
//   41 Moura (norms.trf): makes it only without the win of round 5; three GMs of ten in all.
// norms.trf is a Swiss by its round count (XXR 11, many more players); without XXR, by its pairings
// (not everyone met, and the rounds are not the round-robin table's).
void TitleNormsTest::roundRobinKeepsItsRounds_data()
{
    QTest::addColumn<int>("rank");
    QTest::addColumn<QString>("type");
    QTest::addColumn<bool>("announced");
    QTest::addColumn<Holds>("made");
    QTest::addColumn<QList<int>>("leftOut");
    QTest::addColumn<QString>("failing");
    // clang-format off
    QTest::newRow("1.4.1e round robin: every round")      << 0  << "Round Robin" << true  << Holds::No      << QList<int> {}         << "rp";
    QTest::newRow("1.4.1e Swiss: ends after the norm")    << 0  << "Swiss"       << true  << Holds::Yes     << QList<int> { 10, 11 } << "";
    QTest::newRow("1.4.1f round robin: mix of the whole") << 41 << "Round Robin" << true  << Holds::No      << QList<int> {}         << "normTitle";
    QTest::newRow("1.4.1f Swiss: a win left out")         << 41 << ""            << true  << Holds::Yes     << QList<int> { 5 }      << "";
    QTest::newRow("1.4.1e Swiss by its round count")      << 52 << ""            << true  << Holds::Yes     << QList<int> { 10, 11 } << "";
    QTest::newRow("1.4.1e no 092, no XXR: Swiss by its pairings") << 52 << ""    << false << Holds::Yes     << QList<int> { 10, 11 } << "";
    QTest::newRow("no 092, no XXR: made either way")      << 1  << ""            << false << Holds::Yes     << QList<int> {}         << "";
    // clang-format on
}

void TitleNormsTest::roundRobinKeepsItsRounds()
{
    QFETCH(int, rank);
    QFETCH(QString, type);
    QFETCH(bool, announced);
    QFETCH(Holds, made);
    QFETCH(QList<int>, leftOut);
    QFETCH(QString, failing);
    TrfEvent event = rank ? fixtureEvent() : builtEvent(QStringLiteral("0===11111"));
    if (!rank) {
        for (int at = 0; at < 2; ++at) {
            TrfPlayer opponent;
            opponent.rank = 11 + at;
            opponent.title = QStringLiteral("GM");
            opponent.name = QStringLiteral("Grão-mestre %1").arg(at + 1);
            opponent.rating = 2450;
            opponent.federation = QStringLiteral("POL");
            opponent.rounds.resize(std::size_t(10 + at));
            event.players.push_back(opponent);
            RoundEntry entry;
            entry.opponent = opponent.rank;
            entry.colour = 'w';
            entry.result = '0';
            event.players[0].rounds.push_back(entry);
        }
        event.rounds = 11;
        event.announcedRounds = 11;
    }
    event.type = type;
    if (!announced)
        event.announcedRounds = 0;
    const NormsReport report(event);
    const NormVerdict *verdict = report.norms(rowOf(report, rank ? rank : 1)).verdict(NormType::GM);
    QVERIFY(verdict);
    QCOMPARE(verdict->made, made);
    QCOMPARE(QList<int>(verdict->leftOut.begin(), verdict->leftOut.end()), leftOut);
    QCOMPARE(failingCode(*verdict), failing);
    if (!rank && made == Holds::No) {
        QCOMPARE(verdict->counts.games, 11);
        QCOMPARE(verdict->counts.ra, 2437);
        QCOMPARE(verdict->counts.rp, 2502);
    }
}

// 1.4.1e: in a round robin every scheduled round counts. norms_rr_running.trf: a closed event of
// twelve (092 Round Robin, XXR 11) written with round 11 paired; Lima, untitled 2300, has 6.5 of
// 10 against eleven IMs of 2370 from eleven federations: Rp 2370 + 110 = 2480 on the games so far,
// no norm yet. With the last round: 6.5/11, p 0.59, dp 65, Rp 2435; 7/11, p 0.64, dp 102, Rp 2472:
// the last round needs a draw.
void TitleNormsTest::roundRobinWithARoundToPlay()
{
    const NormsReport report(fixtureEvent("norms_rr_running.trf"));
    const NormVerdict *verdict = report.norms(rowOf(report, 1)).verdict(NormType::IM);
    QVERIFY(verdict);
    QCOMPARE(verdict->counts.pairing, Pairing::RoundRobin);
    QCOMPARE(verdict->counts.games, 10);
    QCOMPARE(verdict->counts.rp, 2480);
    QCOMPARE(verdict->made, Holds::No);
    QCOMPARE(failingCode(*verdict), QStringLiteral("pairing"));
    QCOMPARE(verdict->nextRound, 11);
    QCOMPARE(verdict->next, NormVerdict::Need::Draw);
    const QStringList lines = report.tabSeparated().split(u'\n');
    const auto line
        = std::find_if(lines.begin(), lines.end(), [](const QString &text) { return text.startsWith(u"1\t"); });
    QVERIFY(line != lines.end());
    QVERIFY2(!line->contains(QStringLiteral("IM sim")), qPrintable(*line));
}

// A fault in a column the norms do not read leaves the norm standing: an opponent's points
// column, which the results correct, and an opponent's birth date, which only a junior's K reads.
// norms.trf: Silva (1) makes the GM norm against 2 to 10.
void TitleNormsTest::faultsTheNormsDoNotReadHideNothing_data()
{
    QTest::addColumn<int>("rank");
    QTest::addColumn<int>("from");
    QTest::addColumn<QByteArray>("text");
    // clang-format off
    QTest::newRow("an opponent's points column") << 2 << 81 << QByteArray(" 9.0");
    QTest::newRow("an opponent's birth date")    << 3 << 70 << QByteArray("31/02/??  ");
    // clang-format on
}

void TitleNormsTest::faultsTheNormsDoNotReadHideNothing()
{
    QFETCH(int, rank);
    QFETCH(int, from);
    QFETCH(QByteArray, text);
    QFile file(QStringLiteral(ZUL_FIXTURES "/norms.trf"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QList<QByteArray> lines = file.readAll().split('\n');
    const QByteArray prefix = "001 " + QByteArray::number(rank).rightJustified(4, ' ');
    const auto line
        = std::find_if(lines.begin(), lines.end(), [&prefix](const QByteArray &l) { return l.startsWith(prefix); });
    QVERIFY(line != lines.end());
    line->replace(from - 1, text.size(), text);
    TrfReading reading = readTrf(lines.join('\n'));
    QVERIFY(std::holds_alternative<TrfEvent>(reading));
    const TrfEvent &event = std::get<TrfEvent>(reading);
    QCOMPARE(int(event.problems.size()), 1);
    QVERIFY(!event.problems.front().withholds());
    const NormsReport report(event);
    const NormVerdict *verdict = report.norms(rowOf(report, 1)).verdict(NormType::GM);
    QVERIFY(verdict);
    QCOMPARE(verdict->made, Holds::Yes);
}

// A player whose federation is FID has one the file gives: the base field's opponents (three
// BRA, the others of other federations) are all from federations other than his (1.4.3) and none
// from his own (1.4.4), so the norm is judged, and made, instead of "federação do jogador não
// informada".
void TitleNormsTest::aFidPlayerIsJudged()
{
    TrfEvent event = builtEvent(QStringLiteral("0===11111"));
    event.players[0].federation = QStringLiteral("FID");
    const NormsReport report(event);
    const NormVerdict *verdict = report.norms(0).verdict(NormType::GM);
    QVERIFY(verdict);
    QCOMPARE(verdict->made, Holds::Yes);
    QCOMPARE(verdict->counts.ownFederation, 0);
    const Finding &foreign = verdict->findings[std::size_t(requirementIndex(QStringLiteral("foreign")))];
    QCOMPARE(foreign.held, Holds::Yes);
    QVERIFY2(!foreign.reason.contains(QStringLiteral("não informada")), qPrintable(foreign.reason));
}

// A double round robin meets each opponent twice. norms_drr.trf: six players (092 Double Round
// Robin), Ramos, untitled 2300, 7/10 against IMs of 2450 (GER, FRA), FMs of 2350 (ARG, ESP) and
// an FM of 1950 (NED). The title rules count opponents, not games (1.4.5): two IMs of five
// opponents, not four games of ten, so no IM norm. The floor raises the 1950 to 2050 in both his
// games (1.4.7): Ra (4 x 2450 + 4 x 2350 + 2 x 2050) / 10 = 2330, not 2320.
void TitleNormsTest::doubleRoundRobinCountsOpponents()
{
    const NormsReport report(fixtureEvent("norms_drr.trf"));
    const NormVerdict *verdict = report.norms(rowOf(report, 1)).verdict(NormType::IM);
    QVERIFY(verdict);
    QCOMPARE(verdict->counts.pairing, Pairing::RoundRobin);
    QCOMPARE(verdict->counts.games, 10);
    QCOMPARE(verdict->counts.opponents, 5);
    QCOMPARE(verdict->counts.titled, 5);
    QCOMPARE(verdict->counts.atNormTitle, 2);
    QCOMPARE(verdict->counts.raisedFrom, 1950);
    QCOMPARE(verdict->counts.ra, 2330);
    QCOMPARE(verdict->made, Holds::No);
    QCOMPARE(failingCode(*verdict), QStringLiteral("normTitle"));
}

// The event's budget bounds every search together: a verdict whose search it cut before the set
// that gives the norm cannot be judged, rather than not met. norms.trf: Moura (41) makes the GM
// norm only without the win of round 5, so his search must go past the whole event.
void TitleNormsTest::aSearchCutByTheBudgetIsNotJudged()
{
    const TrfEvent event = fixtureEvent();
    const NormPlayer player = NormsReport::normPlayer(event, *event.player(41));
    SearchBudget plenty;
    const NormVerdict found = judgeNorm(player, NormType::GM, &plenty);
    QCOMPARE(found.made, Holds::Yes);
    QVERIFY(!found.searchCut);
    SearchBudget none(0);
    const NormVerdict cut = judgeNorm(player, NormType::GM, &none);
    QVERIFY(cut.searchCut);
    QCOMPARE(cut.made, Holds::Unknown);
    QVERIFY2(NormsReport::missing(cut).startsWith(QStringLiteral("não se pode julgar")),
        qPrintable(NormsReport::missing(cut)));
}

// Every verdict of a report in one text: the table, and what the window and the PDF read besides.
QString allVerdicts(const NormsReport &report)
{
    QString text = report.tabSeparated();
    for (int row = 0; row < report.size(); ++row) {
        const PlayerNorms &norms = report.norms(row);
        text += QStringLiteral("%1 Rp %2\n").arg(norms.player.rank).arg(norms.plain.rp);
        for (const NormVerdict &verdict : norms.verdicts) {
            QStringList line { normCode(verdict.type), QString::number(int(verdict.made)),
                QString::number(verdict.searchCut), QString::number(int(verdict.next)),
                QString::number(verdict.nextRound), verdict.nextFinding.reason };
            for (const std::vector<int> *rounds : { &verdict.rounds, &verdict.leftOut, &verdict.notCounted }) {
                QStringList numbers;
                for (const int round : *rounds)
                    numbers << QString::number(round);
                line << numbers.join(u',');
            }
            for (const Finding &finding : verdict.findings)
                line << QString::number(int(finding.held)) + finding.reason;
            text += line.join(u'|') + u'\n';
        }
    }
    return text;
}

void TitleNormsTest::aReportAfterAChangeIsTheWholeReport_data()
{
    QTest::addColumn<int>("rank"); // whose first game changes
    QTest::addColumn<char>("result"); // to this, the opponent's answering it
    QTest::addColumn<int>("rating"); // the player's rating from then on; 0 keeps it
    QTest::addColumn<long long>("budget");
    QTest::addColumn<bool>("undone"); // the change made first, then undone
    // clang-format off
    QTest::newRow("nothing changed")        << 41 << '\0' << 0    << SearchBudget::WholeEvent << false;
    QTest::newRow("a result changed")       << 41 << '1'  << 0    << SearchBudget::WholeEvent << false;
    QTest::newRow("a result cleared")       << 1  << '?'  << 0    << SearchBudget::WholeEvent << false;
    QTest::newRow("an opponent's rating")   << 1  << '\0' << 2100 << SearchBudget::WholeEvent << false;
    // Searches cut by the budget: what a player takes moves what is left for those after. No. 41's
    // win searches longer: with 24 games, no. 52 is cut then and was not before; with 21, no. 74
    // is cut before the win is undone, and not after.
    QTest::newRow("less left for the others") << 41 << '1' << 0  << 24LL << false;
    QTest::newRow("more left for the others") << 41 << '1' << 0  << 21LL << true;
    QTest::newRow("cut, unchanged")           << 41 << '\0' << 0 << 10LL << false;
    // clang-format on
}

void TitleNormsTest::aReportAfterAChangeIsTheWholeReport()
{
    QFETCH(int, rank);
    QFETCH(char, result);
    QFETCH(int, rating);
    QFETCH(long long, budget);
    QFETCH(bool, undone);
    const TrfEvent fixture = fixtureEvent();
    TrfEvent changed = fixture;
    const auto playerOf = [&changed](int number) -> TrfPlayer & {
        return *std::find_if(changed.players.begin(), changed.players.end(),
            [number](const TrfPlayer &player) { return player.rank == number; });
    };
    if (result) {
        RoundEntry &entry = playerOf(rank).rounds.front();
        entry.result = result;
        playerOf(entry.opponent).rounds.front().result = RoundEntry::answerTo(result);
    }
    if (rating)
        playerOf(rank).rating = rating;
    const TrfEvent &before = undone ? changed : fixture;
    const TrfEvent &after = undone ? fixture : changed;
    NormsProgress progress;
    progress.budget = budget;
    const NormsReport first(before, progress);
    const NormsReport whole(after, progress);
    const NormsReport reused(after, progress, &first);
    QCOMPARE(allVerdicts(reused), allVerdicts(whole));
    if (result || rating)
        QVERIFY(allVerdicts(whole) != allVerdicts(first));
    // The rows on a budget show what they say: a search cut, and a player cut only on one side.
    const auto cut = [](const NormsReport &report) {
        QStringList ranks;
        for (int row = 0; row < report.size(); ++row) {
            for (const NormVerdict &verdict : report.norms(row).verdicts) {
                if (verdict.searchCut)
                    ranks << QString::number(report.norms(row).player.rank);
            }
        }
        return ranks;
    };
    if (budget < SearchBudget::WholeEvent) {
        QVERIFY(!cut(whole).isEmpty());
        if (result)
            QVERIFY(cut(whole) != cut(first));
    }
}

// What a made norm counts for a title: the base field's 6.5/9 is the least score giving Rp 2600
// on Ra 2434, so nine games; a win over the GM 2600 instead of the loss gives 7.5/9, a whole
// point above the least (6/9 gives p 0.67, dp 125, Rp 2559), ten games (1.4.1d); 1.7 caps what a
// norm counts at thirteen games, so an event of fifteen rounds changes neither.
void TitleNormsTest::whatANormCountsFor_data()
{
    QTest::addColumn<QString>("results");
    QTest::addColumn<int>("announced");
    QTest::addColumn<int>("countsAs");
    QTest::addColumn<QString>("reason");
    // clang-format off
    QTest::newRow("1.4.1d the least score")      << "0===11111" << 0  << 9  << "9 jogadas, mínimo 9";
    QTest::newRow("1.4.1d a whole point above")  << "1===11111" << 0  << 10 << "9 jogadas, mínimo 9; 1 ponto inteiro acima do exigido: a norma conta como 10 partidas (1.4.1d)";
    QTest::newRow("1.7 a cap: nine in 15 rounds") << "0===11111" << 15 << 9  << "9 jogadas, mínimo 9";
    QTest::newRow("1.7 a cap: a point above in 15") << "1===11111" << 15 << 10 << "9 jogadas, mínimo 9; 1 ponto inteiro acima do exigido: a norma conta como 10 partidas (1.4.1d)";
    // clang-format on
}

void TitleNormsTest::whatANormCountsFor()
{
    QFETCH(QString, results);
    QFETCH(int, announced);
    QFETCH(int, countsAs);
    QFETCH(QString, reason);
    TrfEvent event = builtEvent(results);
    event.announcedRounds = announced;
    const NormsReport report(event);
    const NormVerdict *verdict = report.norms(0).verdict(NormType::GM);
    QVERIFY(verdict);
    QCOMPARE(verdict->made, Holds::Yes);
    QCOMPARE(verdict->counts.countsAsGames, countsAs);
    QCOMPARE(verdict->findings[std::size_t(requirementIndex(QStringLiteral("games")))].reason, reason);
}

// norms_exempt.trf, a nine-round Swiss of 30 hosted by BRA (032) in which every player plays every
// round: 23 rated players from outside BRA (GER, FRA, ESP, ARG, POL, ITA, NED), eleven of them GM or
// IM. Uchoa (IM BRA 2450) meets Souza's field of norms.trf: six BRA opponents of nine, beyond 3/5
// (1.4.4), the rest as the base field (Rp 2600). 1.4.3d spares that: the norm.
//   nine titled: two of the eleven lose their titles; nineteen: four untitled foreigners miss two
//   rounds each; no host: 032 blank, the exemption cannot be judged; round robin: no exemption.
void TitleNormsTest::swissWithManyForeigners_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<Holds>("exemption");
    QTest::addColumn<Holds>("made");
    QTest::addColumn<Holds>("own");
    // clang-format off
    QTest::newRow("1.4.3d exempt")               << ""           << Holds::Yes     << Holds::Yes     << Holds::Yes;
    QTest::newRow("1.4.3d nine titled: not")     << "nineTitled" << Holds::No      << Holds::No      << Holds::No;
    QTest::newRow("1.4.3d nineteen: not")        << "nineteen"   << Holds::No      << Holds::No      << Holds::No;
    QTest::newRow("1.4.3d host not given")       << "noHost"     << Holds::Unknown << Holds::Unknown << Holds::Unknown;
    QTest::newRow("1.4.3d not in a round robin") << "roundRobin" << Holds::No      << Holds::No      << Holds::No;
    // clang-format on
}

void TitleNormsTest::swissWithManyForeigners()
{
    QFETCH(QString, change);
    QFETCH(Holds, exemption);
    QFETCH(Holds, made);
    QFETCH(Holds, own);
    TrfEvent event = fixtureEvent("norms_exempt.trf");
    QVERIFY(event.problems.empty());
    if (change == QLatin1String("nineTitled")) {
        event.players[10].title.clear();
        event.players[11].title.clear();
    } else if (change == QLatin1String("nineteen")) {
        for (const int rank : { 27, 28, 29, 30 })
            event.players[std::size_t(rank) - 1].rounds.resize(7);
    } else if (change == QLatin1String("noHost")) {
        event.federation.clear();
    } else if (change == QLatin1String("roundRobin")) {
        event.type = QStringLiteral("Round Robin");
    }
    const NormsReport report(event);
    const NormVerdict *verdict = report.norms(0).verdict(NormType::GM);
    QVERIFY(verdict);
    QCOMPARE(verdict->counts.foreignExemption, exemption);
    QCOMPARE(verdict->counts.ownFederation, 6);
    QCOMPARE(verdict->counts.rp, 2600);
    QCOMPARE(verdict->made, made);
    const Finding &ownFinding = verdict->findings[std::size_t(requirementIndex(QStringLiteral("own")))];
    QCOMPARE(ownFinding.held, own);
    QCOMPARE(ownFinding.reason.startsWith(QLatin1String("isento (1.4.3d): 23 jogadores")), exemption == Holds::Yes);
}

// 1.4.2c on the base field with its GM 2500 ESP an IM and its last opponent (round 9, rank 10) a GM
// 2500 POL who did not come: "1===1111+". The eight games hold two GMs only, so 1.4.1c's eight as
// nine does not give the norm; the ninth game counted as lost does: 6.5/9, Ra 22070/9 = 2452.2 ->
// 2452, p 0.72, dp 166, Rp 2618, three GMs of nine. Not when round 9 is not the last: announced as
// ten rounds.
void TitleNormsTest::lastRoundForfeit_data()
{
    QTest::addColumn<int>("announced");
    QTest::addColumn<Holds>("made");
    QTest::addColumn<int>("forfeitAsLoss");
    QTest::addColumn<QString>("failing");
    // clang-format off
    QTest::newRow("1.4.2c last round forfeit as a loss") << 0  << Holds::Yes << 9 << "";
    QTest::newRow("1.4.2c not the last round")           << 10 << Holds::No  << 0 << "games";
    // clang-format on
}

void TitleNormsTest::lastRoundForfeit()
{
    QFETCH(int, announced);
    QFETCH(Holds, made);
    QFETCH(int, forfeitAsLoss);
    QFETCH(QString, failing);
    TrfEvent event = builtEvent(QStringLiteral("1===1111+"));
    event.players[3].title = QStringLiteral("IM");
    TrfPlayer &absent = event.players[9];
    absent.title = QStringLiteral("GM");
    absent.federation = QStringLiteral("POL");
    absent.rating = 2500;
    absent.rounds.back() = RoundEntry { 1, 'b', '-' };
    event.announcedRounds = announced;
    const NormsReport report(event);
    const PlayerNorms &norms = report.norms(0);
    const NormVerdict *verdict = norms.verdict(NormType::GM);
    QVERIFY(verdict);
    QCOMPARE(verdict->made, made);
    QCOMPARE(verdict->counts.forfeitAsLoss, forfeitAsLoss);
    QCOMPARE(failingCode(*verdict), failing);
    if (forfeitAsLoss) {
        QCOMPARE(verdict->counts.games, 9);
        QCOMPARE(verdict->counts.ra, 2452);
        QCOMPARE(verdict->counts.rp, 2618);
        const GamePart part = NormsReport::gamePart(norms, *verdict, norms.player.games[8]);
        QVERIFY(part.inNorm.contains(QLatin1String("1.4.2c")));
        QCOMPARE(part.countsAs, 2500);
    }
}

void TitleNormsTest::commandLineTable()
{
    const QStringList lines = NormsReport(fixtureEvent()).tabSeparated().split(u'\n');
    QCOMPARE(lines.first(), QStringLiteral("Nº\tNome\tPartidas\tPts\tRa\tRp\tNorma\tFalta"));
    // clang-format off
    for (const QString &expected : {
             QStringLiteral("1\tSilva, André\t9\t6.5\t2434\t2600\tGM sim\t"),
             QStringLiteral("11\tSouza, Bernardo\t9\t6.5\t2434\t2600\tGM\tPrópria federação: 6 de 9 adversários da federação do jogador, máximo 3/5"),
             QStringLiteral("64\tRocha, Gabriela\t9\t6.5\t2434\t2600\tWIM sim\t"),
             QStringLiteral("74\tPinto, Heitor\t9\t6.5\t2434\t2600\tIM sim\t") })
        QVERIFY2(lines.contains(expected), qPrintable(expected));
    // clang-format on
    // Every row is a player and a norm type above the player's title: no GM row for a GM, no
    // WGM or WIM row for a man.
    for (const QString &line : lines.mid(1)) {
        if (line.isEmpty())
            continue;
        const QStringList cells = line.split(u'\t');
        QCOMPARE(cells.size(), 8);
        QVERIFY2(!(cells.at(1) == QLatin1String("Silva, André") && cells.at(6).startsWith(QLatin1String("IM"))),
            qPrintable(line));
        QVERIFY2(!(cells.at(1) == QLatin1String("Silva, André") && cells.at(6).startsWith(QLatin1String("W"))),
            qPrintable(line));
    }
}

// The command line's Falta for the rules above, from the same fixtures: a norm of eight games and
// a bye (1.4.1c), a game a round robin does not count (1.4.2b), the exemption (1.4.3d), and a
// norm that depends on the pairing, in a file that names neither its system nor its rounds
// (1.4.1e): a Swiss by its pairings.
void TitleNormsTest::commandLineNamesTheNewRules_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<bool>("announced");
    QTest::addColumn<QString>("line");
    // clang-format off
    QTest::newRow("1.4.1c") << "norms_bye.trf"    << true  << "1\tPrado, Alice\t8\t6.0\t2446\t2639\tGM sim\t";
    QTest::newRow("1.4.2b") << "norms_rr.trf"     << true  << "1\tTavares, Ivo\t8\t6.0\t2446\t2639\tGM\tPartidas: 8 jogadas, mínimo 9 (não contam: 1 contra adversário sem rating e sem pontos (1.4.2b))";
    QTest::newRow("1.4.3d") << "norms_exempt.trf" << true  << "1\tUchoa, Lia\t9\t6.5\t2434\t2600\tGM sim\t";
    QTest::newRow("1.4.1e") << "norms.trf"        << false << "52\tNunes, Fábio\t9\t6.5\t2434\t2600\tGM sim\t";
    // clang-format on
}

void TitleNormsTest::commandLineNamesTheNewRules()
{
    QFETCH(QString, fixture);
    QFETCH(bool, announced);
    QFETCH(QString, line);
    TrfEvent event = fixtureEvent(qPrintable(fixture));
    if (!announced)
        event.announcedRounds = 0;
    const QStringList lines = NormsReport(event).tabSeparated().split(u'\n');
    QVERIFY2(lines.contains(line), qPrintable(line));
}

void TitleNormsTest::normReportPdf()
{
    const NormsReport report(fixtureEvent());
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("norma.pdf"));
    QCOMPARE(writeNormPdf(report, rowOf(report, 41), NormType::GM, path, QStringLiteral("teste")), QString());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QVERIFY(bytes.startsWith("%PDF-"));
    QCOMPARE(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r") + bytes.count("/Type /Page "), 1);
    // A folder that does not exist: the reason comes back, and nothing is left behind.
    const QString nowhere = folder.filePath(QStringLiteral("nada/norma.pdf"));
    QVERIFY(!writeNormPdf(report, rowOf(report, 41), NormType::GM, nowhere, QStringLiteral("teste")).isEmpty());
    QVERIFY(!QFile::exists(nowhere));
}

// What a norm certificate's supporting report carries, and "provisional" while rounds are to
// play: norms.trf finished (Silva, 1: GM made; his round-1 opponent 2 with FIDE ID 9000002) and
// norms_running.trf with its last round paired.
void TitleNormsTest::normReportCarriesTheCertificatesFacts()
{
    TrfEvent withDeputies = fixtureEvent();
    withDeputies.deputyArbiters = QStringList { QStringLiteral("FA Lima, Rui"), QStringLiteral("Dias, Ana") };
    const NormsReport finished(withDeputies);
    const NormReportText text = normReportText(finished, rowOf(finished, 1), NormType::GM);
    QVERIFY(!text.provisional);
    const QString event = text.event.join(u'\n');
    QVERIFY2(!event.contains(QStringLiteral("PROVISÓRIO")), qPrintable(event));
    QVERIFY2(event.contains(QStringLiteral("Árbitro principal: IA Moreira, Joana")), qPrintable(event));
    QVERIFY2(event.contains(QStringLiteral("Árbitros adjuntos: FA Lima, Rui; Dias, Ana")), qPrintable(event));
    QVERIFY2(event.contains(QStringLiteral("Sistema de emparceiramento: suíço")), qPrintable(event));
    QVERIFY2(event.contains(QStringLiteral("Jogadores: 83   Rodadas: 11")), qPrintable(event));
    QVERIFY2(event.contains(QStringLiteral("Ritmo de jogo: ")), qPrintable(event));
    QVERIFY2(
        text.player.contains(QStringLiteral("nascimento 1990/01/01")) && text.player.contains(QStringLiteral("sexo m")),
        qPrintable(text.player));
    QCOMPARE(text.gameHeader.size(), 11);
    QCOMPARE(text.games.front().at(2), QStringLiteral("brancas"));
    QCOMPARE(text.games.front().at(4), QStringLiteral("9000002"));
    QVERIFY2(text.figures.join(u'\n').contains(QStringLiteral("Adversários titulados: ")),
        qPrintable(text.figures.join(u'\n')));
    QCOMPARE(text.signatures.size(), 2);
    QVERIFY(text.signatures.at(0).startsWith(QStringLiteral("Árbitro principal: ___")));
    QVERIFY(text.signatures.at(1).startsWith(QStringLiteral("Oficial de rating da federação: ___")));

    TrfReading reading = readTrfFile(QStringLiteral(ZUL_FIXTURES "/norms_running.trf"));
    const NormsReport running(std::get<TrfEvent>(reading));
    const NormReportText provisional = normReportText(running, 0, NormType::GM);
    QVERIFY(provisional.provisional);
    QVERIFY(provisional.event.front().startsWith(QStringLiteral("PROVISÓRIO")));
}

// B.01 0.31: WGM and WIM are women's titles, and 1.4 their norms are for women. norms_sex.trf:
// Alves (1), rated 2200, 6.5 of 9 against opponents 180 points below norms.trf's, Rp 2420 over Ra
// 2254: WGM and WIM norms by the figures, GM and IM not. Column 10 is left blank in the file, and
// written over for the other rows: 'w' as the layout writes a woman, 'f' as some programs do.
void TitleNormsTest::womensNormsNeedTheSex_data()
{
    QTest::addColumn<QString>("sex");
    QTest::addColumn<Holds>("made");
    QTest::addColumn<QString>("missing"); // the command line's Falta for WGM; empty when made
    // clang-format off
    QTest::newRow("blank, as in the file") << ""  << Holds::Unknown << "não se pode julgar: sexo não informado no arquivo";
    QTest::newRow("blanks")                << "  " << Holds::Unknown << "não se pode julgar: sexo não informado no arquivo";
    QTest::newRow("neither m, w nor f")    << "x" << Holds::Unknown << "não se pode julgar: sexo não informado no arquivo (\"x\" não é m, w nem f)";
    QTest::newRow("w, the layout's")       << "w" << Holds::Yes     << "";
    QTest::newRow("f, read as w")          << "f" << Holds::Yes     << "";
    QTest::newRow("F in upper case")       << "F" << Holds::Yes     << "";
    // clang-format on
}

void TitleNormsTest::womensNormsNeedTheSex()
{
    QFETCH(QString, sex);
    QFETCH(Holds, made);
    QFETCH(QString, missing);
    TrfEvent event = fixtureEvent("norms_sex.trf");
    QCOMPARE(event.players.front().sex.trimmed(), QString());
    event.players.front().sex = sex;
    const NormsReport report(event);
    const PlayerNorms &alves = report.norms(rowOf(report, 1));
    for (const NormType type : { NormType::WGM, NormType::WIM }) {
        const NormVerdict *verdict = alves.verdict(type);
        QVERIFY2(verdict, qPrintable(normCode(type)));
        // Made or not, the figures are those of a norm: only the sex decides.
        QVERIFY(verdict->firstFailing() < 0);
        QCOMPARE(verdict->made, made);
        QCOMPARE(verdict->eligible.held, made == Holds::Yes ? Holds::Yes : Holds::Unknown);
        QCOMPARE(NormsReport::missing(*verdict), missing);
        // The report's requirement rows say the same as the window's.
        const NormReportText pdf = normReportText(report, rowOf(report, 1), type);
        QCOMPARE(pdf.requirements.front().at(2),
            made == Holds::Yes ? QStringLiteral("cumprido") : QStringLiteral("não se pode julgar"));
        QCOMPARE(pdf.requirements.front().at(3), verdict->eligible.reason);
        QVERIFY2(pdf.title.endsWith(QStringLiteral("não alcançada")) == (made != Holds::Yes), qPrintable(pdf.title));
        QVERIFY2(pdf.player.contains(sex.trimmed().isEmpty() ? QStringLiteral("sexo não informado no arquivo")
                                                             : QStringLiteral("sexo ") + sex),
            qPrintable(pdf.player));
    }
    QCOMPARE(alves.verdict(NormType::GM)->made, Holds::No);
    QCOMPARE(alves.verdict(NormType::IM)->made, Holds::No);
    const QString wgm = QStringLiteral("1\tAlves, Beatriz\t9\t6.5\t2254\t2420\t")
        + (made == Holds::Yes ? QStringLiteral("WGM sim\t") : QStringLiteral("WGM\t") + missing);
    const QStringList lines = report.tabSeparated().split(u'\n');
    QVERIFY2(lines.contains(wgm), qPrintable(lines.join(u'\n')));
}

// B.01 1.4.1a: a norm needs at least nine games, so an event of seven rounds gives none, however
// the player scored. norms_seven.trf: Barros (1), an IM, 4.5 of 7 against GMs and IMs, Rp 2646
// above the GM norm's 2600; each norm says the event is too short, finished or with its last round
// still to play (where no result can make up the games), in the command line and the report.
void TitleNormsTest::anEventOfFewerThanNineRounds_data()
{
    QTest::addColumn<bool>("lastToPlay");
    QTest::addColumn<int>("rank");
    QTest::addColumn<QString>("line");
    // clang-format off
    QTest::newRow("finished, Barros")     << false << 1 << "1\tBarros, Otávio\t7\t4.5\t2544\t2646\tGM\tPartidas: mínimo de 9 partidas; o torneio tem 7 rodadas";
    QTest::newRow("finished, one game")   << false << 5 << "5\tDumas, Bruno\t1\t0.5\t2500\t2500\tGM\tPartidas: mínimo de 9 partidas; o torneio tem 7 rodadas";
    QTest::newRow("round 7 still to play") << true << 1 << "1\tBarros, Otávio\t6\t3.5\t2560\t2617\tGM\tPartidas: mínimo de 9 partidas; o torneio tem 7 rodadas";
    // clang-format on
}

void TitleNormsTest::anEventOfFewerThanNineRounds()
{
    QFETCH(bool, lastToPlay);
    QFETCH(int, rank);
    QFETCH(QString, line);
    TrfEvent event = fixtureEvent("norms_seven.trf");
    QCOMPARE(event.announcedRounds, 7);
    if (lastToPlay) {
        for (TrfPlayer &player : event.players) {
            if (player.rounds.size() == 7 && player.rounds.back().opponent)
                player.rounds.back().result = '?';
        }
    }
    const NormsReport report(event);
    const PlayerNorms &norms = report.norms(rowOf(report, rank));
    QVERIFY(!norms.verdicts.empty());
    const std::size_t games = 0; // the first requirement: the games
    QCOMPARE(QLatin1String(normRequirements()[games].code), QLatin1String("games"));
    for (const NormVerdict &verdict : norms.verdicts) {
        QCOMPARE(verdict.made, Holds::No);
        QCOMPARE(verdict.firstFailing(), int(games));
        QCOMPARE(verdict.findings[games].reason, QStringLiteral("mínimo de 9 partidas; o torneio tem 7 rodadas"));
        QCOMPARE(verdict.next, NormVerdict::Need::None);
        const NormReportText pdf = normReportText(report, rowOf(report, rank), verdict.type);
        QCOMPARE(pdf.requirements.at(games + 1).at(3), QStringLiteral("mínimo de 9 partidas; o torneio tem 7 rodadas"));
    }
    const QStringList lines = report.tabSeparated().split(u'\n');
    QVERIFY2(lines.contains(line), qPrintable(lines.join(u'\n')));
}

void TitleNormsTest::countedTexts_inEitherLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("expected"); // a part of the reason
    // Points may be halves: one point is a text of its own, whatever the games.
    // clang-format off
    QTest::newRow("a bye, Portuguese")           << "pt" << "games"   << "byes"    << 1 << "(não contam: 1 bye)";
    QTest::newRow("two byes, Portuguese")        << "pt" << "games"   << "byes"    << 2 << "(não contam: 2 byes)";
    QTest::newRow("a bye, English")              << "en" << "games"   << "byes"    << 1 << "(not counted: 1 bye)";
    QTest::newRow("two byes, English")           << "en" << "games"   << "byes"    << 2 << "(not counted: 2 byes)";
    QTest::newRow("a round, Portuguese")         << "pt" << "games"   << "rounds"  << 1 << "mínimo de 9 partidas; o torneio tem 1 rodada";
    QTest::newRow("seven rounds, Portuguese")    << "pt" << "games"   << "rounds"  << 7 << "mínimo de 9 partidas; o torneio tem 7 rodadas";
    QTest::newRow("a round, English")            << "en" << "games"   << "rounds"  << 1 << "at least 9 games; the event has 1 round";
    QTest::newRow("seven rounds, English")       << "en" << "games"   << "rounds"  << 7 << "at least 9 games; the event has 7 rounds";
    QTest::newRow("a point in one, Portuguese")  << "pt" << "score"   << "halves1" << 2 << "1 ponto em 1 partida, mínimo 35%";
    QTest::newRow("3 points in 9, Portuguese")   << "pt" << "score"   << "halves"  << 6 << "3 pontos em 9 partidas, mínimo 35%";
    QTest::newRow("a point in 9, Portuguese")    << "pt" << "score"   << "halves"  << 2 << "1 ponto em 9 partidas, mínimo 35%";
    QTest::newRow("a point in one, English")     << "en" << "score"   << "halves1" << 2 << "1 point in 1 game, at least 35%";
    QTest::newRow("3 points in 9, English")      << "en" << "score"   << "halves"  << 6 << "3 points in 9 games, at least 35%";
    QTest::newRow("a point in 9, English")       << "en" << "score"   << "halves"  << 2 << "1 point in 9 games, at least 35%";
    QTest::newRow("a foreign one, Portuguese")   << "pt" << "foreign" << "foreign" << 1 << "1 federação além da do jogador, mínimo 2";
    QTest::newRow("two foreign, Portuguese")     << "pt" << "foreign" << "foreign" << 2 << "2 federações além da do jogador, mínimo 2";
    QTest::newRow("a foreign one, English")      << "en" << "foreign" << "foreign" << 1 << "1 federation besides the player's, at least 2";
    QTest::newRow("two foreign, English")        << "en" << "foreign" << "foreign" << 2 << "2 federations besides the player's, at least 2";
    QTest::newRow("a blank, Portuguese")         << "pt" << "foreign" << "missing" << 1 << "; 1 adversário sem federação no arquivo";
    QTest::newRow("two blanks, Portuguese")      << "pt" << "foreign" << "missing" << 2 << "; 2 adversários sem federação no arquivo";
    QTest::newRow("a blank, English")            << "en" << "foreign" << "missing" << 1 << "; 1 opponent without a federation in the file";
    QTest::newRow("two blanks, English")         << "en" << "foreign" << "missing" << 2 << "; 2 opponents without a federation in the file";
    QTest::newRow("an unrated one, Portuguese")  << "pt" << "average" << "unrated" << 1 << "; 1 adversário sem rating conta ";
    QTest::newRow("two unrated, Portuguese")     << "pt" << "average" << "unrated" << 2 << "; 2 adversários sem rating contam ";
    QTest::newRow("an unrated one, English")     << "en" << "average" << "unrated" << 1 << "; 1 unrated opponent counts ";
    QTest::newRow("two unrated, English")        << "en" << "average" << "unrated" << 2 << "; 2 unrated opponents count ";
    QTest::newRow("a round to play, Portuguese") << "pt" << "pairing" << "toPlay"  << 1 << "e falta 1 por jogar";
    QTest::newRow("two to play, Portuguese")     << "pt" << "pairing" << "toPlay"  << 2 << "e faltam 2 por jogar";
    // clang-format on
}

// A count says "1 bye" and "2 byes", never "1 bye(s)" or "1 pontos", in either language.
void TitleNormsTest::countedTexts_inEitherLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, code);
    QFETCH(QString, field);
    QFETCH(int, value);
    QFETCH(QString, expected);
    std::unique_ptr<QTranslator> english;
    if (language == QLatin1String("en"))
        english = installedCatalogue(language);
    NormCounts counts = baseCounts();
    if (field == QLatin1String("byes"))
        counts.byes = value;
    else if (field == QLatin1String("rounds"))
        counts.eventRounds = value, counts.games = value;
    else if (field == QLatin1String("halves1"))
        counts.pointsHalves = value, counts.games = 1;
    else if (field == QLatin1String("halves"))
        counts.pointsHalves = value;
    else if (field == QLatin1String("foreign"))
        counts.foreignFederations = value;
    else if (field == QLatin1String("missing"))
        counts.federationMissing = value;
    else if (field == QLatin1String("unrated"))
        counts.unrated = value;
    else if (field == QLatin1String("toPlay"))
        counts.pairing = Pairing::RoundRobin, counts.roundsToPlay = value;
    const Finding finding = judge(normRequirements()[std::size_t(requirementIndex(code))], counts);
    // Whole words: "1 rodada" is no part of "1 rodadas".
    const qsizetype at = finding.reason.indexOf(expected);
    const qsizetype end = at + expected.size();
    QVERIFY2(
        at >= 0 && (end == finding.reason.size() || !finding.reason.at(end).isLetter()), qPrintable(finding.reason));
}

QTEST_MAIN(TitleNormsTest)
#include "tst_titlenorms.moc"

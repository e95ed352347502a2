// The event run on its file: the Berger tables against FIDE's published ones (C.05 Annex 1), the
// pairing numbers in the initial order (C.04.2), a Swiss event paired, undone, played and reopened,
// late entries, withdrawals and requested byes as the file keeps them, a round robin played through,
// with its free rounds, absences and withdrawals as the standings and the rating report read them,
// a file the program did not write, and a result that survives the program killed after it.

#include "bergertables.h"
#include "runningevent.h"
#include "standingsbasis.h"
#include "tournamentreport.h"
#include "trfpoints.h"
#include "trfreader.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <map>
#include <set>
#include <sys/types.h>
#include <unistd.h>

using namespace zul::tournament;

Q_DECLARE_METATYPE(zul::tournament::PairingSystem)
Q_DECLARE_METATYPE(zul::tournament::RateKind)

namespace {

QString boardsText(const zul::pairing::RoundPairing &pairing)
{
    QStringList boards;
    for (const zul::pairing::Board &board : pairing.boards)
        boards << QStringLiteral("%1-%2").arg(board.white).arg(board.black);
    if (pairing.bye != 0)
        boards << QStringLiteral("bye %1").arg(pairing.bye);
    return boards.join(u' ');
}

QString boardsText(const std::vector<BoardResult> &boards)
{
    QStringList texts;
    for (const BoardResult &board : boards)
        texts << QStringLiteral("%1-%2:%3").arg(board.white).arg(board.black).arg(QLatin1Char(board.result));
    return texts.join(u' ');
}

PlayerEntry entry(const char *name, int rating, const char *title = "")
{
    PlayerEntry player;
    player.name = QString::fromUtf8(name);
    player.rating = rating;
    player.title = QLatin1String(title);
    player.federation = QStringLiteral("BRA");
    return player;
}

RunningEvent opened(const QString &path)
{
    std::variant<RunningEvent, QString> reading = RunningEvent::open(path);
    if (const QString *why = std::get_if<QString>(&reading))
        qFatal("the event did not open: %s", qPrintable(*why));
    return std::get<RunningEvent>(std::move(reading));
}

RunningEvent created(const QString &path, PairingSystem system, int rounds, RateKind rate = RateKind::Standard)
{
    EventSetup setup;
    setup.name = QStringLiteral("Aberto de Verão");
    setup.city = QStringLiteral("Porto Alegre");
    setup.federation = QStringLiteral("BRA");
    setup.startDate = QStringLiteral("2027/01/10");
    setup.endDate = QStringLiteral("2027/01/12");
    setup.chiefArbiter = QStringLiteral("Souza, Ana");
    setup.timeControl = QStringLiteral("90'+30\"");
    setup.rounds = rounds;
    setup.system = system;
    setup.rate = rate;
    std::variant<RunningEvent, QString> made = RunningEvent::create(setup, path);
    if (const QString *why = std::get_if<QString>(&made))
        qFatal("the event was not created: %s", qPrintable(*why));
    return std::get<RunningEvent>(std::move(made));
}

QStringList fileLines(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("no file %s", qPrintable(path));
    return QString::fromUtf8(file.readAll()).split(QStringLiteral("\r\n"));
}

QStringList namesInOrder(const RunningEvent &event)
{
    QStringList names;
    for (const TrfPlayer &player : event.event().players)
        names << QStringLiteral("%1 %2").arg(player.rank).arg(player.name);
    return names;
}

} // namespace

class RunningEventTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void bergerTablesAsPublished_data();
    void bergerTablesAsPublished();
    void bergerTablesMeetEveryoneOnce_data();
    void bergerTablesMeetEveryoneOnce();
    void pairingNumbersInTheInitialOrder_data();
    void pairingNumbersInTheInitialOrder();
    void aSwissEventPairedUndonePlayedAndReopened();
    void lateEntryWithdrawalAndRequestedBye();
    void byesAskedForRoundsAhead();
    void aNewEventWithoutPlayersReopens_data();
    void aNewEventWithoutPlayersReopens();
    void aForbiddenPairIsNeverPaired();
    void aRoundRobinPlayedThrough();
    void aRoundRobinKeepsItsTableWhenAPlayerWithdraws();
    void aRoundRobinsFreeRoundsAbsencesAndWithdrawals_data();
    void aRoundRobinsFreeRoundsAbsencesAndWithdrawals();
    void aFileTheProgramDidNotWrite();
    void aResultSurvivesAKill();

private:
    QTemporaryDir folder;
};

void RunningEventTest::bergerTablesAsPublished_data()
{
    QTest::addColumn<int>("players");
    QTest::addColumn<bool>("twice");
    QTest::addColumn<int>("round");
    QTest::addColumn<QString>("boards");
    // The tables of C.05 Annex 1; an odd count plays the next even table, its last number the bye.
    // clang-format off
    QTest::newRow("4, round 1")   << 4 << false << 1 << "1-4 2-3";
    QTest::newRow("4, round 2")   << 4 << false << 2 << "4-3 1-2";
    QTest::newRow("4, round 3")   << 4 << false << 3 << "2-4 3-1";
    QTest::newRow("6, round 2")   << 6 << false << 2 << "6-4 5-3 1-2";
    QTest::newRow("6, round 5")   << 6 << false << 5 << "3-6 4-2 5-1";
    QTest::newRow("5, round 1")   << 5 << false << 1 << "2-5 3-4 bye 1";
    QTest::newRow("5, round 4")   << 5 << false << 4 << "1-4 2-3 bye 5";
    QTest::newRow("10, round 1")  << 10 << false << 1 << "1-10 2-9 3-8 4-7 5-6";
    QTest::newRow("10, round 6")  << 10 << false << 6 << "10-8 9-7 1-6 2-5 3-4";
    QTest::newRow("10, round 9")  << 10 << false << 9 << "5-10 6-4 7-3 8-2 9-1";
    QTest::newRow("12, round 7")  << 12 << false << 7 << "4-12 5-3 6-2 7-1 8-11 9-10";
    QTest::newRow("14, round 2")  << 14 << false << 2 << "14-8 9-7 10-6 11-5 12-4 13-3 1-2";
    // Double: the first cycle's last two rounds exchanged, the second cycle's colours reversed.
    QTest::newRow("4 twice, round 2") << 4 << true << 2 << "2-4 3-1";
    QTest::newRow("4 twice, round 3") << 4 << true << 3 << "4-3 1-2";
    QTest::newRow("4 twice, round 4") << 4 << true << 4 << "4-1 3-2";
    QTest::newRow("4 twice, round 6") << 4 << true << 6 << "4-2 1-3";
    QTest::newRow("past the table")   << 4 << false << 4 << "";
    // clang-format on
}

void RunningEventTest::bergerTablesAsPublished()
{
    QFETCH(int, players);
    QFETCH(bool, twice);
    QFETCH(int, round);
    QFETCH(QString, boards);
    QCOMPARE(boardsText(bergerRound(players, round, twice)), boards);
}

void RunningEventTest::bergerTablesMeetEveryoneOnce_data()
{
    QTest::addColumn<int>("players");
    QTest::addColumn<bool>("twice");
    for (int players = 2; players <= 16; ++players) {
        QTest::addRow("%d once", players) << players << false;
        QTest::addRow("%d twice", players) << players << true;
    }
}

void RunningEventTest::bergerTablesMeetEveryoneOnce()
{
    QFETCH(int, players);
    QFETCH(bool, twice);
    const int rounds = bergerRounds(players, twice);
    QCOMPARE(rounds, (players + players % 2 - 1) * (twice ? 2 : 1));
    std::map<std::pair<int, int>, QString> met; // lower first: the colours of each meeting
    std::map<int, QString> colours;
    for (int round = 1; round <= rounds; ++round) {
        const zul::pairing::RoundPairing table = bergerRound(players, round, twice);
        std::set<int> seated;
        for (const zul::pairing::Board &board : table.boards) {
            QVERIFY(seated.insert(board.white).second && seated.insert(board.black).second);
            const bool lowerWhite = board.white < board.black;
            met[{ std::min(board.white, board.black), std::max(board.white, board.black) }] += lowerWhite ? u'w' : u'b';
            colours[board.white] += u'w';
            colours[board.black] += u'b';
        }
        if (table.bye != 0)
            QVERIFY(seated.insert(table.bye).second);
        QCOMPARE(int(seated.size()), players);
    }
    QCOMPARE(int(met.size()), players * (players - 1) / 2);
    for (const auto &[pair, meetings] : met) {
        QCOMPARE(meetings.size(), twice ? 2 : 1);
        if (twice)
            QVERIFY2(meetings[0] != meetings[1], qPrintable(QStringLiteral("%1-%2").arg(pair.first).arg(pair.second)));
    }
    // The exchange of the first cycle's last two rounds keeps anyone from three of a colour running.
    if (twice) {
        for (const auto &[rank, played] : colours) {
            QVERIFY2(!played.contains(QStringLiteral("www")) && !played.contains(QStringLiteral("bbb")),
                qPrintable(QStringLiteral("nº %1: %2").arg(rank).arg(played)));
        }
    }
}

void RunningEventTest::pairingNumbersInTheInitialOrder_data()
{
    QTest::addColumn<QStringList>("entered"); // "name|rating|title", in the order typed
    QTest::addColumn<QStringList>("numbered");
    // C.04.2: the rating first, then the title (GM IM WGM FM WIM CM WFM WCM none), then the name.
    // clang-format off
    QTest::newRow("by rating")
        << QStringList { "Costa|1800|", "Alves|2100|", "Bento|1950|" }
        << QStringList { "1 Alves", "2 Bento", "3 Costa" };
    QTest::newRow("equal rating: by title")
        << QStringList { "Dias|2300|FM", "Eloi|2300|", "Faria|2300|WGM", "Gomes|2300|IM", "Hora|2300|CM" }
        << QStringList { "1 Gomes", "2 Faria", "3 Dias", "4 Hora", "5 Eloi" };
    QTest::newRow("title as the short form")
        << QStringList { "Lima|2000|wm", "Mota|2000|f", "Nery|2000|g" }
        << QStringList { "1 Nery", "2 Mota", "3 Lima" };
    QTest::newRow("equal rating and title: by name")
        << QStringList { "Souza|0|", "Rocha|0|", "pinto|0|", "Ramos|1500|" }
        << QStringList { "1 Ramos", "2 pinto", "3 Rocha", "4 Souza" };
    // clang-format on
}

void RunningEventTest::pairingNumbersInTheInitialOrder()
{
    QFETCH(QStringList, entered);
    QFETCH(QStringList, numbered);
    const QString path = folder.filePath(QStringLiteral("order.trf"));
    RunningEvent event = created(path, PairingSystem::Swiss, 5);
    for (const QString &typed : entered) {
        const QStringList parts = typed.split(u'|');
        QCOMPARE(
            event.addPlayer(entry(parts[0].toUtf8().constData(), parts[1].toInt(), parts[2].toLatin1())), QString());
    }
    QCOMPARE(namesInOrder(event), numbered);
    QCOMPARE(namesInOrder(opened(path)), numbered);
    // An edit before the first pairing renumbers: the last one's rating raised to the top.
    const int last = int(numbered.size());
    QCOMPARE(event.editPlayer(last, entry("Zeca", 2900)), QString());
    QCOMPARE(namesInOrder(event).first(), QStringLiteral("1 Zeca"));
}

void RunningEventTest::aSwissEventPairedUndonePlayedAndReopened()
{
    const QString path = folder.filePath(QStringLiteral("swiss.trf"));
    RunningEvent event = created(path, PairingSystem::Swiss, 3);
    for (const auto &[name, rating] :
        std::vector<std::pair<const char *, int>> { { "Alves, Bia", 2200 }, { "Bento, Caio", 2100 },
            { "Costa, Davi", 2000 }, { "Dias, Eva", 1900 }, { "Eloi, Fabio", 1800 }, { "Faria, Gil", 1700 } })
        QCOMPARE(event.addPlayer(entry(name, rating)), QString());
    QVERIFY(!event.canUndoPairing());
    QVERIFY(event.canPair());

    // Round 1 (C.04.3): the top half against the bottom half, number 1 white, colours alternating.
    QCOMPARE(event.pairNext(), QString());
    QCOMPARE(event.pairedRounds(), 1);
    QCOMPARE(boardsText(event.boards(1)), QStringLiteral("1-4:? 5-2:? 3-6:?"));
    QVERIFY(!event.canPair());
    QVERIFY(event.canUndoPairing());
    QCOMPARE(event.undoPairing(), QString());
    QCOMPARE(event.pairedRounds(), 0);
    QCOMPARE(boardsText(opened(path).boards(1)), QString());
    QCOMPARE(event.pairNext(), QString());

    // A board paired and not played reads back as such; results both ways, a change, a forfeit.
    QCOMPARE(boardsText(opened(path).boards(1)), QStringLiteral("1-4:? 5-2:? 3-6:?"));
    QCOMPARE(event.setResult(1, 1, '1'), QString());
    QVERIFY(!event.canUndoPairing());
    QVERIFY(!event.undoPairing().isEmpty());
    QCOMPARE(event.setResult(1, 5, '='), QString());
    QCOMPARE(event.setResult(1, 3, '0'), QString());
    QCOMPARE(event.setResult(1, 3, '+'), QString());
    QVERIFY(!event.setResult(1, 2, '1').isEmpty()); // number 2 has black
    QVERIFY(!event.setResult(1, 1, 'x').isEmpty());
    QVERIFY(event.canPair());
    const RunningEvent back = opened(path);
    QVERIFY(back.ownFile());
    QVERIFY(back.event().problems.empty());
    QCOMPARE(boardsText(back.boards(1)), QStringLiteral("1-4:1 5-2:= 3-6:+"));
    QCOMPARE(back.event().players[5].rounds[0].result, '-');
    QCOMPARE(back.event().name, QStringLiteral("Aberto de Verão"));
    QCOMPARE(back.event().announcedRounds, 3);
    QCOMPARE(back.system(), PairingSystem::Swiss);

    // Two more rounds, each paired on the file as reopened.
    RunningEvent again = opened(path);
    for (int round = 2; round <= 3; ++round) {
        QCOMPARE(again.pairNext(), QString());
        for (const BoardResult &board : again.boards(round))
            QCOMPARE(again.setResult(round, board.white, '='), QString());
        again = opened(path);
    }
    QCOMPARE(again.pairedRounds(), 3);
    QVERIFY(!again.canPair());
    QVERIFY(!std::get<QString>(again.nextPairing()).isEmpty());
    std::set<std::pair<int, int>> met;
    for (int round = 1; round <= 3; ++round) {
        QCOMPARE(int(again.boards(round).size()), 3);
        for (const BoardResult &board : again.boards(round))
            QVERIFY(met.insert({ std::min(board.white, board.black), std::max(board.white, board.black) }).second);
    }
    // Points as the rounds give them: number 1 won and drew twice.
    QCOMPARE(again.event().players[0].points, QStringLiteral("2.0"));
}

void RunningEventTest::lateEntryWithdrawalAndRequestedBye()
{
    const QString path = folder.filePath(QStringLiteral("late.trf"));
    RunningEvent event = created(path, PairingSystem::Swiss, 4);
    for (int at = 0; at < 6; ++at)
        QCOMPARE(event.addPlayer(entry(QByteArray("Player ").append(char('A' + at)).constData(), 2000 - at * 10)),
            QString());
    QCOMPARE(event.pairNext(), QString());
    for (const BoardResult &board : event.boards(1))
        QCOMPARE(event.setResult(1, board.white, '1'), QString());

    // A late entry keeps the next number and was absent from round 1; numbers stay as paired.
    QCOMPARE(event.addPlayer(entry("Zago, Ivo", 2500)), QString());
    QCOMPARE(event.event().players.back().rank, 7);
    QCOMPARE(event.event().players.back().rounds.size(), std::size_t(1));
    QCOMPARE(event.event().players.back().rounds[0].result, 'Z');
    // Number 2 asks for a half-point bye in round 2, number 3 withdraws.
    QCOMPARE(event.requestBye(2, 'H'), QString());
    QCOMPARE(event.withdraw(3), QString());
    QVERIFY(event.withdrawn(3));
    QVERIFY(!event.requestBye(3, 'H').isEmpty());
    QVERIFY(!event.requestBye(2, 'x').isEmpty());

    RunningEvent back = opened(path);
    QVERIFY(back.withdrawn(3));
    QCOMPARE(back.pairNext(), QString());
    const std::vector<BoardResult> boards = back.boards(2);
    QCOMPARE(int(boards.size()), 2); // 1, 4, 5, 6, 7 at boards but one: the bye
    for (const BoardResult &board : boards) {
        for (const int rank : { board.white, board.black })
            QVERIFY(rank != 2 && rank != 3);
    }
    const auto unpaired = back.unpaired(2);
    QCOMPARE(int(unpaired.size()), 3);
    std::map<int, char> why(unpaired.begin(), unpaired.end());
    QCOMPARE(why[2], 'H');
    QCOMPARE(why[3], 'Z');
    // The pairing's bye goes to the lowest score group (C.04.3 C.5): 4, 6 and 7 lost or were absent.
    int bye = 0;
    for (const auto &[rank, result] : why) {
        if (result == 'U')
            bye = rank;
    }
    QVERIFY2(bye == 4 || bye == 6 || bye == 7, qPrintable(QString::number(bye)));
    // Withdrawn stays withdrawn in the rounds after.
    for (const BoardResult &board : boards)
        QCOMPARE(back.setResult(2, board.white, '0'), QString());
    QCOMPARE(back.pairNext(), QString());
    for (const BoardResult &board : back.boards(3))
        QVERIFY(board.white != 3 && board.black != 3);
    // Undo keeps the absences written before the pairing.
    QCOMPARE(back.undoPairing(), QString());
    QVERIFY(back.withdrawn(3));
    QCOMPARE(opened(path).pairedRounds(), 2);
}

void RunningEventTest::byesAskedForRoundsAhead()
{
    const QString path = folder.filePath(QStringLiteral("ahead.trf"));
    RunningEvent event = created(path, PairingSystem::Swiss, 4);
    for (int at = 1; at < 6; ++at)
        QCOMPARE(event.addPlayer(entry(QByteArray("Player ").append(char('A' + at)).constData(), 2000 - at * 10)),
            QString());
    // Before round 1: number 1 asks for half a point in round 3, number 3 to be away then; a
    // player entered above them all makes them numbers 2 and 4, their requests along.
    QCOMPARE(event.requestBye(1, 'H', 3), QString());
    QCOMPARE(event.requestBye(3, 'Z', 3), QString());
    QCOMPARE(event.addPlayer(entry("Player A", 2000)), QString());
    QCOMPARE(event.requestedBye(1, 3), char(0));
    // Number 1 asks for round 4 and changes it to nothing; number 5 asks for round 2 and cancels.
    QCOMPARE(event.requestBye(1, 'H', 4), QString());
    QCOMPARE(event.requestBye(1, 'Z', 4), QString());
    QCOMPARE(event.requestBye(5, 'H', 2), QString());
    QCOMPARE(event.requestBye(5, '?', 2), QString());
    // A full point is the next round's alone; no round past the last.
    QVERIFY(!event.requestBye(6, 'F', 3).isEmpty());
    QVERIFY(!event.requestBye(6, 'H', 5).isEmpty());
    QStringList records = fileLines(path).filter(QRegularExpression(QStringLiteral("^240")));
    QCOMPARE(records,
        (QStringList {
            QStringLiteral("240 H   3    2"), QStringLiteral("240 F   3    4"), QStringLiteral("240 F   4    1") }));

    // Reopened, the requests are there; rounds 1 and 2 pair everyone.
    event = opened(path);
    QVERIFY(event.ownFile());
    QCOMPARE(event.requestedBye(2, 3), 'H');
    QCOMPARE(event.requestedBye(4, 3), 'Z');
    QCOMPARE(event.requestedBye(1, 4), 'Z');
    QCOMPARE(event.requestedBye(5, 2), char(0));
    for (int round = 1; round <= 2; ++round) {
        QCOMPARE(event.pairNext(), QString());
        QCOMPARE(int(event.boards(round).size()), 3);
        // In round 1's time, number 6 asks for half a point in round 3 as well.
        if (round == 1)
            QCOMPARE(event.requestBye(6, 'H', 3), QString());
        for (const BoardResult &board : event.boards(round))
            QCOMPARE(event.setResult(round, board.white, '1'), QString());
        event = opened(path);
    }
    QVERIFY(!event.requestBye(2, '?', 2).isEmpty()); // paired already
    QCOMPARE(int(event.event().players[1].rounds.size()), 2);

    // Round 3: 2, 4 and 6 have no board, 2 and 6 score half a point; of 1, 3 and 5 one has the
    // pairing's bye. The round's records go, round 4's stays.
    QCOMPARE(event.pairNext(), QString());
    const std::vector<BoardResult> boards = event.boards(3);
    QCOMPARE(int(boards.size()), 1);
    for (const int rank : { boards[0].white, boards[0].black })
        QVERIFY(rank == 1 || rank == 3 || rank == 5);
    const auto unpaired = event.unpaired(3);
    std::map<int, char> absent(unpaired.begin(), unpaired.end());
    QCOMPARE(int(std::erase_if(absent, [](const auto &each) { return each.second == 'U'; })), 1);
    QCOMPARE(absent, (std::map<int, char> { { 2, 'H' }, { 4, 'Z' }, { 6, 'H' } }));
    records = fileLines(path).filter(QRegularExpression(QStringLiteral("^240")));
    QCOMPARE(records, QStringList { QStringLiteral("240 F   4    1") });
    const RunningEvent back = opened(path);
    QVERIFY(back.ownFile());
    QCOMPARE(back.event().players[1].rounds[2].result, 'H');
    QCOMPARE(back.requestedBye(1, 4), 'Z');
    // A withdrawal (here from the last round) takes the player's requests along: the line says it.
    QCOMPARE(event.withdraw(1), QString());
    QVERIFY(fileLines(path).filter(QRegularExpression(QStringLiteral("^240"))).isEmpty());
    QCOMPARE(opened(path).event().players[0].rounds.size(), std::size_t(4));
    QCOMPARE(opened(path).requestedBye(1, 4), 'Z');
}

void RunningEventTest::aNewEventWithoutPlayersReopens_data()
{
    QTest::addColumn<PairingSystem>("system");
    QTest::addColumn<int>("rounds");
    QTest::addColumn<RateKind>("rate");
    QTest::addColumn<QString>("rateRecord");
    // clang-format off
    QTest::newRow("Swiss, rapid")       << PairingSystem::Swiss      << 5 << RateKind::Rapid    << "ZRT rapid";
    QTest::newRow("Swiss, standard")    << PairingSystem::Swiss      << 9 << RateKind::Standard << "ZRT standard";
    QTest::newRow("round robin, blitz") << PairingSystem::RoundRobin << 0 << RateKind::Blitz    << "ZRT blitz";
    // clang-format on
}

void RunningEventTest::aNewEventWithoutPlayersReopens()
{
    QFETCH(PairingSystem, system);
    QFETCH(int, rounds);
    QFETCH(RateKind, rate);
    QFETCH(QString, rateRecord);
    const QString path = folder.filePath(QStringLiteral("empty.trf"));
    {
        const RunningEvent made = created(path, system, rounds, rate);
        QCOMPARE(made.rate(), rate);
    }
    QVERIFY(fileLines(path).contains(rateRecord));
    QVERIFY(fileLines(path).filter(QRegularExpression(QStringLiteral("^001"))).isEmpty());
    // The reports still refuse it: there is no one to report on.
    QVERIFY(std::holds_alternative<TrfRefusal>(readTrfFile(path)));
    RunningEvent back = opened(path);
    QVERIFY(back.ownFile());
    QVERIFY(back.event().players.empty());
    QCOMPARE(back.event().name, QStringLiteral("Aberto de Verão"));
    QCOMPARE(back.system(), system);
    QCOMPARE(back.totalRounds(), rounds);
    QCOMPARE(back.rate(), rate);
    QVERIFY(!back.canPair());
    QCOMPARE(back.addPlayer(entry("Alves, Bia", 2200)), QString());
    const RunningEvent again = opened(path);
    QCOMPARE(namesInOrder(again), QStringList { QStringLiteral("1 Alves, Bia") });
    QCOMPARE(again.rate(), rate);
    QVERIFY(std::holds_alternative<TrfEvent>(readTrfFile(path)));
}

void RunningEventTest::aForbiddenPairIsNeverPaired()
{
    const QString path = folder.filePath(QStringLiteral("forbidden.trf"));
    RunningEvent event = created(path, PairingSystem::Swiss, 3);
    for (int at = 0; at < 4; ++at)
        QCOMPARE(event.addPlayer(entry(QByteArray("Player ").append(char('A' + at)).constData(), 2000 - at * 10)),
            QString());
    // Round 1 would be 1-3 and 4-2 (C.04.3: the top half against the bottom half); 1 and 3 may
    // not meet (the 260 record), so 1 meets 4.
    QCOMPARE(event.forbidPair(3, 1), QString());
    QVERIFY(!event.forbidPair(2, 2).isEmpty());
    QVERIFY(!event.forbidPair(2, 9).isEmpty());
    RunningEvent back = opened(path);
    QVERIFY(back.forbidden(1, 3));
    QVERIFY(!back.forbidden(1, 2));
    QCOMPARE(back.pairNext(), QString());
    for (const BoardResult &board : back.boards(1))
        QVERIFY(!(std::min(board.white, board.black) == 1 && std::max(board.white, board.black) == 3));
    // Let meet again: the record goes, and a renumbering before the first pairing carries it.
    QCOMPARE(back.undoPairing(), QString());
    QCOMPARE(back.allowPair(1, 3), QString());
    QVERIFY(!opened(path).forbidden(1, 3));
    QCOMPARE(back.forbidPair(1, 4), QString());
    QCOMPARE(back.addPlayer(entry("Top", 2900)), QString());
    QVERIFY(back.forbidden(2, 5));
    QVERIFY(opened(path).forbidden(2, 5));
}

void RunningEventTest::aRoundRobinPlayedThrough()
{
    const QString path = folder.filePath(QStringLiteral("berger.trf"));
    RunningEvent event = created(path, PairingSystem::DoubleRoundRobin, 0);
    for (const auto &[name, rating] :
        std::vector<std::pair<const char *, int>> { { "Dias", 1900 }, { "Alves", 2200 }, { "Costa", 2000 } })
        QCOMPARE(event.addPlayer(entry(name, rating)), QString());
    // Three players play the table of four, twice: six rounds, a free round each cycle.
    for (int round = 1; round <= 6; ++round) {
        QVERIFY(event.canPair());
        QCOMPARE(event.pairNext(), QString());
        const zul::pairing::RoundPairing table = bergerRound(3, round, true);
        QCOMPARE(boardsText(event.boards(round)).remove(QStringLiteral(":?")),
            boardsText(zul::pairing::RoundPairing { table.boards, 0 }));
        QCOMPARE(event.unpaired(round), (std::vector<std::pair<int, char>> { { table.bye, 'Z' } }));
        for (const BoardResult &board : event.boards(round))
            QCOMPARE(event.setResult(round, board.white, '1'), QString());
        event = opened(path);
    }
    QVERIFY(!event.canPair());
    QCOMPARE(event.event().announcedRounds, 6);
    QCOMPARE(event.system(), PairingSystem::DoubleRoundRobin);
    // Everyone had white twice and black twice: each won both whites.
    for (const TrfPlayer &player : event.event().players)
        QCOMPARE(player.points, QStringLiteral("2.0"));
    QVERIFY(!event.addPlayer(entry("Tarde", 1500)).isEmpty());
    QVERIFY(!event.requestBye(1, 'H').isEmpty());
}

void RunningEventTest::aRoundRobinKeepsItsTableWhenAPlayerWithdraws()
{
    const QString path = folder.filePath(QStringLiteral("withdrawn.trf"));
    RunningEvent event = created(path, PairingSystem::RoundRobin, 0);
    for (const auto &[name, rating] : std::vector<std::pair<const char *, int>> {
             { "Alves", 2200 }, { "Bento", 2100 }, { "Costa", 2000 }, { "Dias", 1900 } })
        QCOMPARE(event.addPlayer(entry(name, rating)), QString());
    QCOMPARE(event.pairNext(), QString());
    for (const BoardResult &board : event.boards(1))
        QCOMPARE(event.setResult(1, board.white, '='), QString());
    // Number 4 leaves after round 1: his games of rounds 2 and 3 (the last) are lost by forfeit.
    QCOMPARE(event.withdraw(4), QString());
    for (int round = 2; round <= 3; ++round) {
        QCOMPARE(event.pairNext(), QString());
        const std::vector<BoardResult> boards = event.boards(round);
        QCOMPARE(boardsText(boards).remove(QRegularExpression(QStringLiteral(":."))),
            boardsText(bergerRound(4, round, false)));
        for (const BoardResult &board : boards) {
            if (board.white == 4 || board.black == 4) {
                QCOMPARE(board.result, board.white == 4 ? '-' : '+');
                continue;
            }
            QCOMPARE(board.result, '?');
            QCOMPARE(event.setResult(round, board.white, '1'), QString());
        }
        event = opened(path);
    }
    QVERIFY(!event.canPair());
    QCOMPARE(event.event().players[3].points, QStringLiteral("0.5"));
}

void RunningEventTest::aRoundRobinsFreeRoundsAbsencesAndWithdrawals_data()
{
    QTest::addColumn<int>("players");
    QTest::addColumn<bool>("twice");
    QTest::addColumn<int>("withdrawing"); // 0: no one
    QTest::addColumn<int>("afterRound");
    QTest::addColumn<int>("away"); // asks to be away from one round; 0: no one
    QTest::addColumn<int>("awayRound");
    QTest::addColumn<bool>("askedAhead"); // before round 1 is paired, not just before his round
    // clang-format off
    QTest::newRow("5, odd: a free round each")                 << 5 << false << 0 << 0 << 0 << 0 << false;
    QTest::newRow("6: no. 2 withdraws after round 2")           << 6 << false << 2 << 2 << 0 << 0 << false;
    QTest::newRow("5: no. 4 away in round 3")                   << 5 << false << 0 << 0 << 4 << 3 << false;
    QTest::newRow("5: no. 4 away in round 3, asked ahead")      << 5 << false << 0 << 0 << 4 << 3 << true;
    QTest::newRow("5: no. 5 withdraws, his free round to come") << 5 << false << 5 << 1 << 0 << 0 << false;
    QTest::newRow("4 twice: no. 3 away in 2, no. 1 leaves")     << 4 << true  << 1 << 4 << 3 << 2 << false;
    QTest::newRow("4 twice: no. 3 away in 5, asked ahead")      << 4 << true  << 0 << 0 << 3 << 5 << true;
    QTest::newRow("6: no. 6 away in round 5, the last")         << 6 << false << 0 << 0 << 6 << 5 << false;
    QTest::newRow("6: no. 2 gone, no. 6 away when they meet")   << 6 << false << 2 << 2 << 6 << 3 << false;
    // clang-format on
}

// Played through with white winning every game played, the file reopened after each round: the
// boards are the table's, the absent lose by forfeit (FIDE Tournament Rules 5.4), the free round
// scores nothing, and the standings and the rating report read the file so.
void RunningEventTest::aRoundRobinsFreeRoundsAbsencesAndWithdrawals()
{
    QFETCH(int, players);
    QFETCH(bool, twice);
    QFETCH(int, withdrawing);
    QFETCH(int, afterRound);
    QFETCH(int, away);
    QFETCH(int, awayRound);
    QFETCH(bool, askedAhead);
    const QString path = folder.filePath(QStringLiteral("rr-%1.trf").arg(QTest::currentDataTag()).remove(u':'));
    RunningEvent event = created(path, twice ? PairingSystem::DoubleRoundRobin : PairingSystem::RoundRobin, 0);
    // Entered weakest first, numbered by rating before round 1 is paired.
    for (int at = players - 1; at >= 0; --at)
        QCOMPARE(event.addPlayer(entry(QByteArray("Player ").append(char('A' + at)).constData(), 2300 - at * 50)),
            QString());
    QCOMPARE(event.event().players.front().name, QStringLiteral("Player A"));
    QVERIFY(event.forbidPair(1, 2).contains(QStringLiteral("todos se enfrentam")));
    QVERIFY(event.event().forbiddenPairs.empty());

    const int rounds = bergerRounds(players, twice);
    std::map<int, int> halves; // expected, by rank
    std::map<std::pair<int, int>, RoundKind> kinds; // by rank and round, from 1
    int forfeits = 0;
    if (askedAhead)
        QCOMPARE(event.requestBye(away, 'Z', awayRound), QString());
    for (int round = 1; round <= rounds; ++round) {
        if (round == awayRound && !askedAhead) {
            QVERIFY(event.requestBye(away, 'H').contains(QStringLiteral("perde por W.O.")));
            QVERIFY(!event.requestBye(away, 'F').isEmpty());
            QCOMPARE(event.requestBye(away, 'Z'), QString());
        }
        QCOMPARE(event.pairNext(), QString());
        if (round == 1) {
            // The table is fixed by the players of round 1.
            const QByteArray before = [&path] {
                QFile file(path);
                return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
            }();
            const QString refused = event.addPlayer(entry("Tarde, Rui", 2900));
            QVERIFY2(refused.contains(QStringLiteral("tabela de Berger")), qPrintable(refused));
            QCOMPARE(int(event.event().players.size()), players);
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), before);
        }
        const auto gone = [&](int rank) {
            return (rank == withdrawing && round > afterRound) || (rank == away && round == awayRound);
        };
        // Undone, a forfeit goes back to the absence it came from, and is paired so again.
        if (gone(1) || gone(2) || gone(3) || gone(4) || gone(5) || gone(6)) {
            QVERIFY(event.canUndoPairing());
            QCOMPARE(event.undoPairing(), QString());
            QCOMPARE(opened(path).pairedRounds(), round - 1);
            QCOMPARE(event.pairNext(), QString());
        }
        const zul::pairing::RoundPairing table = bergerRound(players, round, twice);
        const std::vector<BoardResult> boards = event.boards(round);
        QCOMPARE(boardsText(boards).remove(QRegularExpression(QStringLiteral(":."))),
            boardsText(zul::pairing::RoundPairing { table.boards, 0 }));
        for (const BoardResult &board : boards) {
            const bool whiteGone = gone(board.white), blackGone = gone(board.black);
            const char expected = whiteGone ? '-' : blackGone ? '+' : '?';
            QCOMPARE(board.result, expected);
            if (!whiteGone && !blackGone) {
                QCOMPARE(event.setResult(round, board.white, '1'), QString());
                halves[board.white] += 2;
                kinds[{ board.white, round }] = kinds[{ board.black, round }] = RoundKind::Played;
                continue;
            }
            ++forfeits;
            halves[board.white] += whiteGone ? 0 : 2;
            halves[board.black] += blackGone ? 0 : 2;
            kinds[{ board.white, round }] = whiteGone ? RoundKind::ForfeitLoss : RoundKind::ForfeitWin;
            kinds[{ board.black, round }] = blackGone ? RoundKind::ForfeitLoss : RoundKind::ForfeitWin;
        }
        // The free round: no board, no point, shown as the table's.
        QCOMPARE(event.freeRound(round), table.bye);
        if (table.bye != 0) {
            QCOMPARE(event.unpaired(round), (std::vector<std::pair<int, char>> { { table.bye, 'Z' } }));
            kinds[{ table.bye, round }] = RoundKind::FreeRound;
        } else {
            QVERIFY(event.unpaired(round).empty());
        }
        if (round == afterRound) {
            QCOMPARE(event.withdraw(withdrawing), QString());
            QVERIFY(event.withdrawn(withdrawing));
            QVERIFY(!event.requestBye(withdrawing, 'Z').isEmpty());
        }
        event = opened(path);
    }
    QVERIFY(!event.canPair());
    QCOMPARE(event.event().announcedRounds, rounds);
    QVERIFY(forfeits > 0 || (withdrawing == 0 && away == 0));

    const StandingsBasis basis(event.event());
    QVERIFY(basis.roundRobin());
    QVERIFY(basis.problems().empty());
    for (int row = 0; row < basis.size(); ++row) {
        const int rank = basis.player(row).rank;
        QCOMPARE(basis.player(row).points, halvesWritten(halves[rank]));
        QCOMPARE(basis.halves(row), halves[rank]);
        // No round here is the player's choice to leave unplayed but a forfeit, which opponents
        // see as it is: the free round, even the last, is no draw for them (art. 16.3).
        QCOMPARE(basis.adjustedHalves(row), halves[rank]);
        for (int round = 1; round <= rounds; ++round)
            QCOMPARE(int(basis.rounds(row)[std::size_t(round - 1)].kind), int(kinds[{ rank, round }]));
    }

    // The rating report counts the games played, and neither a forfeit nor the free round.
    const TournamentReport report(event.event(), nullptr, QDate(2027, 1, 12));
    for (int row = 0; row < report.size(); ++row) {
        const int rank = report.player(row).rank;
        int played = 0;
        for (int round = 1; round <= rounds; ++round)
            played += kinds[{ rank, round }] == RoundKind::Played ? 1 : 0;
        QCOMPARE(int(report.figures(row).counted.size()), played);
        for (const PlayerGame &game : report.figures(row).games)
            QCOMPARE(game.counted, (kinds[{ rank, game.round }] == RoundKind::Played));
    }
}

void RunningEventTest::aFileTheProgramDidNotWrite()
{
    // Edited by hand: the second player's rating is no number.
    const QString path = folder.filePath(QStringLiteral("hand.trf"));
    QVERIFY(QFile::copy(QStringLiteral(ZUL_FIXTURES "/hand_edited_event.trf"), path));
    QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner));
    RunningEvent event = opened(path);
    QVERIFY(!event.ownFile());
    QVERIFY(!event.event().problems.empty());
    QCOMPARE(event.event().problems[0].line, 5);
    // Nothing is written over it until the user agrees; the file stays as it was.
    const QString refused = event.addPlayer(entry("Costa, Davi", 2000));
    QVERIFY2(refused.contains(QStringLiteral("não foi gravado por este programa")), qPrintable(refused));
    QFile again(path);
    QVERIFY(again.open(QIODevice::ReadOnly));
    QFile fixture(QStringLiteral(ZUL_FIXTURES "/hand_edited_event.trf"));
    QVERIFY(fixture.open(QIODevice::ReadOnly));
    QCOMPARE(again.readAll(), fixture.readAll());
    // A line it cannot read is no pairing's ground: the line is named.
    event.allowOverwrite();
    const std::variant<PairingJob, QString> job = event.nextPairing();
    QVERIFY(std::holds_alternative<QString>(job));
    QVERIFY(std::get<QString>(job).startsWith(QStringLiteral("linha 5:")));
}

void RunningEventTest::aResultSurvivesAKill()
{
    const QString path = folder.filePath(QStringLiteral("killed.trf"));
    RunningEvent event = created(path, PairingSystem::Swiss, 3);
    for (int at = 0; at < 8; ++at)
        QCOMPARE(event.addPlayer(entry(QByteArray("Player ").append(char('A' + at)).constData(), 2000 - at * 10)),
            QString());
    QCOMPARE(event.pairNext(), QString());
    // A child enters the first board's result, says so, then rewrites the file over and over (the
    // last board's result changing) until it is killed in the middle of it.
    QProcess child;
    child.setProgram(QCoreApplication::applicationFilePath());
    child.setArguments({ QStringLiteral("--write-result"), path });
    child.start();
    QVERIFY(child.waitForStarted());
    QVERIFY(child.waitForReadyRead(10000));
    QCOMPARE(child.readLine().trimmed(), QByteArray("written"));
    QTest::qWait(150);
    QCOMPARE(::kill(pid_t(child.processId()), SIGKILL), 0);
    QVERIFY(child.waitForFinished(10000));
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);

    const RunningEvent back = opened(path);
    QVERIFY(back.event().problems.empty());
    QVERIFY(back.ownFile());
    const std::vector<BoardResult> boards = back.boards(1);
    QCOMPARE(int(boards.size()), 4);
    QCOMPARE(boards[0].result, '1');
    QVERIFY(boards[3].result == '=' || boards[3].result == '0');
}

// The child of aResultSurvivesAKill.
static int writeResultUntilKilled(const QString &path)
{
    RunningEvent event = opened(path);
    const std::vector<BoardResult> boards = event.boards(1);
    if (!event.setResult(1, boards.front().white, '1').isEmpty())
        return 2;
    std::fputs("written\n", stdout);
    std::fflush(stdout);
    for (int turn = 0;; ++turn) {
        if (!event.setResult(1, boards.back().white, turn % 2 == 0 ? '=' : '0').isEmpty())
            return 3;
    }
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc == 3 && QByteArray(argv[1]) == "--write-result")
        return writeResultUntilKilled(QString::fromLocal8Bit(argv[2]));
    RunningEventTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_runningevent.moc"

// The TRF writer: every fixture read, written in both layouts and read again gives the same event,
// the same rating report and the same standings; the fields stand in the columns FIDE's
// description of the player record (001) puts them in, the event's records in those of each
// layout; what a layout cannot hold is told; a file is replaced whole or not at all.

#include "reportexport.h"
#include "standings.h"
#include "standingsbasis.h"
#include "standingsexport.h"
#include "tournamentreport.h"
#include "trfreader.h"
#include "trfwriter.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QTest>

using namespace zul::tournament;

Q_DECLARE_METATYPE(zul::tournament::TrfLayout)

namespace {

const QDate CalculationDate(2026, 8, 3);

QByteArray fixture(const QString &name)
{
    QFile file(QStringLiteral(ZUL_FIXTURES "/") + name);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("no fixture %s", qPrintable(name));
    return file.readAll();
}

TrfEvent readEvent(const QByteArray &bytes)
{
    TrfReading reading = readTrf(bytes);
    if (const auto *refusal = std::get_if<TrfRefusal>(&reading))
        qFatal("refused: %s", qPrintable(refusal->reason));
    return std::get<TrfEvent>(std::move(reading));
}

// A file written again has its records elsewhere: a problem's text names other line numbers.
QString withoutLineNumbers(QString text)
{
    static const QRegularExpression lines(QStringLiteral("\\b(linhas?|lines?) [0-9][0-9, e]*"));
    return text.replace(lines, QStringLiteral("\\1 #"));
}

QString roundsText(const TrfPlayer &player)
{
    QStringList blocks;
    for (const RoundEntry &entry : player.rounds)
        blocks << QStringLiteral("%1%2%3")
                      .arg(entry.opponent)
                      .arg(QLatin1Char(entry.colour))
                      .arg(QLatin1Char(entry.result));
    return blocks.join(u' ');
}

// The player's fields as the reader gives them; a blank points column is written from the rounds.
QString playerText(const TrfPlayer &player, bool blankPointsFilledIn)
{
    QString points = player.points;
    if (blankPointsFilledIn && points.isEmpty() && player.asWritten.isEmpty()) {
        int halves = 0;
        for (const RoundEntry &entry : player.rounds)
            halves += entry.halves();
        points = QStringLiteral("%1.%2").arg(halves / 2).arg(halves % 2 ? 5 : 0);
    }
    return QStringList { QString::number(player.rank), player.sex, player.title, player.name,
        QString::number(player.rating), player.federation, QString::number(player.fideId), player.birthDate, points,
        player.place, roundsText(player), player.asWritten }
        .join(u'|');
}

QStringList eventText(const TrfEvent &event, bool blankPointsFilledIn)
{
    QStringList text { event.name, event.city, event.federation, event.startDate, event.endDate, event.chiefArbiter,
        event.timeControl, event.type, event.kind, event.tieBreaks, event.deputyArbiters.join(u';'),
        event.roundDates.join(u';'), QString::number(event.announcedRounds), QString(QLatin1Char(event.initialColour)),
        QString::number(event.rounds) };
    for (const TrfPlayer &player : event.players)
        text << playerText(player, blankPointsFilledIn);
    for (const TrfAcceleration &acceleration : event.accelerations) {
        QStringList points;
        for (const double each : acceleration.points)
            points << QString::number(each);
        text << QStringLiteral("acceleration %1: %2").arg(acceleration.rank).arg(points.join(u' '));
    }
    for (const TrfForbiddenPairs &group : event.forbiddenPairs) {
        QStringList ranks;
        for (const int rank : group.ranks)
            ranks << QString::number(rank);
        text << QStringLiteral("forbidden: ") + ranks.join(u' ');
    }
    for (const TrfOtherRecord &record : event.otherRecords)
        text << QStringLiteral("%1: %2").arg(record.afterRank).arg(record.text);
    for (const LineProblem &problem : event.problems) {
        QStringList touched;
        for (const int rank : problem.touchedRanks)
            touched << QString::number(rank);
        text << QStringLiteral("problem %1 [%2]: %3")
                    .arg(int(problem.effect))
                    .arg(touched.join(u','), withoutLineNumbers(problem.what));
    }
    return text;
}

QString standingsText(const TrfEvent &event)
{
    const auto basis = std::make_shared<const StandingsBasis>(event);
    const Standings standings(basis, basis->announcedTieBreaks());
    QString text = StandingsTable::tabSeparated(standings);
    for (const StandingsProblem &problem : basis->problems())
        text += u'\n' + withoutLineNumbers(problem.what);
    return text;
}

QString reportText(const TrfEvent &event)
{
    return withoutLineNumbers(csvText(TournamentReport(event, nullptr, CalculationDate)));
}

QStringList lines(const QByteArray &bytes)
{
    QStringList all = QString::fromUtf8(bytes).split(QStringLiteral("\r\n"));
    if (!all.isEmpty() && all.back().isEmpty())
        all.removeLast();
    return all;
}

TrfPlayer handWrittenPlayer()
{
    TrfPlayer player;
    player.rank = 7;
    player.sex = QStringLiteral("w");
    player.title = QStringLiteral("wf");
    player.name = QStringLiteral("Conceição, Iara");
    player.rating = 1876;
    player.federation = QStringLiteral("BRA");
    player.fideId = 2101234;
    player.birthDate = QStringLiteral("2005/04/12");
    player.points = QStringLiteral("2.0");
    player.place = QStringLiteral("3");
    player.rounds = { { 4, 'w', '1' }, { 0, '-', 'H' }, { 12, 'b', '?' }, { 9, 'b', '=' } };
    return player;
}

} // namespace

class TrfWriterTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void everyFixtureRoundTrips_data();
    void everyFixtureRoundTrips();
    void recordsOfEachLayoutAreRead_data();
    void recordsOfEachLayoutAreRead();
    void playerFieldsStandInTheirColumns_data();
    void playerFieldsStandInTheirColumns();
    void handWrittenPlayerLine();
    void eventRecordsOfEachLayout_data();
    void eventRecordsOfEachLayout();
    void hostileFilesComeOutAsUtf8WithCrLf_data();
    void hostileFilesComeOutAsUtf8WithCrLf();
    void unreadableLinesComeBackAsWritten();
    void recordsOfAnUnknownShapeComeBackAsWritten_data();
    void recordsOfAnUnknownShapeComeBackAsWritten();
    void whatALayoutCannotHoldIsTold();
    void requestedByesAndTheRateRoundTrip();
    void whatReadsBackOtherwiseIsTold();
    void saveReplacesTheFileWholeOrNotAtAll();
};

void TrfWriterTest::everyFixtureRoundTrips_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<TrfLayout>("layout");
    const QStringList names = QDir(QStringLiteral(ZUL_FIXTURES)).entryList({ QStringLiteral("*.trf") }, QDir::Files);
    QVERIFY(names.size() >= 10);
    for (const QString &name : names) {
        QTest::addRow("%s, TRF-2026", qPrintable(name)) << name << TrfLayout::Trf2026;
        QTest::addRow("%s, TRF16", qPrintable(name)) << name << TrfLayout::Trf16;
    }
}

void TrfWriterTest::everyFixtureRoundTrips()
{
    QFETCH(QString, name);
    QFETCH(TrfLayout, layout);
    const TrfEvent original = readEvent(fixture(name));
    const QByteArray written = writeTrf(original, layout);
    const TrfEvent again = readEvent(written);

    QCOMPARE(eventText(again, false), eventText(original, true));
    QCOMPARE(standingsText(again), standingsText(original));
    QCOMPARE(reportText(again), reportText(original));
    // Written again, the file is the same to the byte, and the other layout reads the same.
    QCOMPARE(writeTrf(again, layout), written);
    const TrfLayout other = layout == TrfLayout::Trf2026 ? TrfLayout::Trf16 : TrfLayout::Trf2026;
    QCOMPARE(eventText(readEvent(writeTrf(again, other)), false), eventText(again, false));
    QVERIFY(trfWriteLosses(original).isEmpty());
    QCOMPARE(trfReadBackDifference(original, written), QString());
}

void TrfWriterTest::recordsOfEachLayoutAreRead_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<char>("initialColour");
    QTest::addColumn<QStringList>("otherRecords");
    // One event in each layout: TRF-2026's 112, 142, 152, 250 and 260, TRF16's XXR, XXC, XXA and
    // XXP as pairing programs extend it; what neither models (a record 202, a team record 013,
    // a player data line DAT, a scoring line XXS) is kept as written, and where.
    QTest::newRow("TRF-2026") << QStringLiteral("records_2026.trf") << 'w'
                              << QStringList { QStringLiteral("0: 202 dados de desempate do programa"),
                                     QStringLiteral("1: DAT 0001 EMAIL andre@example.org"),
                                     QStringLiteral("4: 013 Curitiba A                          1    2") };
    QTest::newRow("TRF16") << QStringLiteral("records_trf16.trf") << 'b'
                           << QStringList { QStringLiteral("4: XXS WW=1.0 BW=1.0") };
}

void TrfWriterTest::recordsOfEachLayoutAreRead()
{
    QFETCH(QString, name);
    QFETCH(char, initialColour);
    QFETCH(QStringList, otherRecords);
    const TrfEvent event = readEvent(fixture(name));
    QVERIFY(event.problems.empty());
    QCOMPARE(event.deputyArbiters, (QStringList { QStringLiteral("Bia Adjunta"), QStringLiteral("Caio Adjunto") }));
    QCOMPARE(event.announcedRounds, 5);
    QCOMPARE(event.rounds, 3);
    QCOMPARE(event.initialColour, initialColour);
    QCOMPARE(event.accelerations.size(), std::size_t(2));
    QCOMPARE(event.accelerations[0].rank, 3);
    QCOMPARE(event.accelerations[0].points, (std::vector<double> { 1.0, 1.0 }));
    QCOMPARE(event.accelerations[1].rank, 4);
    QCOMPARE(event.accelerations[1].points, (std::vector<double> { 1.0, 0.5 }));
    QCOMPARE(event.forbiddenPairs.size(), std::size_t(2));
    QCOMPARE(event.forbiddenPairs[0].ranks, (std::vector<int> { 1, 2 }));
    QCOMPARE(event.forbiddenPairs[1].ranks, (std::vector<int> { 3, 4, 2 }));
    QStringList others;
    for (const TrfOtherRecord &record : event.otherRecords)
        others << QStringLiteral("%1: %2").arg(record.afterRank).arg(record.text);
    QCOMPARE(others, otherRecords);
    QCOMPARE(roundsText(event.players.at(1)), QStringLiteral("4b1 1w0 3b?"));
}

void TrfWriterTest::playerFieldsStandInTheirColumns_data()
{
    // FIDE's description of the player record (001), its columns counted from 1.
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<QString>("expected");
    // clang-format off
    QTest::newRow("record code")        << 1   << 3   << "001";
    QTest::newRow("starting rank")      << 5   << 8   << "   7";
    QTest::newRow("sex")                << 10  << 10  << "w";
    QTest::newRow("title")              << 11  << 13  << " wf";
    QTest::newRow("name")               << 15  << 47  << "Conceição, Iara                  ";
    QTest::newRow("rating")             << 49  << 52  << "1876";
    QTest::newRow("federation")         << 54  << 56  << "BRA";
    QTest::newRow("FIDE ID")            << 58  << 68  << "    2101234";
    QTest::newRow("birth date")         << 70  << 79  << "2005/04/12";
    QTest::newRow("points")             << 81  << 84  << " 2.0";
    QTest::newRow("place")              << 86  << 89  << "   3";
    QTest::newRow("round 1 opponent")   << 92  << 95  << "   4";
    QTest::newRow("round 1 colour")     << 97  << 97  << "w";
    QTest::newRow("round 1 result")     << 99  << 99  << "1";
    QTest::newRow("round 2, a bye")     << 102 << 109 << "0000 - H";
    QTest::newRow("round 3, to play")   << 112 << 119 << "  12 b  ";
    QTest::newRow("round 4")            << 122 << 129 << "   9 b =";
    QTest::newRow("blanks between")     << 90  << 91  << "  ";
    // clang-format on
}

void TrfWriterTest::playerFieldsStandInTheirColumns()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(QString, expected);
    TrfEvent event;
    event.players = { handWrittenPlayer() };
    event.rounds = 4;
    for (const TrfLayout layout : { TrfLayout::Trf2026, TrfLayout::Trf16 }) {
        const QStringList written = lines(writeTrf(event, layout));
        const auto player = std::find_if(
            written.begin(), written.end(), [](const QString &line) { return line.startsWith(QStringLiteral("001")); });
        QVERIFY(player != written.end());
        QCOMPARE(player->mid(from - 1, to - from + 1), expected);
    }
}

void TrfWriterTest::handWrittenPlayerLine()
{
    TrfEvent event;
    event.players = { handWrittenPlayer() };
    event.rounds = 4;
    // clang-format off
    const QString expected = QStringLiteral(
        "001    7 w wf Conceição, Iara                   1876 BRA     2101234 2005/04/12  2.0    3"
        "     4 w 1  0000 - H    12 b       9 b =");
    // clang-format on
    const QStringList written = lines(writeTrf(event));
    QVERIFY(written.contains(expected));
    // Read back, the round to be played is one again.
    const TrfEvent again = readEvent(writeTrf(event));
    QCOMPARE(roundsText(again.players.front()), QStringLiteral("4w1 0-H 12b? 9b="));
}

void TrfWriterTest::eventRecordsOfEachLayout_data()
{
    QTest::addColumn<TrfLayout>("layout");
    QTest::addColumn<QStringList>("expected");
    const QStringList both { QStringLiteral("012 Aberto de Inverno"), QStringLiteral("062 2"), QStringLiteral("072 1"),
        QStringLiteral("102 Ana Árbitra"), QStringLiteral("112 Bia Adjunta"), QStringLiteral("112 Caio Adjunto"),
        QStringLiteral("132") + QString(88, u' ') + QStringLiteral("26/07/01  26/07/02"),
        QStringLiteral("212 BH/C1 SB") };
    // TRF-2026 records the rounds (142), the first colour (152), the acceleration (250) and the
    // forbidden pairs (260) in its own records; TRF16 in the pairing programs' XXR, XXC, XXA, XXP.
    QTest::newRow("TRF-2026") << TrfLayout::Trf2026
                              << both
            + QStringList { QStringLiteral("142 7"), QStringLiteral("152 B"), QStringLiteral("250    1  1.0  0.5"),
                  QStringLiteral("260    1    2") };
    QTest::newRow("TRF16") << TrfLayout::Trf16
                           << both
            + QStringList { QStringLiteral("XXR 7"), QStringLiteral("XXC black1"), QStringLiteral("XXA    1  1.0  0.5"),
                  QStringLiteral("XXP    1    2") };
}

void TrfWriterTest::eventRecordsOfEachLayout()
{
    QFETCH(TrfLayout, layout);
    QFETCH(QStringList, expected);
    TrfEvent event;
    event.name = QStringLiteral("Aberto de Inverno");
    event.chiefArbiter = QStringLiteral("Ana Árbitra");
    event.deputyArbiters = { QStringLiteral("Bia Adjunta"), QStringLiteral("Caio Adjunto") };
    event.roundDates = { QStringLiteral("26/07/01"), QStringLiteral("26/07/02") };
    event.tieBreaks = QStringLiteral("BH/C1 SB");
    event.announcedRounds = 7;
    event.initialColour = 'b';
    TrfPlayer first = handWrittenPlayer();
    first.rank = 1;
    first.points.clear();
    first.rounds = { { 2, 'b', '?' } };
    TrfPlayer second = first;
    second.rank = 2;
    second.rating = 0;
    second.rounds = { { 1, 'w', '?' } };
    event.players = { first, second };
    event.rounds = 1;
    event.accelerations = { { 1, { 1.0, 0.5 } } };
    event.forbiddenPairs = { { { 1, 2 } } };
    const QByteArray bytes = writeTrf(event, layout);
    const QStringList written = lines(bytes);
    for (const QString &line : expected)
        QVERIFY2(written.contains(line), qPrintable(line));
    const QString otherCode = layout == TrfLayout::Trf2026 ? QStringLiteral("XX") : QStringLiteral("142");
    QVERIFY(
        std::none_of(written.begin(), written.end(), [&](const QString &line) { return line.startsWith(otherCode); }));

    const TrfEvent again = readEvent(bytes);
    QCOMPARE(again.deputyArbiters, event.deputyArbiters);
    QCOMPARE(again.announcedRounds, 7);
    QCOMPARE(again.initialColour, 'b');
    QCOMPARE(again.accelerations.size(), std::size_t(1));
    QCOMPARE(again.accelerations.front().rank, 1);
    QCOMPARE(again.accelerations.front().points, (std::vector<double> { 1.0, 0.5 }));
    QCOMPARE(again.forbiddenPairs.size(), std::size_t(1));
    QCOMPARE(again.forbiddenPairs.front().ranks, (std::vector<int> { 1, 2 }));
    QVERIFY(again.otherRecords.empty());
    QVERIFY(again.problems.empty());
}

void TrfWriterTest::hostileFilesComeOutAsUtf8WithCrLf_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QString>("name");
    // The name in the encoding the case is about, in columns 15-47 (characters, not bytes).
    const auto file = [](const QByteArray &name, int characters, const char *end, bool bom) {
        const QByteArray first = "001    1 m    " + name + QByteArray(34 - characters, ' ')
            + "2000 BRA     3000001 1990/01/01  1.0    1     2 w 1";
        const QByteArray second
            = "001    2 m    Braga, Caio                       1900 BRA     3000002 1991/01/01  0.0    2     1 b 0";
        return (bom ? QByteArray("\xEF\xBB\xBF") : QByteArray()) + "012 Torneio" + end + first + end + second + end;
    };
    // clang-format off
    QTest::newRow("CR alone")         << file("Alves, Bruno", 12, "\r", false)               << "Alves, Bruno";
    QTest::newRow("UTF-8 with a BOM") << file("Ara\xC3\xBAjo, Bruno", 13, "\n", true)        << "Araújo, Bruno";
    QTest::newRow("Latin-1, CRLF")    << file("Ara\xFAjo, Bruno", 13, "\r\n", false)         << "Araújo, Bruno";
    QTest::newRow("Windows-1252")     << file("\x8Akoda, \x9Atefan", 13, "\n", false)        << "Škoda, štefan";
    // clang-format on
}

void TrfWriterTest::hostileFilesComeOutAsUtf8WithCrLf()
{
    QFETCH(QByteArray, input);
    QFETCH(QString, name);
    const TrfEvent original = readEvent(input);
    QCOMPARE(original.players.front().name, name);
    const QByteArray written = writeTrf(original);
    QVERIFY(!written.startsWith("\xEF\xBB\xBF"));
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8(written);
    QVERIFY(!utf8.hasError());
    QCOMPARE(written.count("\r\n"), written.count('\n'));
    QCOMPARE(written.count("\r\n"), written.count('\r'));
    QVERIFY(written.endsWith("\r\n"));
    const TrfEvent again = readEvent(written);
    QCOMPARE(again.players.front().name, name);
    QCOMPARE(eventText(again, false), eventText(original, true));
    QCOMPARE(reportText(again), reportText(original));
}

void TrfWriterTest::unreadableLinesComeBackAsWritten()
{
    // bad_lines.trf: a rank that is no number, a round cut short, a rating that is no number. The
    // rewrite makes up no value for them: the lines come back as they were, and the reader finds
    // the same faults in the written file (everyFixtureRoundTrips compares those).
    const QByteArray input = fixture(QStringLiteral("bad_lines.trf"));
    const QByteArray written = writeTrf(readEvent(input));
    const QStringList writtenLines = lines(written);
    for (const QByteArray &line : input.split('\n')) {
        if (line.contains("1x m") || line.contains("2l00") || line.endsWith("7 w"))
            QVERIFY2(writtenLines.contains(QString::fromUtf8(line)), line.constData());
    }
    QCOMPARE(readEvent(written).problems.size(), readEvent(input).problems.size());
}

void TrfWriterTest::recordsOfAnUnknownShapeComeBackAsWritten_data()
{
    QTest::addColumn<QByteArray>("record");
    // clang-format off
    QTest::newRow("XXR without a count")      << QByteArray("XXR nove");
    QTest::newRow("142 without a count")      << QByteArray("142 nove");
    QTest::newRow("152 with no colour")       << QByteArray("152 sorteio");
    QTest::newRow("XXC of a pairing program") << QByteArray("XXC rank");
    QTest::newRow("XXA with a word")          << QByteArray("XXA    3  1.0  um");
    QTest::newRow("250 without points")       << QByteArray("250    3");
    // Virtual points are whole or half points within four columns: more would come back cut.
    QTest::newRow("XXA past its columns")     << QByteArray("XXA    3 4600000  1.0");
    QTest::newRow("250 of a third point")     << QByteArray("250    3  0.3");
    QTest::newRow("250 below nothing")        << QByteArray("250    3 -1.0");
    QTest::newRow("260 with a word")          << QByteArray("260    1 dois");
    QTest::newRow("XXP of one player")        << QByteArray("XXP    1");
    // A starting rank is four columns: a fifth would come back cut.
    QTest::newRow("260 past four columns")    << QByteArray("260    1 10000");
    QTest::newRow("XXA past four columns")    << QByteArray("XXA 10000  1.0");
    QTest::newRow("a later record")           << QByteArray("362 algo novo");
    // The 240 record: a type other than H and F, a round that is none, no player, a word.
    QTest::newRow("240 of a type unknown")    << QByteArray("240 U   3    1");
    QTest::newRow("240 of round 0")           << QByteArray("240 H   0    1");
    QTest::newRow("240 without players")      << QByteArray("240 H   3");
    QTest::newRow("240 with a word")          << QByteArray("240 F   3 dois");
    QTest::newRow("240 past four columns")    << QByteArray("240 F   3 10000");
    QTest::newRow("a rate unknown")           << QByteArray("ZRT bullet");
    // clang-format on
}

void TrfWriterTest::recordsOfAnUnknownShapeComeBackAsWritten()
{
    QFETCH(QByteArray, record);
    const QByteArray input
        = "012 Registros\n"
          "001    1 m    Alves, Ana                        2000 BRA     3000001 1990/01/01  1.0          2 w 1\n"
          "001    2 m    Barros, Bia                       1900 BRA     3000002 1991/01/01  0.0          1 b 0\n"
        + record + "\n";
    const TrfEvent event = readEvent(input);
    QCOMPARE(event.announcedRounds, 0);
    QCOMPARE(event.initialColour, '-');
    QVERIFY(event.accelerations.empty());
    QVERIFY(event.forbiddenPairs.empty());
    QVERIFY(event.absences.empty());
    QVERIFY(!event.rate);
    QCOMPARE(event.otherRecords.size(), std::size_t(1));
    QCOMPARE(event.otherRecords.front().text, QString::fromLatin1(record));
    for (const TrfLayout layout : { TrfLayout::Trf2026, TrfLayout::Trf16 })
        QVERIFY(lines(writeTrf(event, layout)).contains(QString::fromLatin1(record)));
}

void TrfWriterTest::whatALayoutCannotHoldIsTold()
{
    TrfEvent event;
    TrfPlayer player = handWrittenPlayer();
    player.name = QString(40, u'a');
    player.rounds = { { 0, '-', '?' }, { 3, 'w', '*' } };
    event.players = { player };
    event.rounds = 2;
    const QStringList losses = trfWriteLosses(event);
    QCOMPARE(losses.size(), 3);
    QVERIFY(losses.at(0).contains(QStringLiteral("15-47")));
    QVERIFY(losses.at(1).contains(QStringLiteral("rodada 1")));
    QVERIFY(losses.at(2).contains(QStringLiteral("rodada 2")));
    // What is written says no more than the columns hold, and the unreadable round stays so.
    const TrfEvent again = readEvent(writeTrf(event));
    QCOMPARE(again.players.front().name, QString(33, u'a'));
    QVERIFY(again.players.front().rounds.at(1).unreadable());
    QVERIFY(!again.problems.empty());
}

void TrfWriterTest::requestedByesAndTheRateRoundTrip()
{
    // Round 1 played; 1 and 3 ask for half a point in round 3, 2 is away in round 4 (the 240
    // record's "F": not paired, no points). The rate is the program's own record.
    const QByteArray input
        = "012 Byes adiante\r\n"
          "042 2027/01/10\r\n"
          "ZRT Rapid\r\n"
          "142 5\r\n"
          "001    1 m    Alves, Ana                        2000 BRA     3000001 1990/01/01  1.0          2 w 1\r\n"
          "001    2 m    Barros, Bia                       1900 BRA     3000002 1991/01/01  0.0          1 b 0\r\n"
          "001    3 m    Cunha, Caio                       1800 BRA     3000003 1992/01/01  1.0       0000 - U\r\n"
          "240 H 3 3 1\r\n"
          "240 f   4    2\r\n";
    const TrfEvent event = readEvent(input);
    QVERIFY(event.problems.empty());
    QVERIFY(event.otherRecords.empty());
    QVERIFY(event.rate == RateKind::Rapid);
    QCOMPARE(event.absences.size(), std::size_t(2));
    QCOMPARE(event.requestedAbsence(1, 3), 'H');
    QCOMPARE(event.requestedAbsence(3, 3), 'H');
    QCOMPARE(event.requestedAbsence(2, 4), 'Z');
    QCOMPARE(event.requestedAbsence(2, 3), char(0));
    QCOMPARE(event.requestedAbsence(1, 4), char(0));
    // TRF-2026 writes them in its columns (type 5, round 7-9, ranks in fours from 11), and reads
    // them back the same, to the byte when written again.
    const QByteArray written = writeTrf(event);
    const QStringList writtenLines = lines(written);
    QVERIFY(writtenLines.contains(QStringLiteral("240 H   3    3    1")));
    QVERIFY(writtenLines.contains(QStringLiteral("240 F   4    2")));
    QVERIFY(writtenLines.contains(QStringLiteral("ZRT rapid")));
    const TrfEvent again = readEvent(written);
    QVERIFY(again.rate == event.rate);
    for (const auto &[rank, round] : std::vector<std::pair<int, int>> { { 1, 3 }, { 3, 3 }, { 2, 4 }, { 2, 3 } })
        QCOMPARE(again.requestedAbsence(rank, round), event.requestedAbsence(rank, round));
    QCOMPARE(writeTrf(again), written);
    QVERIFY(trfWriteLosses(event).isEmpty());
    // TRF16 has no such record: the byes are told as lost, one a player; the rate stays.
    const QStringList sixteen = lines(writeTrf(event, TrfLayout::Trf16));
    QVERIFY(std::none_of(
        sixteen.begin(), sixteen.end(), [](const QString &line) { return line.startsWith(QStringLiteral("240")); }));
    QVERIFY(sixteen.contains(QStringLiteral("ZRT rapid")));
    const QStringList losses = trfWriteLosses(event, TrfLayout::Trf16);
    QCOMPARE(losses.size(), 3);
    QVERIFY2(losses.at(2).contains(QStringLiteral("nº 2, rodada 4")), qPrintable(losses.at(2)));
    QVERIFY(readEvent(writeTrf(event, TrfLayout::Trf16)).rate == event.rate);

    // Three hundred byes asked for one round go on lines a reader takes whole.
    TrfEvent many = event;
    many.absences = { { 9, 'H', {} } };
    for (int rank = 1; rank <= 300; ++rank)
        many.absences.front().ranks.push_back(rank);
    const QByteArray manyWritten = writeTrf(many);
    const QStringList manyLines = lines(manyWritten).filter(QRegularExpression(QStringLiteral("^240")));
    QCOMPARE(manyLines.size(), 3);
    for (const QString &line : manyLines)
        QVERIFY(line.size() <= 91 + 120 * 10);
    const TrfEvent manyAgain = readEvent(manyWritten);
    int asked = 0;
    for (int rank = 1; rank <= 300; ++rank)
        asked += manyAgain.requestedAbsence(rank, 9) == 'H' ? 1 : 0;
    QCOMPARE(asked, 300);
    QCOMPARE(writeTrf(manyAgain), manyWritten);
}

void TrfWriterTest::whatReadsBackOtherwiseIsTold()
{
    // A Latin-1 line four columns out of place, with four letters beyond ASCII in the name: the
    // reader keeps it as written, and in UTF-8 those letters take the four columns back, so that
    // the line reads otherwise. The writer cannot keep both; it says so.
    const QByteArray input
        = "012 Desalinhado\n"
          "001    1 m    Alves, Ana                        2000 BRA     3000001 1990/01/01  1.0    1     3 w 1\n"
          "001    3 m    Couto, L\xE9o\xFF\xFF\xFFs                        1800 BRA     3100003 "
          "1970/01/01  0.0    3     1 b 0\n";
    const TrfEvent event = readEvent(input);
    QVERIFY(!event.players.at(1).asWritten.isEmpty());
    const QString difference = trfReadBackDifference(event, writeTrf(event));
    QVERIFY2(difference.contains(QStringLiteral("nº 3")), qPrintable(difference));
    // An event that the written file does not hold is told too: here a line kept as written that
    // a program changed without clearing it.
    TrfEvent changed = readEvent(fixture(QStringLiteral("bad_lines.trf")));
    const auto kept = std::find_if(changed.players.begin(), changed.players.end(),
        [](const TrfPlayer &player) { return !player.asWritten.isEmpty(); });
    QVERIFY(kept != changed.players.end());
    kept->name = QStringLiteral("Outro, Nome");
    QVERIFY(!trfReadBackDifference(changed, writeTrf(changed)).isEmpty());
}

void TrfWriterTest::saveReplacesTheFileWholeOrNotAtAll()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("event.trf"));
    {
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("the old file\n");
    }
    const TrfEvent event = readEvent(fixture(QStringLiteral("standings_swiss.trf")));
    QCOMPARE(saveTrf(event, path), QString());
    QFile saved(path);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QCOMPARE(saved.readAll(), writeTrf(event));
    saved.close();
    // Where no file can be made, the error is told and nothing is left half written.
    const QString nowhere = dir.filePath(QStringLiteral("no such folder/event.trf"));
    QVERIFY(!saveTrf(event, nowhere).isEmpty());
    QVERIFY(!QFile::exists(nowhere));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList { QStringLiteral("event.trf") });
}

QTEST_GUILESS_MAIN(TrfWriterTest)
#include "tst_trfwriter.moc"

// The TRF reader on small files as they come from pairing programs on any system: line ends,
// encodings, a BOM, blanks at the ends of lines, other records; then lines that cannot be read,
// and files that are no report at all.

#include "trfreader.h"

#include <QFile>
#include <QTest>

using namespace zul::tournament;

namespace {

QByteArray fixture(const char *name)
{
    QFile file(QStringLiteral(ZUL_FIXTURES "/") + QLatin1String(name));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("no fixture %s", name);
    return file.readAll();
}

TrfEvent readEvent(const QByteArray &bytes)
{
    TrfReading reading = readTrf(bytes);
    if (const auto *refusal = std::get_if<TrfRefusal>(&reading))
        qFatal("refused: %s", qPrintable(refusal->reason));
    return std::get<TrfEvent>(std::move(reading));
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

QList<int> touched(const LineProblem &problem)
{
    QList<int> ranks(problem.touchedRanks.begin(), problem.touchedRanks.end());
    std::sort(ranks.begin(), ranks.end());
    return ranks;
}

} // namespace

class TrfReaderTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void windowsFileInLatin1();
    void utf8WithABomAndOtherRecords();
    void lineEndsAndTrailingBlanksReadAlike_data();
    void lineEndsAndTrailingBlanksReadAlike();
    void roundsStillToBePlayed();
    void aContradictionInARoundToPlayLeavesTheGamesPlayed();
    void doubtfulFieldsAreToldWithTheirLines_data();
    void doubtfulFieldsAreToldWithTheirLines();
    void aLongLineIsBoundedAndToldOnce_data();
    void aLongLineIsBoundedAndToldOnce();
    void namesInEveryEncoding_data();
    void namesInEveryEncoding();
    void badLinesAreReportedAndTheRestStands();
    void roundBlocksThatCannotBeRead_data();
    void roundBlocksThatCannotBeRead();
    void aPlayerPairedWithHimself_data();
    void aPlayerPairedWithHimself();
    void aLineOutOfItsColumnsWithholds_data();
    void aLineOutOfItsColumnsWithholds();
    void refusesWhatIsNoReport_data();
    void refusesWhatIsNoReport();
    void refusesWhatIsNoFile_data();
    void refusesWhatIsNoFile();
};

void TrfReaderTest::windowsFileInLatin1()
{
    const TrfEvent event = readEvent(fixture("windows_latin1.trf"));
    QCOMPARE(event.name, QStringLiteral("Torneio Relâmpago de São João"));
    QCOMPARE(event.city, QStringLiteral("Conceição do Araguaia"));
    QCOMPARE(event.startDate, QStringLiteral("2026/06/24"));
    QCOMPARE(event.year(), 2026);
    QVERIFY2(event.problems.empty(), qPrintable(event.problems.empty() ? QString() : event.problems[0].what));
    QCOMPARE(event.rounds, 3);
    QCOMPARE(int(event.players.size()), 4);
    const TrfPlayer &first = event.players[0];
    QCOMPARE(first.name, QStringLiteral("Gonçalves, João"));
    QCOMPARE(first.title, QStringLiteral("g"));
    QCOMPARE(first.rating, 2512);
    QCOMPARE(first.fideId, qint64(2101234));
    QCOMPARE(first.birthYear, 1990);
    // The lower-case bye code reads as its capital.
    QCOMPARE(roundsText(first), QStringLiteral("3w1 2b= 0-H"));
    QCOMPARE(event.players[2].name, QStringLiteral("Müller, Jörg"));
    QCOMPARE(event.players[2].birthYear, 1975);
    const TrfPlayer &last = event.players[3];
    QCOMPARE(last.name, QStringLiteral("Peña, Iñigo"));
    QCOMPARE(last.rating, 0);
    QCOMPARE(last.fideId, qint64(0));
    QCOMPARE(last.line, 12);
    QCOMPARE(roundsText(last), QStringLiteral("2b= 3b1 0-U"));
}

void TrfReaderTest::utf8WithABomAndOtherRecords()
{
    const TrfEvent event = readEvent(fixture("utf8_bom.trf"));
    QCOMPARE(event.name, QStringLiteral("Open Internacional — Edição 2026"));
    QVERIFY2(event.problems.empty(), qPrintable(event.problems.empty() ? QString() : event.problems[0].what));
    QCOMPARE(int(event.players.size()), 3);
    QCOMPARE(event.players[0].name, QStringLiteral("Štěpánek, Jiří"));
    // A blank block in the middle is a round without a game.
    QCOMPARE(roundsText(event.players[0]), QStringLiteral("2w1 0-Z 3b="));
    // Padded by bytes, not characters: its rating and rounds still stand where they are.
    QCOMPARE(event.players[1].name, QStringLiteral("Łukasiewicz, Zoë"));
    QCOMPARE(event.players[1].rating, 2044);
    QCOMPARE(event.players[1].fideId, qint64(1100001));
    // The line stops after two rounds; the third is none.
    QCOMPARE(roundsText(event.players[1]), QStringLiteral("1b0 3w- 0-Z"));
    QCOMPARE(event.players[2].name, QStringLiteral("Nguyễn, Văn Anh"));
    QCOMPARE(event.players[2].rating, 1811);
    QCOMPARE(roundsText(event.players[2]), QStringLiteral("0-Z 2b+ 1w="));
    for (const TrfPlayer &player : event.players)
        QVERIFY2(!player.name.contains(QChar::ReplacementCharacter), qPrintable(player.name));
}

void TrfReaderTest::lineEndsAndTrailingBlanksReadAlike_data()
{
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray lines[] = {
        "012 Final",
        "042 2026/05/30",
        "001    1 m    Silva, Ana                        1800 BRA     1000001 2000/01/01  1.0    1     2 w 1",
        "001    2 m    Souza, Rui                        1700 BRA     1000002 2000/01/01  0.0    2     1 b 0",
    };
    const auto joined = [&lines](const QByteArray &end, const QByteArray &trail) {
        QByteArray text;
        for (const QByteArray &line : lines)
            text += line + trail + end;
        return text;
    };
    QTest::newRow("LF") << joined("\n", "");
    QTest::newRow("CRLF") << joined("\r\n", "");
    // The layout itself ends each line with a CR.
    QTest::newRow("CR only") << joined("\r", "");
    QTest::newRow("CR only, blanks before it") << joined("\r", "  ");
    QTest::newRow("blanks before CRLF") << joined("\r\n", "   \t ");
    QTest::newRow("no final newline") << joined("\n", "").chopped(1);
    QTest::newRow("BOM and blank lines") << "\xEF\xBB\xBF" + joined("\n\n", "");
    // Files joined into one, each saved with its mark: a mark at a line's start is no text.
    QTest::newRow("two BOMs at the start") << "\xEF\xBB\xBF\xEF\xBB\xBF" + joined("\r\n", "");
    QTest::newRow("a BOM on a line of its own") << "\xEF\xBB\xBF\r\n\xEF\xBB\xBF\r\n" + joined("\r\n", "");
    QTest::newRow("a BOM before a player line") << joined("\n", "").replace("\n001    2",
        "\n\xEF\xBB\xBF"
        "001    2");
}

void TrfReaderTest::lineEndsAndTrailingBlanksReadAlike()
{
    QFETCH(QByteArray, bytes);
    const TrfEvent event = readEvent(bytes);
    QCOMPARE(event.name, QStringLiteral("Final"));
    QVERIFY(event.problems.empty());
    QVERIFY(event.otherRecords.empty());
    QCOMPARE(int(event.players.size()), 2);
    QCOMPARE(event.players[0].name, QStringLiteral("Silva, Ana"));
    QCOMPARE(roundsText(event.players[0]), QStringLiteral("2w1"));
    QCOMPARE(roundsText(event.players[1]), QStringLiteral("1b0"));
}

// Written during the event, with CR line ends and no dates but the rounds': round 2 is paired and
// not yet played.
void TrfReaderTest::roundsStillToBePlayed()
{
    const TrfEvent event = readEvent(fixture("mid_event_cr.trf"));
    QVERIFY2(event.problems.empty(), qPrintable(event.problems.empty() ? QString() : event.problems[0].what));
    QCOMPARE(event.name, QStringLiteral("Aberto Relâmpago de Agosto"));
    QCOMPARE(event.announcedRounds, 3);
    QCOMPARE(event.roundDates, (QStringList { "26/08/01", "26/08/02", "26/08/03" }));
    // No start or end date: the year is the rounds'.
    QCOMPARE(event.year(), 2026);
    QCOMPARE(int(event.players.size()), 4);
    QCOMPARE(event.players[3].line, 7);
    const QStringList rounds { "2w1 3b?", "1b0 4w?", "4w= 1w?", "3b= 2b?" };
    for (int at = 0; at < 4; ++at)
        QCOMPARE(roundsText(event.players[std::size_t(at)]), rounds[at]);
    QVERIFY(event.players[0].rounds[1].pending());
    QVERIFY(!event.players[0].rounds[0].pending());
}

// Both players of a round still to be played written with white: the pairing of that round is in
// doubt, not the games before it, which keep their figures.
void TrfReaderTest::aContradictionInARoundToPlayLeavesTheGamesPlayed()
{
    QByteArray bytes = fixture("mid_event_cr.trf");
    const QByteArray paired = "     2 w 1     3 b";
    QVERIFY(bytes.contains(paired));
    bytes.replace(paired, "     2 w 1     3 w");
    const TrfEvent event = readEvent(bytes);
    QCOMPARE(int(event.problems.size()), 1);
    const LineProblem &problem = event.problems.front();
    QVERIFY2(problem.what.contains(QStringLiteral("rodada 2")), qPrintable(problem.what));
    QCOMPARE(::touched(problem), (QList<int> { 1, 3 }));
    QCOMPARE(int(problem.effect), int(LineProblem::Effect::MarksPairing));
    QVERIFY(!problem.withholds());
    QCOMPARE(roundsText(event.players[0]), QStringLiteral("2w1 3w?"));
}

void TrfReaderTest::doubtfulFieldsAreToldWithTheirLines_data()
{
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("says");
    QTest::addColumn<QList<int>>("touched");
    QTest::addColumn<int>("effect");
    // doubtful_fields.trf, CRLF and Latin-1: no date at all, XXR 2.
    // clang-format off
    QTest::newRow("no dates: the year is a guess") << 1 << "o arquivo não tem datas (registros 042, 052 e 132)" << QList<int> {} << int(LineProblem::Effect::MarksYear);
    QTest::newRow("birth date that cannot be read") << 4 << "nº 2: a data de nascimento «31/12/90» não se lê" << QList<int> { 2 } << int(LineProblem::Effect::MarksK);
    QTest::newRow("points column against the results") << 4 << "nº 2: a coluna de pontos (81-84) diz «1.5», mas os resultados somam 1.0" << QList<int> { 2 } << int(LineProblem::Effect::MarksPoints);
    QTest::newRow("a round beyond the announced count") << 5 << "nº 3: 1 rodada além das 2 que o arquivo anuncia (XXR)" << QList<int> { 3 } << int(LineProblem::Effect::MarksRounds);
    QTest::newRow("mistyped record code") << 7 << "o código de registro é «101», não 001, numa linha com a forma de uma linha de jogador (nº 5)" << QList<int> {} << int(LineProblem::Effect::Withholds);
    // clang-format on
}

void TrfReaderTest::doubtfulFieldsAreToldWithTheirLines()
{
    QFETCH(int, line);
    QFETCH(QString, says);
    QFETCH(QList<int>, touched);
    QFETCH(int, effect);
    const TrfEvent event = readEvent(fixture("doubtful_fields.trf"));
    QCOMPARE(int(event.problems.size()), 5);
    const auto found = std::find_if(event.problems.begin(), event.problems.end(),
        [&says](const LineProblem &problem) { return problem.what.startsWith(says); });
    QVERIFY2(found != event.problems.end(), qPrintable(says));
    QCOMPARE(found->line, line);
    QCOMPARE(::touched(*found), touched);
    QCOMPARE(int(found->effect), effect);
    // The record that was no player's is not one; the round past the count is not read.
    QCOMPARE(int(event.players.size()), 4);
    QCOMPARE(event.rounds, 2);
    QCOMPARE(roundsText(event.players[2]), QStringLiteral("4w1 1w0"));
    QCOMPARE(event.players[1].name, QStringLiteral("Bento, Ivo"));
    QCOMPARE(event.players[3].name, QStringLiteral("Duarte, Inês"));
}

void TrfReaderTest::aLongLineIsBoundedAndToldOnce_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("rounds");
    QTest::addColumn<QString>("says");
    // Both players' lines hold the same games, so that only the length is at fault.
    const auto file = [](const QByteArray &header, const QByteArray &first, const QByteArray &second, int blocks) {
        return "042 2026/01/01\n" + header
            + "001    1 m    Silva, Ana                        1800 BRA     1000001 2000/01/01         1  "
            + first.repeated(blocks) + "\n001    2 m    Souza, Rui                        1700 BRA     1000002 "
            + "2000/01/01         2  " + second.repeated(blocks) + "\n";
    };
    // clang-format off
    QTest::newRow("rounds past the announced count") << file("XXR 3\n", "   2 w 1  ", "   1 b 0  ", 10) << 3 << "nº 1: 7 rodadas além das 3 que o arquivo anuncia (XXR)";
    // Two megabytes on one line: every ten columns would be a round.
    QTest::newRow("two megabytes past the announced count") << file("XXR 3\n", "   2 w 1  ", "   1 b 0  ", 200'000) << 3 << "nº 1: a linha passa de 120 rodadas, além das 3 que o arquivo anuncia (XXR)";
    QTest::newRow("two megabytes, a count past the bound") << file("XXR 1000\n", "   2 w 1  ", "   1 b 0  ", 200'000) << 120 << "nº 1: a linha passa de 120 rodadas, o máximo que este programa lê (o arquivo anuncia 1000, XXR)";
    QTest::newRow("two megabytes without a count") << file("", "   2 w 1  ", "   1 b 0  ", 200'000) << 120 << "nº 1: a linha passa de 120 rodadas";
    QTest::newRow("every round unreadable") << file("", "  x2 w 1  ", "   1 b 0  ", 200'000) << 120 << "mais 117 rodadas ilegíveis";
    // clang-format on
}

void TrfReaderTest::aLongLineIsBoundedAndToldOnce()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, rounds);
    QFETCH(QString, says);
    const TrfEvent event = readEvent(bytes);
    QCOMPARE(event.rounds, rounds);
    QCOMPARE(int(event.players.size()), 2);
    for (const TrfPlayer &player : event.players)
        QCOMPARE(int(player.rounds.size()), rounds);
    const int firstLine = bytes.contains("XXR") ? 3 : 2;
    QCOMPARE(event.players[0].line, firstLine);
    // Whatever the line's length, its problems are few and short, and each is said once.
    qsizetype told = 0;
    int saying = 0;
    for (const LineProblem &problem : event.problems) {
        told += problem.what.size();
        saying += problem.line == firstLine && problem.what.contains(says) ? 1 : 0;
    }
    QVERIFY2(event.problems.size() <= 3, qPrintable(event.problems.back().what));
    QVERIFY2(told < 800, qPrintable(QString::number(told)));
    QCOMPARE(saying, 1);
}

void TrfReaderTest::namesInEveryEncoding_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QString>("reads");
    // clang-format off
    QTest::newRow("UTF-8") << QByteArray("Gon\xC3\xA7" "alves, Jo\xC3\xA3o") << QStringLiteral("Gonçalves, João");
    QTest::newRow("Latin-1") << QByteArray("Gon\xE7" "alves, Jo\xE3o") << QStringLiteral("Gonçalves, João");
    QTest::newRow("Windows code page") << QByteArray("\x8A" "ediv\xFD, \x8A" "imon") << QStringLiteral("Šedivý, Šimon");
    QTest::newRow("broken UTF-8 read byte by byte") << QByteArray("M\xC3\xBCller \xC3") << QStringLiteral("MÃ¼ller Ã");
    // clang-format on
}

void TrfReaderTest::namesInEveryEncoding()
{
    QFETCH(QByteArray, name);
    QFETCH(QString, reads);
    const QByteArray line = "001    1 m    " + name.leftJustified(33, ' ') + " 1800 BRA     1000001";
    const TrfEvent event = readEvent(line);
    QCOMPARE(event.players.front().name, reads);
    QCOMPARE(event.players.front().rating, 1800);
}

void TrfReaderTest::badLinesAreReportedAndTheRestStands()
{
    const TrfEvent event = readEvent(fixture("bad_lines.trf"));
    // The line whose rank cannot be read has no place in the report.
    QList<int> ranks;
    for (const TrfPlayer &player : event.players)
        ranks << player.rank;
    QCOMPARE(ranks, (QList<int> { 2, 3, 4, 4, 5, 6, 7, 8, 10, 11 }));

    struct Expected {
        int line;
        const char *says;
        QList<int> touched;
    };
    // clang-format off
    const QList<Expected> expected {
        { 2, "o número inicial (colunas 5-8) não é um número: «1x»", {} },
        // The cut round is also the game of the player it names, who wrote it whole.
        { 3, "nº 2: rodada 2 cortada: falta o resultado contra o nº 7", { 2, 7 } },
        { 4, "nº 3, rodada 2: o adversário nº 9 não está na lista de jogadores", { 3 } },
        { 6, "o número inicial 4 aparece em mais de uma linha (linhas 5, 6)", { 4 } },
        { 7, "nº 5, rodada 1: «1» com brancas contradiz a linha 8 do nº 6 («1» com brancas)", { 5, 6 } },
        { 11, "nº 10: o rating (colunas 49-52) não é um número: «2l00»", { 10, 11 } },
    };
    // clang-format on
    QCOMPARE(int(event.problems.size()), expected.size());
    for (int at = 0; at < expected.size(); ++at) {
        const LineProblem &problem = event.problems[std::size_t(at)];
        QCOMPARE(problem.line, expected[at].line);
        QVERIFY2(problem.what.startsWith(QString::fromUtf8(expected[at].says)), qPrintable(problem.what));
        QCOMPARE(touched(problem), expected[at].touched);
    }
}

// A line that names its own number in a round would answer itself in the cross-check, and a
// draw with oneself could make a norm: it is a contradiction that withholds the player.
void TrfReaderTest::aPlayerPairedWithHimself_data()
{
    QTest::addColumn<QByteArray>("block");
    // clang-format off
    QTest::newRow("a draw")            << QByteArray("   1 w =");
    QTest::newRow("a double forfeit")  << QByteArray("   1 - -");
    QTest::newRow("a game not rated")  << QByteArray("   1 b D");
    // clang-format on
}

void TrfReaderTest::aPlayerPairedWithHimself()
{
    QFETCH(QByteArray, block);
    const QByteArray text
        = "042 2026/05/01\n"
          "001    1 m    Silva, Ana                        1800 BRA     1000001 2000/01/01         1     2 w 1  "
        + block
        + "\n001    2 m    Souza, Rui                        1700 BRA     1000002 2000/01/01         2     1 b 0\n";
    const TrfEvent event = readEvent(text);
    QCOMPARE(int(event.problems.size()), 1);
    const LineProblem &problem = event.problems.front();
    QCOMPARE(problem.line, 2);
    QVERIFY2(problem.what.contains(QStringLiteral("rodada 2: emparceirado consigo mesmo")), qPrintable(problem.what));
    QVERIFY(problem.withholds());
    QCOMPARE(touched(problem), (QList<int> { 1 }));
}

// A line shifted by a column, which no re-read by bytes puts back: its rating would be read as
// "198" for 1987 and every opponent's change computed from it; the line withholds the player and
// those who met him.
void TrfReaderTest::aLineOutOfItsColumnsWithholds_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("says");
    // clang-format off
    QTest::newRow("the rating one column right") << QByteArray("001    1 m    Silva, Ana                         1987BRA     1000001 2000/01/01  1.0    1     2 w 1") << "«  1987»";
    QTest::newRow("the rating one column left")  << QByteArray("001    1 m    Silva, Ana                       1987  BRA     1000001 2000/01/01  1.0    1     2 w 1") << "«1987  »";
    // clang-format on
}

void TrfReaderTest::aLineOutOfItsColumnsWithholds()
{
    QFETCH(QByteArray, line);
    QFETCH(QString, says);
    const QByteArray text = "042 2026/05/01\n" + line
        + "\n001    2 m    Souza, Rui                        1700 BRA     1000002 2000/01/01  0.0    2     1 b 0\n";
    const TrfEvent event = readEvent(text);
    QVERIFY(!event.problems.empty());
    const LineProblem &problem = event.problems.front();
    QCOMPARE(problem.line, 2);
    QVERIFY2(problem.what.contains(QStringLiteral("fora das colunas")) && problem.what.contains(says),
        qPrintable(problem.what));
    QVERIFY(problem.withholds());
    QCOMPARE(touched(problem), (QList<int> { 1, 2 }));
}

void TrfReaderTest::roundBlocksThatCannotBeRead_data()
{
    QTest::addColumn<QByteArray>("block");
    QTest::addColumn<QString>("says");
    // clang-format off
    QTest::newRow("opponent cut inside its field") << QByteArray("  2") << "rodada 1 cortada";
    QTest::newRow("opponent not a number") << QByteArray("  x2 w 1") << "rodada 1: o adversário não é um número";
    QTest::newRow("unknown colour") << QByteArray("   2 q 1") << "rodada 1: cor desconhecida";
    QTest::newRow("unknown result") << QByteArray("   2 w 7") << "rodada 1: resultado desconhecido";
    QTest::newRow("shifted one column") << QByteArray("    2 w 1") << "rodada 1 fora das colunas";
    QTest::newRow("bye with an opponent") << QByteArray("   2 - H") << "rodada 1: bye (H) com adversário";
    QTest::newRow("game without opponent") << QByteArray("0000 w 1") << "rodada 1: resultado «1» sem adversário";
    // clang-format on
}

void TrfReaderTest::roundBlocksThatCannotBeRead()
{
    QFETCH(QByteArray, block);
    QFETCH(QString, says);
    const QByteArray text
        = "001    1 m    Silva, Ana                        1800 BRA     1000001 2000/01/01  1.0    1  " + block
        + "\n001    2 m    Souza, Rui                        1700 BRA     1000002 2000/01/01  0.0    2     1 b 0\n";
    const TrfEvent event = readEvent(text);
    QVERIFY(!event.problems.empty());
    QCOMPARE(event.problems[0].line, 1);
    QVERIFY2(event.problems[0].what.contains(says), qPrintable(event.problems[0].what));
    // The player named in the other line is touched too: the game is both players'.
    QCOMPARE(touched(event.problems[0]), (QList<int> { 1, 2 }));
}

void TrfReaderTest::refusesWhatIsNoReport_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("says");
    // Whether it is read as an event not yet given its players, as the event file is opened.
    QTest::addColumn<bool>("anEvent");
    QTest::newRow("a CSV list") << fixture("not_a_trf.txt") << "não há nenhuma linha de jogador (registro 001)"
                                << false;
    QTest::newRow("empty") << QByteArray() << "O arquivo está vazio." << false;
    QTest::newRow("only a header") << QByteArray("012 Torneio\r\n022 Cidade\r\n") << "não há nenhuma linha de jogador"
                                   << true;
    QTest::newRow("a new event as written")
        << QByteArray("012 Aberto\r\n062 0\r\n072 0\r\n122 90'+30\"\r\nZRT rapid\r\n"
                      "142 9\r\n152 W\r\n192 Swiss (Dutch)\r\n212 BH-C1, BH, SB\r\n")
        << "não há nenhuma linha de jogador" << true;
    QTest::newRow("a header and a line of no record")
        << QByteArray("012 Torneio\r\nnotas do árbitro\r\n") << "não há nenhuma linha de jogador" << false;
    QTest::newRow("a header and a record not modelled")
        << QByteArray("012 Torneio\r\n202 dados\r\n") << "não há nenhuma linha de jogador" << false;
    const QString report = QStringLiteral("012 Aberto\r\n001    1 m    Silva, Ana                        1800 BRA\r\n");
    const auto utf16 = [](const QString &text, QSysInfo::Endian order, bool mark) {
        QByteArray bytes = mark ? QByteArray(order == QSysInfo::LittleEndian ? "\xFF\xFE" : "\xFE\xFF") : QByteArray();
        for (const QChar c : text) {
            const char low = char(c.unicode() & 0xff), high = char(c.unicode() >> 8);
            bytes.append(order == QSysInfo::LittleEndian ? low : high)
                .append(order == QSysInfo::LittleEndian ? high : low);
        }
        return bytes;
    };
    QTest::newRow("UTF-16, little-endian with its mark")
        << utf16(report, QSysInfo::LittleEndian, true) << "O arquivo está em UTF-16" << false;
    QTest::newRow("UTF-16, big-endian without a mark")
        << utf16(report, QSysInfo::BigEndian, false) << "O arquivo está em UTF-16" << false;
    QTest::newRow("UTF-16 without a mark, a Cyrillic name first")
        << utf16(QStringLiteral("012 Турнир\r\n") + report, QSysInfo::LittleEndian, false) << "O arquivo está em UTF-16"
        << false;
    QTest::newRow("an image") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) << "tem conteúdo binário" << false;
}

void TrfReaderTest::refusesWhatIsNoFile_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("says");
    QTest::newRow("a folder") << QStringLiteral(ZUL_FIXTURES) << "não é um arquivo comum";
    QTest::newRow("a device") << QStringLiteral("/dev/zero") << "não é um arquivo comum";
    QTest::newRow("nothing there") << QStringLiteral(ZUL_FIXTURES "/nenhum.trf") << "Não foi possível abrir o arquivo";
}

void TrfReaderTest::refusesWhatIsNoFile()
{
    QFETCH(QString, path);
    QFETCH(QString, says);
    const TrfReading reading = readTrfFile(path);
    const auto *refusal = std::get_if<TrfRefusal>(&reading);
    QVERIFY(refusal);
    QVERIFY2(refusal->reason.contains(says), qPrintable(refusal->reason));
}

void TrfReaderTest::refusesWhatIsNoReport()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, says);
    QFETCH(bool, anEvent);
    const TrfReading reading = readTrf(bytes);
    const auto *refusal = std::get_if<TrfRefusal>(&reading);
    QVERIFY(refusal);
    QVERIFY2(refusal->reason.contains(says), qPrintable(refusal->reason));
    const TrfReading asEvent = readTrf(bytes, TrfPlayers::Optional);
    QCOMPARE(std::holds_alternative<TrfEvent>(asEvent), anEvent);
    if (anEvent) {
        QVERIFY(std::get<TrfEvent>(asEvent).players.empty());
        QVERIFY(std::get<TrfEvent>(asEvent).problems.empty());
    } else {
        QCOMPARE(std::get<TrfRefusal>(asEvent).reason, refusal->reason);
    }
}

QTEST_GUILESS_MAIN(TrfReaderTest)
#include "tst_trfreader.moc"

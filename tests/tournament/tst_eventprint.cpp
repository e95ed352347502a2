// The event's printed tables built without a printer: the standings, the crosstable and the wall
// chart of a 4-player round robin and of a 6-player Swiss with a bye and a forfeit, cell by cell
// as the rules write them; the decimal separator of the user's numbers; and the pages, laid out
// on a PDF writer as on a printer, growing with the players, each page with its headings, every
// text inside the page.

#include "crosstablesheet.h"
#include "fakeprintpreview.h"
#include "printedsheet.h"
#include "runningevent.h"
#include "standingssheet.h"
#include "wallchartsheet.h"

#include <QBuffer>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

using namespace zul::tournament;

using SheetBuilder = Sheet (*)(const RunningEvent &);
Q_DECLARE_METATYPE(SheetBuilder)

namespace {

RunningEvent opened(const QString &file)
{
    std::variant<RunningEvent, QString> event = RunningEvent::open(QStringLiteral(ZUL_FIXTURES "/") + file);
    if (const QString *why = std::get_if<QString>(&event))
        qFatal("%s", qPrintable(*why));
    return std::get<RunningEvent>(std::move(event));
}

// An event of this many players, its first rounds paired and played: white wins every board.
RunningEvent played(const QString &path, int players, PairingSystem system, int rounds = 1)
{
    EventSetup setup;
    setup.name = QStringLiteral("Aberto das Páginas");
    setup.rounds = 5;
    setup.system = system;
    std::variant<RunningEvent, QString> made = RunningEvent::create(setup, path);
    RunningEvent &event = std::get<RunningEvent>(made);
    for (int at = 0; at < players; ++at) {
        PlayerEntry entry;
        entry.name = QStringLiteral("Jogador %1").arg(at + 1, 3, 10, QLatin1Char('0'));
        entry.rating = 2400 - at;
        event.addPlayer(entry);
    }
    for (int round = 1; round <= rounds; ++round) {
        if (const QString problem = event.pairNext(); !problem.isEmpty())
            qFatal("%s", qPrintable(problem));
        for (const BoardResult &board : event.boards(round))
            event.setResult(round, board.white, '1');
    }
    return std::move(event);
}

struct Laid {
    std::vector<SheetPage> pages;
    double width = 0;
    int painted = 0; // the pages of the PDF painted from the same sheet
};

Laid layOut(const Sheet &sheet)
{
    Laid laid;
    {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setPageLayout(sheet.layout);
        writer.setResolution(300);
        laid.pages = sheetPages(writer, sheet);
        laid.width = writer.width();
        if (!paintSheet(writer, sheet))
            qFatal("not painted");
        laid.painted = FakePrintPreview::pagesOf(buffer.data());
    }
    return laid;
}

QString joined(const QStringList &cells)
{
    return cells.join(u'|');
}

} // namespace

class EventPrintTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { qputenv("LC_ALL", "pt_BR.UTF-8"); }
    void cleanupTestCase() { qunsetenv("LC_ALL"); }
    void standingsRows_data();
    void standingsRows();
    void crosstableRows_data();
    void crosstableRows();
    void wallChartRows_data();
    void wallChartRows();
    void pointsWrittenInTheUsersDecimalSeparator_data();
    void pointsWrittenInTheUsersDecimalSeparator();
    void pagesGrowWithThePlayers_data();
    void pagesGrowWithThePlayers();
    void longNamesAreShortenedNumbersNever();
    void wallChartNamesTheFreeRound();
    void wallChartKeepsARoundOnOnePage_data();
    void wallChartKeepsARoundOnOnePage();
    void anEnglishDesktopReadsTheSheetsInEnglish();

private:
    QTemporaryDir folder;
};

void EventPrintTest::standingsRows_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("cells");
    // clang-format off
    QTest::newRow("headings") << "print_swiss.trf" << -1 << "Pos|Nº|Tít|Nome|Fed|Rating|Pts|WIN";
    QTest::newRow("rr: 1st, SB 2x0 + ½x2 + 1x1,5") << "print_roundrobin.trf" << 0 << "1|1|GM|Alves, Ana|BRA|2450|2,5|2,5";
    QTest::newRow("rr: forfeit counts for SB") << "print_roundrobin.trf" << 1 << "2|2|IM|Barros, Bia|ARG|2380|2|2";
    QTest::newRow("rr: untitled") << "print_roundrobin.trf" << 2 << "3|3||Costa, Caio|BRA|2200|1,5|1";
    QTest::newRow("rr: FIDE's short title spelled") << "print_roundrobin.trf" << 3 << "4|4|FM|Dias, Davi|POR|2100|0|0";
    QTest::newRow("swiss: shared first") << "print_swiss.trf" << 0 << "1-2|1|GM|Alves, Ana|BRA|2300|2,5|2";
    QTest::newRow("swiss: forfeit win is a win") << "print_swiss.trf" << 1 << "1-2|2|IM|Barros, Bia|ARG|2250|2,5|2";
    QTest::newRow("swiss: pairing bye is a win") << "print_swiss.trf" << 2 << "3|5|FM|Esteves, Eva|BRA|2100|2|2";
    QTest::newRow("swiss: requested bye") << "print_swiss.trf" << 4 << "5|6||Faria, Fábio|BRA|2050|1|0";
    // clang-format on
}

void EventPrintTest::standingsRows()
{
    QFETCH(QString, file);
    QFETCH(int, position);
    QFETCH(QString, cells);
    const Sheet sheet = standingsSheet(opened(file));
    QCOMPARE(sheet.sections.size(), std::size_t(1));
    if (position < 0) {
        QStringList headings;
        for (const SheetColumn &column : sheet.columns)
            headings << column.heading;
        QCOMPARE(joined(headings), cells);
        QVERIFY(sheet.columns[3].stretches);
        QVERIFY(sheet.notes.value(0).startsWith(QStringLiteral("WIN: ")));
        return;
    }
    QCOMPARE(joined(sheet.sections[0].rows.at(std::size_t(position))), cells);
    QVERIFY(sheet.title.endsWith(opened(file).event().name));
    QCOMPARE(sheet.subtitle, QStringLiteral("Depois da rodada 3 de 3"));
}

void EventPrintTest::crosstableRows_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("cells");
    // clang-format off
    QTest::newRow("rr: headings") << "print_roundrobin.trf" << -1 << "Nº|Nome|Rating|1|2|3|4|Pts|Pos";
    QTest::newRow("rr: 1") << "print_roundrobin.trf" << 0 << "1|Alves, Ana|2450|×|½|1|1|2,5|1";
    QTest::newRow("rr: 2, forfeit won") << "print_roundrobin.trf" << 1 << "2|Barros, Bia|2380|½|×|½|+|2|2";
    QTest::newRow("rr: 3") << "print_roundrobin.trf" << 2 << "3|Costa, Caio|2200|0|½|×|1|1,5|3";
    QTest::newRow("rr: 4, forfeit lost") << "print_roundrobin.trf" << 3 << "4|Dias, Davi|2100|0|−|0|×|0|4";
    QTest::newRow("swiss: headings") << "print_swiss.trf" << -1 << "Pos|Nº|Nome|Rating|1|2|3|Pts";
    QTest::newRow("swiss: 1st") << "print_swiss.trf" << 0 << "1-2|1|Alves, Ana|2300|4b1|2p½|3b1|2,5";
    QTest::newRow("swiss: forfeit won") << "print_swiss.trf" << 1 << "1-2|2|Barros, Bia|2250|5p1|1b½|6p+|2,5";
    QTest::newRow("swiss: pairing bye") << "print_swiss.trf" << 2 << "3|5|Esteves, Eva|2100|2b0|bye 1|4b1|2";
    QTest::newRow("swiss: 4th") << "print_swiss.trf" << 3 << "4|3|Costa, Caio|2200|6b½|4p1|1p0|1,5";
    QTest::newRow("swiss: requested bye, forfeit lost") << "print_swiss.trf" << 4 << "5|6|Faria, Fábio|2050|3p½|bye ½|2b−|1";
    QTest::newRow("swiss: last") << "print_swiss.trf" << 5 << "6|4|Dias, Davi|2150|1p0|3b0|5p0|0";
    // clang-format on
}

void EventPrintTest::crosstableRows()
{
    QFETCH(QString, file);
    QFETCH(int, row);
    QFETCH(QString, cells);
    const Sheet sheet = crosstableSheet(opened(file));
    QVERIFY(sheet.grid);
    QCOMPARE(sheet.layout.orientation(), QPageLayout::Landscape);
    if (row < 0) {
        QStringList headings;
        for (const SheetColumn &column : sheet.columns)
            headings << column.heading;
        QCOMPARE(joined(headings), cells);
        return;
    }
    QCOMPARE(joined(sheet.sections.at(0).rows.at(std::size_t(row))), cells);
}

void EventPrintTest::wallChartRows_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("round");
    QTest::addColumn<QStringList>("rows");
    // clang-format off
    QTest::newRow("swiss 1: boards by pairing number") << "print_swiss.trf" << 1 << QStringList {
        "1|1 Alves, Ana|1 - 0|4 Dias, Davi", "2|5 Esteves, Eva|0 - 1|2 Barros, Bia", "3|3 Costa, Caio|½ - ½|6 Faria, Fábio" };
    QTest::newRow("swiss 2: both byes") << "print_swiss.trf" << 2 << QStringList {
        "1|2 Barros, Bia|½ - ½|1 Alves, Ana", "2|4 Dias, Davi|0 - 1|3 Costa, Caio",
        "|5 Esteves, Eva||bye do emparceiramento, 1 ponto", "|6 Faria, Fábio||bye pedido, ½ ponto" };
    QTest::newRow("swiss 3: a forfeit") << "print_swiss.trf" << 3 << QStringList {
        "1|1 Alves, Ana|1 - 0|3 Costa, Caio", "2|6 Faria, Fábio|− - +|2 Barros, Bia", "3|5 Esteves, Eva|1 - 0|4 Dias, Davi" };
    QTest::newRow("rr 3: the table's boards") << "print_roundrobin.trf" << 3 << QStringList {
        "1|2 Barros, Bia|+ - −|4 Dias, Davi", "2|3 Costa, Caio|0 - 1|1 Alves, Ana" };
    // clang-format on
}

void EventPrintTest::wallChartRows()
{
    QFETCH(QString, file);
    QFETCH(int, round);
    QFETCH(QStringList, rows);
    const Sheet sheet = wallChartSheet(opened(file));
    QCOMPARE(sheet.sections.size(), std::size_t(3));
    const SheetSection &section = sheet.sections.at(std::size_t(round - 1));
    QCOMPARE(section.caption, QStringLiteral("Rodada %1").arg(round));
    QStringList shown;
    for (const QStringList &cells : section.rows)
        shown << joined(cells);
    QCOMPARE(shown, rows);
    QVERIFY(sheet.sectionsWhole);
    QVERIFY(sheet.pointSize >= 12); // read from across the hall
}

void EventPrintTest::pointsWrittenInTheUsersDecimalSeparator_data()
{
    QTest::addColumn<QByteArray>("locale");
    QTest::addColumn<QString>("points");
    QTest::newRow("Portuguese") << QByteArray("pt_BR.UTF-8") << QStringLiteral("2,5");
    QTest::newRow("English") << QByteArray("en_US.UTF-8") << QStringLiteral("2.5");
    QTest::newRow("no locale: the program's own") << QByteArray("C") << QStringLiteral("2,5");
}

void EventPrintTest::pointsWrittenInTheUsersDecimalSeparator()
{
    QFETCH(QByteArray, locale);
    QFETCH(QString, points);
    qputenv("LC_ALL", locale);
    const RunningEvent event = opened(QStringLiteral("print_swiss.trf"));
    const Sheet standings = standingsSheet(event);
    QCOMPARE(standings.sections[0].rows[0].at(6), points);
    const Sheet crosstable = crosstableSheet(event);
    QCOMPARE(crosstable.sections[0].rows[0].last(), points);
}

void EventPrintTest::pagesGrowWithThePlayers_data()
{
    QTest::addColumn<SheetBuilder>("build");
    QTest::addColumn<int>("system");
    QTest::addColumn<int>("few");
    QTest::addColumn<int>("many");
    QTest::addColumn<int>("manyPages"); // at least
    // clang-format off
    QTest::newRow("standings") << SheetBuilder(&standingsSheet) << int(PairingSystem::Swiss) << 6 << 150 << 3;
    QTest::newRow("swiss crosstable") << SheetBuilder(&crosstableSheet) << int(PairingSystem::Swiss) << 6 << 150 << 3;
    QTest::newRow("rr crosstable") << SheetBuilder(&crosstableSheet) << int(PairingSystem::RoundRobin) << 4 << 40 << 2;
    QTest::newRow("wall chart") << SheetBuilder(&wallChartSheet) << int(PairingSystem::Swiss) << 6 << 150 << 3;
    // clang-format on
}

void EventPrintTest::pagesGrowWithThePlayers()
{
    QFETCH(SheetBuilder, build);
    QFETCH(int, system);
    QFETCH(int, few);
    QFETCH(int, many);
    QFETCH(int, manyPages);
    const QString tag = QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'-');
    const Laid small
        = layOut(build(played(folder.filePath(tag + QStringLiteral("-few.trf")), few, PairingSystem(system))));
    const Laid large
        = layOut(build(played(folder.filePath(tag + QStringLiteral("-many.trf")), many, PairingSystem(system))));
    QCOMPARE(small.pages.size(), std::size_t(1));
    QVERIFY2(int(large.pages.size()) >= manyPages, qPrintable(QString::number(large.pages.size())));
    QCOMPARE(large.painted, int(large.pages.size()));
    QCOMPARE(small.painted, 1);
    for (std::size_t page = 0; page < large.pages.size(); ++page) {
        const std::vector<SheetText> &texts = large.pages[page].texts;
        // The title first, the headings under it, the page's number last.
        QCOMPARE(texts.front().face, SheetText::Face::Title);
        QVERIFY(std::any_of(texts.begin(), texts.end(), [](const SheetText &text) {
            return text.face == SheetText::Face::Heading
                && (text.text == u"Pos" || text.text == u"Nº" || text.text == u"Mesa");
        }));
        QCOMPARE(texts.back().text, QStringLiteral("Página %1 de %2").arg(page + 1).arg(large.pages.size()));
    }
}

// A name too long for its column ends in "…"; no number, place or result cell is ever cut, and
// nothing leaves the page, even the square table of 40 players.
void EventPrintTest::longNamesAreShortenedNumbersNever()
{
    const QString path = folder.filePath(QStringLiteral("long.trf"));
    RunningEvent event = played(path, 40, PairingSystem::RoundRobin);
    PlayerEntry entry;
    entry.name = QStringLiteral("Albuquerque de Vasconcelos Cavalcanti Sobrinho Neto, Maria Eduarda Clara");
    entry.rating = 2500;
    QCOMPARE(event.editPlayer(1, entry), QString());
    for (const SheetBuilder build :
        { SheetBuilder(&standingsSheet), SheetBuilder(&crosstableSheet), SheetBuilder(&wallChartSheet) }) {
        const Sheet sheet = build(event);
        const Laid laid = layOut(sheet);
        bool shortened = false;
        for (const SheetPage &page : laid.pages) {
            QVERIFY(page.pointSize >= 5);
            for (const SheetText &text : page.texts) {
                QVERIFY2(text.box.right() <= laid.width + 0.5, qPrintable(text.text));
                if (text.cell && text.text.endsWith(u'…')) {
                    QVERIFY2(text.text.contains(QStringLiteral("Albuquerque")), qPrintable(text.text));
                    shortened = true;
                }
            }
        }
        QVERIFY2(shortened, qPrintable(sheet.title));
    }
}

// Five players play the table of six: the one who meets its dummy has the free round, no bye.
void EventPrintTest::wallChartNamesTheFreeRound()
{
    QTemporaryDir dir;
    const RunningEvent event = played(dir.filePath(QStringLiteral("odd.trf")), 5, PairingSystem::RoundRobin);
    const std::vector<SheetSection> &rounds = wallChartSheet(event).sections;
    QCOMPARE(rounds.size(), std::size_t(1));
    const QStringList &last = rounds.front().rows.back();
    QCOMPARE(last.first(), QString());
    QCOMPARE(last.last(), QStringLiteral("folga, sem ponto"));
    QCOMPARE(int(rounds.front().rows.size()), 3);
}

void EventPrintTest::wallChartKeepsARoundOnOnePage_data()
{
    QTest::addColumn<int>("players");
    QTest::addColumn<QStringList>("captions"); // page by page
    // Twenty boards are more than what is left under a round of them, not more than a page.
    QTest::newRow("a round a page") << 40 << QStringList { "Rodada 1", "Rodada 2", "Rodada 3" };
    QTest::newRow("two rounds a page") << 16 << QStringList { "Rodada 1|Rodada 2", "Rodada 3" };
    // Sixty boards take more than two pages; the next round, which no page holds whole, begins
    // under the last of them.
    const QString more = QStringLiteral("Rodada %1 (continuação)");
    QTest::newRow("a round longer than a page")
        << 120
        << QStringList { "Rodada 1", more.arg(1), more.arg(1) + "|Rodada 2", more.arg(2), more.arg(2) + "|Rodada 3",
               more.arg(3), more.arg(3) };
}

void EventPrintTest::wallChartKeepsARoundOnOnePage()
{
    QFETCH(int, players);
    QFETCH(QStringList, captions);
    const QString path = folder.filePath(QStringLiteral("wall%1.trf").arg(players));
    const Laid laid = layOut(wallChartSheet(played(path, players, PairingSystem::Swiss, 3)));
    QStringList shown;
    for (const SheetPage &page : laid.pages) {
        QStringList onPage;
        for (const SheetText &text : page.texts) {
            if (text.face == SheetText::Face::Caption)
                onPage << text.text;
        }
        shown << onPage.join(u'|');
    }
    QCOMPARE(shown.join(u" / "), captions.join(u" / "));
}

// The colours' letters are the language's own: "4b1" in Portuguese (brancas) is "4w1" in English.
void EventPrintTest::anEnglishDesktopReadsTheSheetsInEnglish()
{
    qputenv("LC_ALL", "en_US.UTF-8");
    QTranslator english;
    QVERIFY(english.load(QStringLiteral(":/translations/rating-zul_en.qm")));
    QCoreApplication::installTranslator(&english);
    const RunningEvent event = opened(QStringLiteral("print_swiss.trf"));
    const Sheet crosstable = crosstableSheet(event);
    const Sheet wallChart = wallChartSheet(event);
    const Sheet standings = standingsSheet(event);
    QCoreApplication::removeTranslator(&english);
    QCOMPARE(joined(crosstable.sections[0].rows[0]), QStringLiteral("1-2|1|Alves, Ana|2300|4w1|2b½|3w1|2.5"));
    QCOMPARE(joined(crosstable.sections[0].rows[4]), QStringLiteral("5|6|Faria, Fábio|2050|3b½|bye ½|2w−|1"));
    QCOMPARE(crosstable.title, QStringLiteral("Crosstable — Aberto da Impressão"));
    QCOMPARE(wallChart.sections[1].caption, QStringLiteral("Round 2"));
    QCOMPARE(wallChart.columns[1].heading, QStringLiteral("White"));
    QCOMPARE(standings.subtitle, QStringLiteral("After round 3 of 3"));
    QCOMPARE(standings.sections[0].rows[0].at(6), QStringLiteral("2.5"));
}

QTEST_MAIN(EventPrintTest)
#include "tst_eventprint.moc"

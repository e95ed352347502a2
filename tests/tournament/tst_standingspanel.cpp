// The tournament window's standings tab, driven as a user drives it: the file's event ranked by
// the announced tie-breaks, the list changed with the buttons (the table's columns and order
// follow), the selected player's explanation, and the standings saved as CSV and PDF.

#include "fakefiledialogs.h"
#include "fakemessageboxes.h"
#include "standings.h"
#include "standingsexport.h"
#include "standingspanel.h"
#include "trfreader.h"

#include <QBuffer>
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPdfWriter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace zul::tournament;

namespace {

TrfEvent fixtureEvent(const char *name)
{
    TrfReading reading = readTrfFile(QStringLiteral(ZUL_FIXTURES "/") + QLatin1String(name));
    if (const auto *refusal = std::get_if<TrfRefusal>(&reading))
        qFatal("refused: %s", qPrintable(refusal->reason));
    return std::get<TrfEvent>(std::move(reading));
}

template<typename T> T *child(QWidget *owner, const char *name)
{
    T *found = owner->findChild<T *>(QLatin1String(name));
    if (!found)
        qFatal("no %s", name);
    return found;
}

QStringList headings(QTableWidget *table)
{
    QStringList texts;
    for (int column = 0; column < table->columnCount(); ++column)
        texts << table->horizontalHeaderItem(column)->text();
    return texts;
}

// The starting ranks, top to bottom.
QString ranks(QTableWidget *table)
{
    QStringList texts;
    for (int row = 0; row < table->rowCount(); ++row)
        texts << table->item(row, 1)->text();
    return texts.join(u' ');
}

// Twenty players who all drew their one game share every place ("1-20") and every value: the
// widest place a page can have. Lines in the published columns.
TrfEvent everyoneShares()
{
    QByteArray text = "012 Aberto de Todos Empatados\n042 2026/04/01\n";
    for (int rank = 1; rank <= 20; ++rank) {
        const int opponent = rank <= 10 ? rank + 10 : rank - 10;
        text += QStringLiteral("001 %1 m    %2 %3 BRA                         0.5 %4  %5 %6 =\n")
                    .arg(rank, 4)
                    .arg(QStringLiteral("Jogador Número %1, Fulano").arg(rank), -33)
                    .arg(2000 + rank, 4)
                    .arg(rank, 4)
                    .arg(opponent, 4)
                    .arg(QChar(rank <= 10 ? u'w' : u'b'))
                    .toUtf8();
    }
    TrfReading reading = readTrf(text);
    if (const auto *refusal = std::get_if<TrfRefusal>(&reading))
        qFatal("refused: %s", qPrintable(refusal->reason));
    return std::get<TrfEvent>(std::move(reading));
}

// 2,048 players and 100 rounds, each round a matching by the index's bits, the lower index winning
// with white: large enough to be ranked away from the window's thread.
TrfEvent largeEvent()
{
    constexpr int Players = 2048, Rounds = 100;
    TrfEvent event;
    event.startDate = QStringLiteral("2026/04/01");
    event.rounds = Rounds;
    for (int at = 0; at < Players; ++at) {
        TrfPlayer &one = event.players.emplace_back();
        one.rank = at + 1;
        one.line = at + 1;
        one.name = QStringLiteral("Jogador %1").arg(at + 1);
        one.rating = 1500 + at % 700;
        for (int round = 1; round <= Rounds; ++round) {
            const int opponent = at ^ round;
            one.rounds.push_back({ opponent + 1, at < opponent ? 'w' : 'b', at < opponent ? '1' : '0' });
        }
    }
    return event;
}

} // namespace

class StandingsPanelTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void theListDrivesTheTable();
    void savedAsCsvAndPdf();
    void aSmallerEventStartsAtTheTop();
    void theOtherTextOfTheRules();
    void printedPagesHoldEveryTextWhole();
    void numbersInTheUsersLocale_data();
    void numbersInTheUsersLocale();
    void aLargeEventIsRankedAway();
    void aChangedEventShowsAsIfOpenedAnew();
};

void StandingsPanelTest::theListDrivesTheTable()
{
    FakeFileDialogs files;
    FakeMessageBoxes boxes;
    StandingsPanel panel(files, boxes);
    panel.show();
    panel.setEvent(fixtureEvent("standings_swiss.trf"), QStringLiteral("/tmp/aberto.trf"));
    auto *table = child<QTableWidget>(&panel, "grdStandings");
    auto *list = child<QListWidget>(&panel, "lstTieBreaks");
    QCOMPARE(headings(table).mid(6), QStringList({ "BH-C1", "BH", "SB" }));
    QCOMPARE(ranks(table), QStringLiteral("1 2 3 7 4 5 6"));

    // SB first, then BH-C1: 2 and 3 are still apart, by SB now.
    list->setCurrentRow(2);
    QTest::mouseClick(child<QPushButton>(&panel, "cmdUp"), Qt::LeftButton);
    QTest::mouseClick(child<QPushButton>(&panel, "cmdUp"), Qt::LeftButton);
    QCOMPARE(headings(table).mid(6), QStringList({ "SB", "BH-C1", "BH" }));
    QCOMPARE(list->currentRow(), 0);
    // Take SB, BH-C1 and BH out: 2 and 3 share the place.
    for (int i = 0; i < 3; ++i)
        QTest::mouseClick(child<QPushButton>(&panel, "cmdRemove"), Qt::LeftButton);
    QCOMPARE(list->count(), 0);
    QCOMPARE(table->item(1, 0)->text(), QStringLiteral("2-3"));
    QCOMPARE(table->item(2, 0)->text(), QStringLiteral("2-3"));
    // Add ARO: 3 and 2 have the same opponents' average; add TPR after it.
    auto *systems = child<QComboBox>(&panel, "cboSystem");
    systems->setCurrentIndex(systems->findData(QStringLiteral("ARO-C1")));
    QTest::mouseClick(child<QPushButton>(&panel, "cmdAdd"), Qt::LeftButton);
    QCOMPARE(headings(table).mid(6), QStringList({ "ARO-C1" }));
    QCOMPARE(table->item(1, 6)->text(), QStringLiteral("1700"));
    // The event's list comes back whole.
    QTest::mouseClick(child<QPushButton>(&panel, "cmdAnnounced"), Qt::LeftButton);
    QCOMPARE(headings(table).mid(6), QStringList({ "BH-C1", "BH", "SB" }));

    // The withdrawn player's explanation names the cut round.
    table->setCurrentCell(3, 2);
    const QString why = child<QPlainTextEdit>(&panel, "txtWhy")->toPlainText();
    QVERIFY2(why.startsWith(QStringLiteral("nº 7 Gomes, Gil: 4.º lugar, 2,5 pontos")), qPrintable(why));
    QVERIFY2(why.contains(QStringLiteral("Rodada 4: bye de meio ponto pedido")), qPrintable(why));
    QVERIFY2(why.contains(QStringLiteral("cortada: rodada não jogada por vontade do jogador")), qPrintable(why));
}

void StandingsPanelTest::savedAsCsvAndPdf()
{
    QTemporaryDir folder;
    FakeFileDialogs files;
    FakeMessageBoxes boxes;
    StandingsPanel panel(files, boxes);
    panel.setEvent(fixtureEvent("standings_swiss.trf"), folder.filePath(QStringLiteral("aberto.trf")));
    files.toSave << folder.filePath(QStringLiteral("tabela")) << folder.filePath(QStringLiteral("folhas.pdf"));
    QTest::mouseClick(child<QPushButton>(&panel, "cmdStandingsCsv"), Qt::LeftButton);
    QTest::mouseClick(child<QPushButton>(&panel, "cmdStandingsPdf"), Qt::LeftButton);
    QCOMPARE(files.suggestions.first(), folder.filePath(QStringLiteral("aberto-classificacao.csv")));
    QVERIFY(boxes.shown.isEmpty());

    QFile csv(folder.filePath(QStringLiteral("tabela.csv")));
    QVERIFY(csv.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = csv.readAll().split('\n');
    QCOMPARE(lines.at(0), QByteArray("Pos;Nº;Nome;Fed;Rating;Pts;BH-C1;BH;SB\r"));
    QCOMPARE(lines.at(4), QByteArray("4;7;Gomes, Gil;BRA;1400;2,5;11;13,5;6,75\r"));
    QFile pdf(folder.filePath(QStringLiteral("folhas.pdf")));
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    QVERIFY(bytes.startsWith("%PDF-"));
    QCOMPARE(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r") + bytes.count("/Type /Page "), 1);
}

// The player chosen in a large event is no row of a smaller one opened after it: the new table
// starts at its first place (found on a report opened over another; a sanitizer caught the read).
void StandingsPanelTest::aSmallerEventStartsAtTheTop()
{
    FakeFileDialogs files;
    FakeMessageBoxes boxes;
    StandingsPanel panel(files, boxes);
    panel.show();
    panel.setEvent(fixtureEvent("standings_swiss.trf"), QStringLiteral("/tmp/aberto.trf"));
    auto *table = child<QTableWidget>(&panel, "grdStandings");
    QCOMPARE(table->rowCount(), 7);
    table->setCurrentCell(6, 2);
    panel.setEvent(fixtureEvent("standings_roundrobin.trf"), QStringLiteral("/tmp/todos.trf"));
    QCOMPARE(table->rowCount(), 4);
    QCOMPARE(table->currentRow(), 0);
}

// The window says which text broke the ties, by the event's date; the arbiter takes the other and
// the values follow it: 4's forfeit win over 6 brings min(2, 0.5) under the 2026 text (art. 16.4.1).
void StandingsPanelTest::theOtherTextOfTheRules()
{
    FakeFileDialogs files;
    FakeMessageBoxes boxes;
    StandingsPanel panel(files, boxes);
    panel.show();
    panel.setEvent(fixtureEvent("standings_swiss.trf"), QStringLiteral("/tmp/aberto.trf"));
    auto *table = child<QTableWidget>(&panel, "grdStandings");
    auto *rules = child<QLabel>(&panel, "lblRules");
    QVERIFY2(rules->text().startsWith(QStringLiteral("Regras de desempate: C.07, texto de 2024")),
        qPrintable(rules->text()));
    QVERIFY2(rules->text().contains(QStringLiteral("pela data de início do torneio (01/03/2025)")),
        qPrintable(rules->text()));
    panel.setTieBreaks({ *TieBreaks::parse(QStringLiteral("BH")) });
    // Rank 4 is on the fifth line: 1 2 3 7 4 5 6.
    QCOMPARE(table->item(4, 1)->text(), QStringLiteral("4"));
    QCOMPARE(table->item(4, 6)->text(), QStringLiteral("14"));

    auto *choice = child<QComboBox>(&panel, "cboRules");
    choice->setCurrentIndex(choice->findData(QStringLiteral("2026")));
    QVERIFY2(rules->text().contains(QStringLiteral("texto de 2026")), qPrintable(rules->text()));
    QVERIFY2(rules->text().contains(QStringLiteral("escolhido pelo árbitro")), qPrintable(rules->text()));
    QCOMPARE(table->item(4, 1)->text(), QStringLiteral("4"));
    QCOMPARE(table->item(4, 6)->text(), QStringLiteral("12,5"));

    // The same file read again, as after a result typed in the Rodadas tab, keeps the arbiter's
    // text and tie-breaks.
    panel.setEvent(fixtureEvent("standings_swiss.trf"), QStringLiteral("/tmp/aberto.trf"));
    QCOMPARE(choice->currentData().toString(), QStringLiteral("2026"));
    QVERIFY2(rules->text().contains(QStringLiteral("escolhido pelo árbitro")), qPrintable(rules->text()));
    QCOMPARE(headings(table).at(6), QStringLiteral("BH"));
    QCOMPARE(table->item(4, 6)->text(), QStringLiteral("12,5"));

    // Another file starts again from its own date.
    panel.setEvent(fixtureEvent("standings_swiss.trf"), QStringLiteral("/tmp/outro.trf"));
    QCOMPARE(choice->currentIndex(), 0);
    QVERIFY2(rules->text().contains(QStringLiteral("texto de 2024")), qPrintable(rules->text()));
}

// The pages as the PDF and the printer get them: the subtitle stood over the headings on page 1,
// "Rating" was cut to "Rati…" and a shared place to "18-…".
void StandingsPanelTest::printedPagesHoldEveryTextWhole()
{
    const auto basis = std::make_shared<const StandingsBasis>(everyoneShares());
    const Standings standings(basis, basis->announcedTieBreaks());
    QCOMPARE(standings.at(0).placeText(), QStringLiteral("1-20"));
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    QPdfWriter writer(&pdf);
    writer.setPageLayout(standingsPageLayout());
    writer.setResolution(300);
    const auto pages = standingsPages(writer, standings, standings.basis().event().name, QStringLiteral("teste"));
    QVERIFY(!pages.empty());

    QStringList whole = StandingsTable::headers(standings);
    for (int position = 0; position < standings.size(); ++position)
        whole << StandingsTable::cells(standings, position, u',').mid(StandingsTable::PlaceColumn, 1)
              << StandingsTable::cells(standings, position, u',').mid(StandingsTable::RatingColumn, 1);
    for (std::size_t page = 0; page < pages.size(); ++page) {
        const std::vector<PageText> &texts = pages[page];
        for (std::size_t a = 0; a < texts.size(); ++a) {
            for (std::size_t b = a + 1; b < texts.size(); ++b) {
                const QRectF overlap = texts[a].box.intersected(texts[b].box);
                QVERIFY2(overlap.width() < 1 || overlap.height() < 1,
                    qPrintable(
                        QStringLiteral("page %1: «%2» over «%3»").arg(page + 1).arg(texts[a].text, texts[b].text)));
            }
        }
    }
    // Every heading and every place is printed as it is, never shortened.
    QStringList printed;
    for (const auto &page : pages) {
        for (const PageText &item : page)
            printed << item.text;
    }
    for (const QString &text : std::as_const(whole))
        QVERIFY2(printed.contains(text), qPrintable(QStringLiteral("«%1» is not printed whole").arg(text)));
    QVERIFY(!printed.join(u' ').contains(QStringLiteral("Rati…")));
    // Nor is a note: the rules applied and the file's problems wrap onto the lines they need.
    QVERIFY2(!printed.join(u' ').contains(u'…'), qPrintable(printed.join(u'|')));
    // The file holds together: no problem note stands for a fault of the fixture.
    QVERIFY(standings.basis().problems().empty());
}

void StandingsPanelTest::numbersInTheUsersLocale_data()
{
    QTest::addColumn<QByteArray>("locale");
    QTest::addColumn<QString>("points");
    QTest::addColumn<QString>("why");
    // clang-format off
    QTest::newRow("an English desktop")   << QByteArray("en_US.UTF-8") << "4.5" << "nº 7 Gomes, Gil: 4.º lugar, 2.5 pontos";
    QTest::newRow("a Brazilian desktop")  << QByteArray("pt_BR.UTF-8") << "4,5" << "nº 7 Gomes, Gil: 4.º lugar, 2,5 pontos";
    // clang-format on
}

// The table and the explanation write a half point as the user's locale does, as the windows'
// other numbers.
void StandingsPanelTest::numbersInTheUsersLocale()
{
    QFETCH(QByteArray, locale);
    QFETCH(QString, points);
    QFETCH(QString, why);
    const QByteArray was = qgetenv("LC_ALL");
    qputenv("LC_ALL", locale);
    FakeFileDialogs files;
    FakeMessageBoxes boxes;
    StandingsPanel panel(files, boxes);
    panel.show();
    panel.setEvent(fixtureEvent("standings_swiss.trf"), QStringLiteral("/tmp/aberto.trf"));
    auto *table = child<QTableWidget>(&panel, "grdStandings");
    table->setCurrentCell(3, 2);
    const QString point = table->item(0, StandingsTable::PointsColumn)->text();
    const QString explained = child<QPlainTextEdit>(&panel, "txtWhy")->toPlainText();
    // The printed pages as the table: the first row's points where the table has them.
    const auto basis = std::make_shared<const StandingsBasis>(fixtureEvent("standings_swiss.trf"));
    const Standings standings(basis, basis->announcedTieBreaks());
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    QPdfWriter writer(&pdf);
    writer.setPageLayout(standingsPageLayout());
    QStringList printed;
    for (const auto &page : standingsPages(writer, standings, QString(), QStringLiteral("teste"))) {
        for (const PageText &item : page)
            printed << item.text;
    }
    qputenv("LC_ALL", was);
    QVERIFY2(printed.contains(points), qPrintable(printed.join(u'|')));
    QCOMPARE(point, points);
    QVERIFY2(explained.startsWith(why), qPrintable(explained));
    // The tie-breaks' own lines write their points alike.
    const QChar other = points.contains(u'.') ? u',' : u'.';
    QVERIFY2(!explained.contains(QStringLiteral("2%1").arg(other) + u'5'), qPrintable(explained));
}

void StandingsPanelTest::aLargeEventIsRankedAway()
{
    FakeFileDialogs files;
    FakeMessageBoxes boxes;
    StandingsPanel panel(files, boxes);
    panel.show();
    // A new event is ranked at once, as before.
    panel.setEvent(largeEvent(), QStringLiteral("/tmp/grande.trf"));
    auto *table = child<QTableWidget>(&panel, "grdStandings");
    auto *cancel = child<QPushButton>(&panel, "cmdRankCancel");
    auto *word = child<QLabel>(&panel, "lblSaved");
    QCOMPARE(table->rowCount(), 2048);
    QVERIFY(!cancel->isVisible());
    const std::vector<TieBreakChoice> announced = panel.tieBreaks();
    const QStringList shown = headings(table);

    // Another list: the table before stays while the worker ranks, the panel says so.
    const std::vector<TieBreakChoice> other = TieBreaks::parseList(QStringLiteral("SB,ARO")).choices;
    panel.setTieBreaks(other);
    QVERIFY(cancel->isVisible());
    QCOMPARE(word->text(), QStringLiteral("Classificando…"));
    QCOMPARE(headings(table), shown);
    QVERIFY(panel.ranking());
    QTRY_VERIFY_WITH_TIMEOUT(!panel.ranking(), 60000);
    QVERIFY(panel.standings()->choices() == other);
    QVERIFY(!cancel->isVisible());
    QVERIFY(word->text().isEmpty());
    QCOMPARE(headings(table).mid(6), QStringList({ "SB", "ARO" }));

    // Cancelled: the table and the list that gave it stay, also once the worker is done.
    panel.setTieBreaks(announced);
    QVERIFY(cancel->isVisible());
    QTest::mouseClick(cancel, Qt::LeftButton);
    QVERIFY(!cancel->isVisible());
    QVERIFY(panel.tieBreaks() == other);
    QTRY_VERIFY_WITH_TIMEOUT(!panel.ranking(), 60000);
    QCoreApplication::processEvents();
    QCOMPARE(child<QListWidget>(&panel, "lstTieBreaks")->count(), 2);
    QCOMPARE(headings(table).mid(6), QStringList({ "SB", "ARO" }));
    QVERIFY(panel.standings()->choices() == other);
}

// The same event again after a result (the file written and read back): the table, updated in
// place, reads as the event shown afresh. Before, a line of the file touched no. 1, whose name
// says so; after, it is read, and no. 1 lost the third game to no. 2 instead of winning it, which
// reorders the top.
void StandingsPanelTest::aChangedEventShowsAsIfOpenedAnew()
{
    TrfEvent before = fixtureEvent("standings_swiss.trf");
    TrfEvent after = before;
    const auto entryOf = [](TrfEvent &event, int rank, int round) -> RoundEntry & {
        return std::find_if(event.players.begin(), event.players.end(), [rank](const TrfPlayer &player) {
            return player.rank == rank;
        })->rounds[std::size_t(round - 1)];
    };
    before.problems.push_back({ 2, QStringLiteral("linha de teste"), { 1 }, LineProblem::Effect::MarksRounds });
    entryOf(after, 1, 3).result = '0';
    entryOf(after, 2, 3).result = '1';
    FakeFileDialogs files;
    FakeMessageBoxes boxes;
    StandingsPanel updated(files, boxes);
    StandingsPanel fresh(files, boxes);
    updated.show();
    fresh.show();
    const QString path = QStringLiteral("/tmp/aberto.trf");
    updated.setEvent(before, path);
    auto *shown = child<QTableWidget>(&updated, "grdStandings");
    const QString order = ranks(shown);
    QVERIFY(!shown->item(0, 2)->toolTip().isEmpty());
    shown->setCurrentCell(2, 2);
    updated.setEvent(after, path);
    fresh.setEvent(after, path);
    auto *expected = child<QTableWidget>(&fresh, "grdStandings");
    QVERIFY(ranks(shown) != order);
    QCOMPARE(headings(shown), headings(expected));
    QCOMPARE(shown->rowCount(), expected->rowCount());
    for (int row = 0; row < expected->rowCount(); ++row) {
        for (int column = 0; column < expected->columnCount(); ++column) {
            const QTableWidgetItem *cell = shown->item(row, column);
            const QTableWidgetItem *wanted = expected->item(row, column);
            QCOMPARE(cell->text(), wanted->text());
            QCOMPARE(cell->toolTip(), wanted->toolTip());
            QCOMPARE(cell->textAlignment(), wanted->textAlignment());
            QCOMPARE(cell->data(Qt::AccessibleDescriptionRole), wanted->data(Qt::AccessibleDescriptionRole));
        }
    }
    QCOMPARE(shown->currentRow(), expected->currentRow());
    QCOMPARE(child<QPlainTextEdit>(&updated, "txtWhy")->toPlainText(),
        child<QPlainTextEdit>(&fresh, "txtWhy")->toPlainText());
}

QTEST_MAIN(StandingsPanelTest)
#include "tst_standingspanel.moc"

// The title norms view as the user meets it: the players' table, a player's games and the
// requirements of the norm chosen, and the norm report saved as PDF only for a norm made. The
// event is norms.trf, worked out by hand in tst_titlenorms.cpp.

#include "catalogue.h"
#include "fakefiledialogs.h"
#include "fakemessageboxes.h"
#include "fakeprintpreview.h"
#include "normpdf.h"
#include "normspanel.h"
#include "normsreport.h"
#include "trfreader.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace zul::tournament;

namespace {

TrfEvent fixtureEvent(const QString &name = QStringLiteral("norms.trf"))
{
    TrfReading reading = readTrfFile(QStringLiteral(ZUL_FIXTURES "/") + name);
    if (const auto *refusal = std::get_if<TrfRefusal>(&reading))
        qFatal("refused: %s", qPrintable(refusal->reason));
    return std::get<TrfEvent>(std::move(reading));
}

int rowOfRank(QTableWidget *table, int rank)
{
    for (int row = 0; row < table->rowCount(); ++row) {
        if (table->item(row, 0)->text() == QString::number(rank))
            return row;
    }
    qFatal("no rank %d", rank);
}

// norms.trf with enough players who played nothing to pass what the window judges at once.
TrfEvent largeEvent()
{
    TrfEvent event = fixtureEvent();
    const int last = event.players.back().rank;
    for (int at = 1; at <= 25'000; ++at) {
        TrfPlayer idle;
        idle.rank = last + at;
        idle.line = 1000 + at;
        idle.name = QStringLiteral("Ausente %1").arg(at);
        idle.rounds.resize(std::size_t(event.rounds));
        event.players.push_back(idle);
    }
    return event;
}

} // namespace

class NormsPanelTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void aPlayersVerdict_data();
    void aPlayersVerdict();
    void savesTheReportOfANormMade();
    void printsThePagesOfTheSavedReport();
    void aLargeEventIsJudgedAwayFromTheWindow();
    void aLargeEventCanBeCancelled();
    void notMetAndNotJudgedLookApart();
    void aCellWithoutANormSaysWhy_data();
    void aCellWithoutANormSaysWhy();
    void aChangedEventShowsAsIfOpenedAnew();

private:
    // The Portuguese windows take their plural forms from the source language's catalogue.
    std::unique_ptr<QTranslator> m_plurals;
};

void NormsPanelTest::initTestCase()
{
    m_plurals = installedCatalogue(QStringLiteral("pt_BR"));
}

void NormsPanelTest::aPlayersVerdict_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<int>("players");
    QTest::addColumn<int>("rank");
    QTest::addColumn<QString>("rp");
    QTest::addColumn<QString>("gmCell");
    QTest::addColumn<QString>("norm");
    QTest::addColumn<int>("round"); // a game of the player's to look at
    QTest::addColumn<QString>("inNorm");
    QTest::addColumn<QString>("countsAs");
    QTest::addColumn<QString>("status");
    QTest::addColumn<bool>("pdf");
    // clang-format off
    QTest::newRow("made")             << "norms.trf" << 83 << 1  << "2600" << "sim (Rp 2600)" << "GM" << 1  << "conta"           << "2600" << "Norma de GM alcançada." << true;
    QTest::newRow("a win left out")   << "norms.trf" << 83 << 41 << "2613" << "sim (Rp 2600)" << "GM" << 5  << "deixada de fora" << ""     << "Norma de GM alcançada sem as partidas das rodadas 5." << true;
    QTest::newRow("the floor")        << "norms.trf" << 83 << 31 << "2574" << "sim (Rp 2607)" << "GM" << 9  << "conta"           << "2200" << "Norma de GM alcançada." << true;
    QTest::newRow("missed")           << "norms.trf" << 83 << 21 << "2600" << "não: Adversários com o título ou acima" << "GM" << 3 << "conta" << "2500"
                                      << "Falta: Adversários com o título ou acima: 2 de 9 adversários GM ou acima, mínimo 3 e um terço" << false;
    QTest::newRow("woman: the first norm made") << "norms.trf" << 83 << 64 << "2600" << "sim (Rp 2600)" << "GM" << 2 << "conta"   << "2550" << "Norma de GM alcançada." << true;
    // norms_bye.trf (1.4.1c): eight games and the pairing-allocated bye of round 9, a GM norm; the
    // plain Rp is that of the eight games.
    QTest::newRow("1.4.1c a bye as the ninth game") << "norms_bye.trf" << 37 << 1 << "2639" << "sim (Rp 2639)" << "GM" << 9
                                      << "bye do emparceiramento: completa 9 partidas (1.4.1c)" << "" << "Norma de GM alcançada." << true;
    // norms_rr.trf (1.4.2b): nine games played, the one against the scoreless unrated opponent no
    // game in a round robin; the plain Rp counts it at 1400.
    QTest::newRow("1.4.2b nine played, eight count") << "norms_rr.trf" << 10 << 1 << "2550" << "não: Partidas" << "GM" << 1
                                      << "sem rating e sem pontos contra os com rating: não conta (1.4.2b)" << ""
                                      << "Falta: Partidas: 8 jogadas, mínimo 9 (não contam: 1 contra adversário sem rating e sem pontos (1.4.2b))" << false;
    // clang-format on
}

void NormsPanelTest::aPlayersVerdict()
{
    QFETCH(QString, fixture);
    QFETCH(int, players);
    QFETCH(int, rank);
    QFETCH(QString, rp);
    QFETCH(QString, gmCell);
    QFETCH(QString, norm);
    QFETCH(int, round);
    QFETCH(QString, inNorm);
    QFETCH(QString, countsAs);
    QFETCH(QString, status);
    QFETCH(bool, pdf);

    FakeFileDialogs files;
    FakeMessageBoxes boxes;
    NormsPanel panel(files, boxes);
    panel.setEvent(fixtureEvent(fixture), QStringLiteral("/tmp/normas.trf"));
    auto *playerTable = panel.findChild<QTableWidget *>(QStringLiteral("grdNormPlayers"));
    auto *games = panel.findChild<QTableWidget *>(QStringLiteral("grdNormGames"));
    auto *requirements = panel.findChild<QTableWidget *>(QStringLiteral("grdRequirements"));
    auto *norms = panel.findChild<QComboBox *>(QStringLiteral("cmbNorm"));
    auto *statusLine = panel.findChild<QLabel *>(QStringLiteral("lblNormStatus"));
    auto *save = panel.findChild<QPushButton *>(QStringLiteral("cmdNormPdf"));
    QVERIFY(playerTable && games && requirements && norms && statusLine && save);
    QCOMPARE(playerTable->rowCount(), players);

    const int row = rowOfRank(playerTable, rank);
    QCOMPARE(playerTable->item(row, 7)->text(), rp);
    QCOMPARE(playerTable->item(row, 8)->text(), gmCell);
    playerTable->setCurrentCell(row, 1);
    QCOMPARE(norms->currentText(), norm);
    QCOMPARE(statusLine->text(), status);
    QCOMPARE(save->isEnabled(), pdf);
    QCOMPARE(games->item(round - 1, 7)->text(), inNorm);
    QCOMPARE(games->item(round - 1, 5)->text(), countsAs);
    // The requirements: whether the player may seek the norm, then one row a requirement, each
    // with its article.
    QCOMPARE(requirements->rowCount(), int(normRequirements().size()) + 1);
    for (int at = 0; at < requirements->rowCount(); ++at)
        QVERIFY(requirements->item(at, 1)->text().startsWith(QLatin1String("1.4")));
}

// A large event is judged away from the window's thread: the window says how far it got, offers
// to stop, and shows the norms when they are ready.
void NormsPanelTest::aLargeEventIsJudgedAwayFromTheWindow()
{
    FakeFileDialogs files;
    FakeMessageBoxes boxes;
    NormsPanel panel(files, boxes);
    const TrfEvent event = largeEvent();
    panel.setEvent(event, QStringLiteral("/tmp/normas.trf"));
    auto *playerTable = panel.findChild<QTableWidget *>(QStringLiteral("grdNormPlayers"));
    auto *statusLine = panel.findChild<QLabel *>(QStringLiteral("lblNormStatus"));
    auto *cancel = panel.findChild<QPushButton *>(QStringLiteral("cmdNormCancel"));
    QVERIFY(playerTable && statusLine && cancel);
    QVERIFY2(statusLine->text().startsWith(QStringLiteral("Calculando as normas: ")), qPrintable(statusLine->text()));
    QVERIFY(!cancel->isHidden());
    QCOMPARE(playerTable->rowCount(), 0);
    QTRY_COMPARE_WITH_TIMEOUT(playerTable->rowCount(), int(event.players.size()), 20000);
    QVERIFY(cancel->isHidden());
    QVERIFY(!panel.busy());
    QCOMPARE(playerTable->item(rowOfRank(playerTable, 1), 8)->text(), QStringLiteral("sim (Rp 2600)"));
}

// Stopping it leaves no table, and says so.
void NormsPanelTest::aLargeEventCanBeCancelled()
{
    FakeFileDialogs files;
    FakeMessageBoxes boxes;
    NormsPanel panel(files, boxes);
    panel.setEvent(largeEvent(), QStringLiteral("/tmp/normas.trf"));
    auto *playerTable = panel.findChild<QTableWidget *>(QStringLiteral("grdNormPlayers"));
    auto *statusLine = panel.findChild<QLabel *>(QStringLiteral("lblNormStatus"));
    auto *cancel = panel.findChild<QPushButton *>(QStringLiteral("cmdNormCancel"));
    QVERIFY(playerTable && statusLine && cancel);
    QTest::mouseClick(cancel, Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(statusLine->text(), QStringLiteral("Cálculo das normas cancelado."), 20000);
    QCOMPARE(playerTable->rowCount(), 0);
    QVERIFY(cancel->isHidden());
    QVERIFY(!panel.report());
}

// A norm that cannot be judged does not read as one not met: Silva's (1) round-1 opponent's line
// withheld leaves his Ra unknown.
void NormsPanelTest::notMetAndNotJudgedLookApart()
{
    FakeFileDialogs files;
    FakeMessageBoxes boxes;
    NormsPanel panel(files, boxes);
    TrfEvent event = fixtureEvent();
    event.problems.push_back({ 3, QStringLiteral("linha de teste"), { 2 }, LineProblem::Effect::Withholds });
    panel.setEvent(event, QStringLiteral("/tmp/normas.trf"));
    auto *playerTable = panel.findChild<QTableWidget *>(QStringLiteral("grdNormPlayers"));
    QVERIFY(playerTable);
    const QString silva = playerTable->item(rowOfRank(playerTable, 1), 8)->text();
    QVERIFY2(silva.startsWith(QStringLiteral("não se pode julgar: ")), qPrintable(silva));
    const QString teixeira = playerTable->item(rowOfRank(playerTable, 21), 8)->text();
    QVERIFY2(teixeira.startsWith(QStringLiteral("não: ")), qPrintable(teixeira));
}

// A norm cell that shows no norm says why, whole in its tooltip, and so does the status line of
// that norm: women's norms with the sex not given (B.01 0.31, 1.4; norms_sex.trf, Alves 1, whose
// figures give WGM and WIM), and an event of seven rounds (1.4.1a, nine games at least;
// norms_seven.trf, Barros 1, Rp 2646).
void NormsPanelTest::aCellWithoutANormSaysWhy_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QString>("sex"); // written over the first player's, "-" to leave it
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("cell");
    QTest::addColumn<QString>("tooltip");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("requirement"); // the reason in the row that holds the norm back
    // clang-format off
    QTest::newRow("sex not given: WGM") << "norms_sex.trf" << "-" << 10 << "não se pode julgar: sexo não informado no arquivo"
        << "não se pode julgar: sexo não informado no arquivo" << "Falta: não se pode julgar: sexo não informado no arquivo" << "sexo não informado no arquivo";
    QTest::newRow("sex not given: WIM") << "norms_sex.trf" << "-" << 11 << "não se pode julgar: sexo não informado no arquivo"
        << "não se pode julgar: sexo não informado no arquivo" << "Falta: não se pode julgar: sexo não informado no arquivo" << "sexo não informado no arquivo";
    QTest::newRow("f: WGM made")        << "norms_sex.trf" << "f" << 10 << "sim (Rp 2420)" << "sim (Rp 2420)" << "Norma de WGM alcançada." << "";
    QTest::newRow("w: WIM made")        << "norms_sex.trf" << "w" << 11 << "sim (Rp 2420)" << "sim (Rp 2420)" << "Norma de WIM alcançada." << "";
    QTest::newRow("m: no WGM")          << "norms_sex.trf" << "m" << 10 << "" << "" << "" << "";
    QTest::newRow("7 rounds: GM")       << "norms_seven.trf" << "-" << 8 << "mínimo de 9 partidas; o torneio tem 7 rodadas"
        << "Partidas: mínimo de 9 partidas; o torneio tem 7 rodadas" << "Falta: Partidas: mínimo de 9 partidas; o torneio tem 7 rodadas"
        << "mínimo de 9 partidas; o torneio tem 7 rodadas";
    // clang-format on
}

void NormsPanelTest::aCellWithoutANormSaysWhy()
{
    QFETCH(QString, fixture);
    QFETCH(QString, sex);
    QFETCH(int, column);
    QFETCH(QString, cell);
    QFETCH(QString, tooltip);
    QFETCH(QString, status);
    QFETCH(QString, requirement);

    TrfEvent event = fixtureEvent(fixture);
    if (sex != QLatin1String("-"))
        event.players.front().sex = sex;
    FakeFileDialogs files;
    FakeMessageBoxes boxes;
    NormsPanel panel(files, boxes);
    panel.setEvent(event, QStringLiteral("/tmp/normas.trf"));
    auto *playerTable = panel.findChild<QTableWidget *>(QStringLiteral("grdNormPlayers"));
    auto *norms = panel.findChild<QComboBox *>(QStringLiteral("cmbNorm"));
    auto *statusLine = panel.findChild<QLabel *>(QStringLiteral("lblNormStatus"));
    auto *requirements = panel.findChild<QTableWidget *>(QStringLiteral("grdRequirements"));
    auto *save = panel.findChild<QPushButton *>(QStringLiteral("cmdNormPdf"));
    QVERIFY(playerTable && norms && statusLine && requirements && save);
    const int row = rowOfRank(playerTable, 1);
    QCOMPARE(playerTable->item(row, column)->text(), cell);
    QCOMPARE(playerTable->item(row, column)->toolTip(), tooltip);

    playerTable->setCurrentCell(row, 1);
    const QString code = playerTable->horizontalHeaderItem(column)->text();
    const int choice = norms->findText(code);
    QCOMPARE(choice >= 0, !status.isEmpty());
    if (choice < 0)
        return;
    norms->setCurrentIndex(choice);
    QCOMPARE(statusLine->text(), status);
    QCOMPARE(save->isEnabled(), requirement.isEmpty());
    QStringList reasons;
    for (int at = 0; at < requirements->rowCount(); ++at) {
        if (requirements->item(at, 2)->text() != QLatin1String("cumprido"))
            reasons << requirements->item(at, 3)->text();
    }
    QCOMPARE(reasons, requirement.isEmpty() ? QStringList() : QStringList { requirement });
}

void NormsPanelTest::savesTheReportOfANormMade()
{
    QTemporaryDir folder;
    FakeFileDialogs files;
    FakeMessageBoxes boxes;
    NormsPanel panel(files, boxes);
    panel.setEvent(fixtureEvent(), folder.filePath(QStringLiteral("normas.trf")));
    auto *players = panel.findChild<QTableWidget *>(QStringLiteral("grdNormPlayers"));
    auto *save = panel.findChild<QPushButton *>(QStringLiteral("cmdNormPdf"));
    players->setCurrentCell(rowOfRank(players, 41), 1);
    const QString chosen = folder.filePath(QStringLiteral("moura"));
    files.toSave << chosen;
    QTest::mouseClick(save, Qt::LeftButton);
    QCOMPARE(files.suggestions, QStringList { folder.filePath(QStringLiteral("normas-norma-GM-41.pdf")) });
    QFile file(chosen + QStringLiteral(".pdf"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.read(5) == "%PDF-");
    QVERIFY(boxes.shown.isEmpty());
    // Cancelled: nothing written, nothing said.
    QTest::mouseClick(save, Qt::LeftButton);
    QCOMPARE(files.suggestions.size(), 2);
    QVERIFY(boxes.shown.isEmpty());
}

// The printer gets the pages of the PDF, for a norm made only, and only where there is a printer.
void NormsPanelTest::printsThePagesOfTheSavedReport()
{
    QTemporaryDir folder;
    FakeFileDialogs files;
    FakeMessageBoxes boxes;
    FakePrintPreview printer;
    NormsPanel panel(files, boxes);
    panel.setEvent(fixtureEvent(), folder.filePath(QStringLiteral("normas.trf")));
    auto *players = panel.findChild<QTableWidget *>(QStringLiteral("grdNormPlayers"));
    auto *print = panel.findChild<QPushButton *>(QStringLiteral("cmdNormPrint"));
    QVERIFY(print);
    panel.show();
    QVERIFY(!print->isVisible());
    panel.setPrinting(&printer);
    QVERIFY(print->isVisible());
    players->setCurrentCell(rowOfRank(players, 21), 1); // the GM norm missed
    QVERIFY(!print->isEnabled());

    players->setCurrentCell(rowOfRank(players, 41), 1);
    QVERIFY(print->isEnabled());
    QTest::mouseClick(print, Qt::LeftButton);
    QCOMPARE(printer.jobs.size(), 1);
    const FakePrintPreview::Printed &printed = printer.jobs.first();
    QVERIFY(printed.painted);
    QVERIFY(printed.layout.isEquivalentTo(normReportPageLayout()));
    QVERIFY2(printed.title.startsWith(QLatin1String("Norma de GM")), qPrintable(printed.title));

    const QString chosen = folder.filePath(QStringLiteral("moura.pdf"));
    files.toSave << chosen;
    QTest::mouseClick(panel.findChild<QPushButton *>(QStringLiteral("cmdNormPdf")), Qt::LeftButton);
    QFile saved(chosen);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    const int pages = FakePrintPreview::pagesOf(saved.readAll());
    QVERIFY(pages >= 1);
    QCOMPARE(printed.pages, pages);
    QCOMPARE(FakePrintPreview::pagesOf(printed.pdf), pages);
    QVERIFY(boxes.shown.isEmpty());
}

// Results typed update the same event's table in place: it reads as the same event shown
// afresh, text, tooltip and alignment, and no column is narrower than its texts need. Before, no
// game has a result: the Rp column, blank, is as narrow as its heading.
void NormsPanelTest::aChangedEventShowsAsIfOpenedAnew()
{
    const TrfEvent after = fixtureEvent();
    TrfEvent before = after;
    for (TrfPlayer &player : before.players) {
        for (RoundEntry &entry : player.rounds) {
            if (entry.opponent)
                entry.result = '?';
        }
    }
    FakeFileDialogs files;
    FakeMessageBoxes boxes;
    NormsPanel updated(files, boxes);
    NormsPanel fresh(files, boxes);
    updated.resize(1200, 800);
    fresh.resize(1200, 800);
    const QString path = QStringLiteral("/tmp/normas.trf");
    updated.setEvent(before, path);
    auto *shown = updated.findChild<QTableWidget *>(QStringLiteral("grdNormPlayers"));
    const QString silvaBefore = shown->item(rowOfRank(shown, 1), 7)->text();
    updated.setEvent(after, path);
    fresh.setEvent(after, path);
    auto *expected = fresh.findChild<QTableWidget *>(QStringLiteral("grdNormPlayers"));
    QCOMPARE(shown->rowCount(), expected->rowCount());
    QCOMPARE(silvaBefore, QString());
    QCOMPARE(shown->item(rowOfRank(shown, 1), 7)->text(), QStringLiteral("2600"));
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
    for (int column = 0; column < expected->columnCount(); ++column)
        QVERIFY2(shown->columnWidth(column) >= expected->columnWidth(column), qPrintable(QString::number(column)));
    QCOMPARE(shown->currentRow(), expected->currentRow());
    QCOMPARE(updated.findChild<QLabel *>(QStringLiteral("lblNormStatus"))->text(),
        fresh.findChild<QLabel *>(QStringLiteral("lblNormStatus"))->text());
}

QTEST_MAIN(NormsPanelTest)
#include "tst_normspanel.moc"

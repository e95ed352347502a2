// The tournament window driven as a user drives it, on fake file choosers, message boxes and
// calculator: open a file, filter, sort, pick a player, change a K, open the calculator, save
// CSV and PDF, open a second file and a file that is no report. Then the current-rules window
// fed with one player's games, as "Abrir no cálculo" feeds it. A large file opens away from
// the window's thread, which says so and can cancel.

#include "calculatoropener.h"
#include "catalogue.h"
#include "childcontrol.h"
#include "fakefiledialogs.h"
#include "fakelistedksource.h"
#include "fakemessageboxes.h"
#include "fakesettingsstore.h"
#include "frmfide.h"
#include "frmtorneio.h"
#include "reporttable.h"
#include "standingsexport.h"
#include "tournamentreport.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using namespace zul::tournament;
namespace Table = zul::tournament::ReportTable;

namespace {

QString fixture(const char *name)
{
    return QStringLiteral(ZUL_FIXTURES "/") + QLatin1String(name);
}

// A valid open of 1,024 players and 60 rounds, about 700 KB: in round r every player meets the one
// whose index differs by r's bits, the lower index winning with white.
QByteArray largeTrf()
{
    constexpr int Players = 1024, Rounds = 60;
    QByteArray text = "012 Grande Gerado\n042 2025/03/01\nXXR 60\n";
    for (int player = 0; player < Players; ++player) {
        QByteArray rounds;
        int wins = 0;
        for (int round = 1; round <= Rounds; ++round) {
            const int opponent = player ^ round;
            const bool won = player < opponent;
            wins += won;
            rounds += QString::asprintf("  %4d %c %c", opponent + 1, won ? 'w' : 'b', won ? '1' : '0').toLatin1();
        }
        text += QString::asprintf("001 %4d m    %-33s %4d BRA %11d %10s %4.1f %4d", player + 1,
                    qPrintable(QStringLiteral("Jogador %1, Gerado").arg(player + 1)), 1500 + player, 100000 + player,
                    "2000/01/01", double(wins), player + 1)
                    .toLatin1()
            + rounds + '\n';
    }
    return text;
}

class FakeCalculator : public CalculatorOpener {
public:
    void openCalculator(QWidget *, const PlayerCalculation &player) override { opened.push_back(player); }
    std::vector<PlayerCalculation> opened;
};

} // namespace

class FrmTorneioTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void oneFileAsAUserDrivesIt();
    void aSecondFileReplacesTheFirst();
    void aCancelledOrRefusedChoiceShowsNothing();
    void kFromTheRatingListWhenOneIsGiven();
    void theCalculatorTakesAPlayersGames();
    void decimalsAsTheUsersLocaleWritesThem_data();
    void decimalsAsTheUsersLocaleWritesThem();
    void theStatusCountsPlayersAndRounds_data();
    void theStatusCountsPlayersAndRounds();
    void doubtfulFiguresAreMarkedNotWithheld();
    void theStandingsSayWhenTheDefaultsStandIn();
    void aLargeFileOpensAwayFromTheWindow();
    void cancelLeavesTheWindowAsItWas_data();
    void cancelLeavesTheWindowAsItWas();

private:
    void open()
    {
        window = std::make_unique<zul::frmTorneio>(
            zul::TournamentWindowServices { files, messageBoxes, calculator, nullptr }, nullptr);
        window->show();
        if (!QTest::qWaitForWindowActive(window.get()))
            qWarning("the tournament window did not become active");
    }
    template<typename Control = QWidget> Control *control(const char *name) const
    {
        return childControl<Control>(window.get(), name);
    }
    QTableView *players() const { return control<QTableView>("grdPlayers"); }
    QString shown(int row, int column) const { return players()->model()->index(row, column).data().toString(); }
    QStringList names() const
    {
        QStringList all;
        for (int row = 0; row < players()->model()->rowCount(); ++row)
            all << shown(row, Table::NameColumn);
        return all;
    }
    QStringList gameRow(int row) const
    {
        auto *games = control<QTableWidget>("grdGames");
        QStringList cells;
        for (int column = 0; column < games->columnCount(); ++column)
            cells << games->item(row, column)->text();
        return cells;
    }
    void press(QWidget *target, Qt::Key key, int times = 1) const
    {
        for (int at = 0; at < times; ++at)
            QTest::keyClick(target, key);
    }
    void typeFilter(const QString &text) const
    {
        auto *filter = control<QLineEdit>("txtFilter");
        filter->setFocus();
        QTest::keyClick(filter, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(filter, Qt::Key_Delete);
        QTest::keyClicks(filter, text);
    }
    void clickHeader(int column) const
    {
        QHeaderView *header = players()->horizontalHeader();
        const QPoint at(
            header->sectionViewportPosition(column) + header->sectionSize(column) / 2, header->height() / 2);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);
    }
    void click(const char *name) const { QTest::mouseClick(control(name), Qt::LeftButton); }
    QString largeFile()
    {
        const QString path = folder.filePath(QStringLiteral("grande.trf"));
        QFile file(path);
        const QByteArray text = largeTrf();
        if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
            qWarning("the large file could not be written");
        return path;
    }

    QTemporaryDir folder;
    FakeFileDialogs files;
    FakeMessageBoxes messageBoxes;
    FakeCalculator calculator;
    std::unique_ptr<zul::frmTorneio> window;
    // The Portuguese windows take their plural forms from the source language's catalogue.
    std::unique_ptr<QTranslator> m_plurals;
};

void FrmTorneioTest::initTestCase()
{
    m_plurals = installedCatalogue(QStringLiteral("pt_BR"));
}

void FrmTorneioTest::init()
{
    files = FakeFileDialogs();
    messageBoxes = FakeMessageBoxes();
    calculator = FakeCalculator();
}

void FrmTorneioTest::cleanup()
{
    window.reset();
}

void FrmTorneioTest::oneFileAsAUserDrivesIt()
{
    open();
    QCOMPARE(window->windowTitle(), QStringLiteral("Torneio - Rating ZUL"));
    files.toOpen << fixture("hand_checked.trf");
    click("cmdOpen");
    QCOMPARE(control<QLabel>("lblEvent")->text(), QStringLiteral("Aberto de Inverno de Florianópolis"));
    QCOMPARE(control<QLabel>("lblPlace")->text(), QStringLiteral("Local: Florianópolis, BRA"));
    QCOMPARE(control<QLabel>("lblDates")->text(), QStringLiteral("Datas: 2026/07/01 a 2026/07/19"));
    QVERIFY(control<QLineEdit>("txtStatus")
                ->text()
                .startsWith(QStringLiteral("12 jogadores, 18 rodadas. Arquivo lido sem problemas.")));
    QCOMPARE(players()->model()->rowCount(), 12);
    QCOMPARE(
        players()->model()->headerData(Table::ChangeColumn, Qt::Horizontal).toString(), QStringLiteral("Variação"));
    QCOMPARE(shown(0, Table::NameColumn), QStringLiteral("Almeida, Rafael"));
    QCOMPARE(shown(0, Table::TitleColumn), QStringLiteral("IM"));
    QCOMPARE(shown(8, Table::ChangeColumn), QStringLiteral("+170"));

    // The filter takes a federation or a piece of a name, in any case, with or without accents.
    typeFilter(QStringLiteral("jpn"));
    QCOMPARE(names(), QStringList { "Hirata, Kenji" });
    typeFilter(QStringLiteral("LUCIA"));
    QCOMPARE(names(), QStringList { "Esteves, Lúcia" });
    typeFilter(QStringLiteral("ana"));
    QCOMPARE(names(), QStringList { "Jesus, Ana Clara" });
    typeFilter(QString());
    QCOMPARE(players()->model()->rowCount(), 12);

    // Sorted by the change, largest first: a number sort, so +170 comes before +1; the unrated,
    // who have no change, come last in both orders.
    clickHeader(Table::ChangeColumn);
    if (players()->horizontalHeader()->sortIndicatorOrder() != Qt::DescendingOrder)
        clickHeader(Table::ChangeColumn);
    QCOMPARE(names().mid(0, 3), (QStringList { "Jesus, Ana Clara", "Barbosa, Carla", "Cardoso, Paulo" }));
    QCOMPARE(names().mid(9), (QStringList { "Vieira, Rita", "Ulhoa, Pedro", "Uchôa, Sérgio" }));
    clickHeader(Table::ChangeColumn);
    QCOMPARE(players()->horizontalHeader()->sortIndicatorOrder(), Qt::AscendingOrder);
    QCOMPARE(names().mid(0, 2), (QStringList { "Duarte, Marcos", "Hirata, Kenji" }));
    QCOMPARE(names().mid(9), (QStringList { "Vieira, Rita", "Ulhoa, Pedro", "Uchôa, Sérgio" }));
    clickHeader(Table::RankColumn);
    if (players()->horizontalHeader()->sortIndicatorOrder() != Qt::AscendingOrder)
        clickHeader(Table::RankColumn);
    QCOMPARE(shown(0, Table::RankColumn), QStringLiteral("1"));

    // Down the list to the ninth player: her games, one a line.
    players()->setFocus();
    players()->setCurrentIndex(players()->model()->index(0, Table::NameColumn));
    press(players(), Qt::Key_Down, 8);
    QCOMPARE(control<QTableWidget>("grdGames")->rowCount(), 18);
    QCOMPARE(gameRow(0),
        (QStringList { "1", "1 Almeida, Rafael", "brancas", "2450", "0", "-400 (limitada)", "0,08", "-3,04" }));
    click("cmdCalc");
    QCOMPARE(int(calculator.opened.size()), 1);
    QCOMPARE(calculator.opened[0].rating, 1500);
    QCOMPARE(calculator.opened[0].k, 40);
    QCOMPARE(int(calculator.opened[0].games.size()), 18);
    QCOMPARE(calculator.opened[0].games[0].opponentRating, 2450);
    QCOMPARE(calculator.opened[0].games[0].scoreHalves, 0);

    // Up to the fifth, across to her K, F2, a new K, Enter: her row follows, and her games.
    players()->setFocus();
    press(players(), Qt::Key_Up, 4);
    press(players(), Qt::Key_Right, Table::KColumn - Table::NameColumn);
    QCOMPARE(players()->currentIndex().column(), int(Table::KColumn));
    press(players(), Qt::Key_F2);
    QWidget *editor = QApplication::focusWidget();
    QVERIFY(editor != players());
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(editor, QStringLiteral("40"));
    // The editor hands its value over through a queued call, run with the events already posted.
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();
    QCOMPARE(shown(4, Table::KColumn), QStringLiteral("40"));
    QCOMPARE(shown(4, Table::KOriginColumn), QStringLiteral("alterado"));
    // -0.62 x 40 = -24.8.
    QCOMPARE(shown(4, Table::ChangeColumn), QStringLiteral("-25"));
    QCOMPARE(shown(4, Table::NewRatingColumn), QStringLiteral("1725"));
    // Round 5, her win over the ninth player: 40 x (1 - .81).
    QCOMPARE(gameRow(4).mid(4), (QStringList { "1", "250", "0,81", "+7,60" }));
    // The same file read again, as after a result typed in the Rodadas tab: her K stays hers.
    files.toOpen << fixture("hand_checked.trf");
    click("cmdOpen");
    QCOMPARE(shown(4, Table::KColumn), QStringLiteral("40"));
    QCOMPARE(shown(4, Table::KOriginColumn), QStringLiteral("alterado"));
    QCOMPARE(shown(4, Table::NewRatingColumn), QStringLiteral("1725"));
    QCOMPARE(shown(3, Table::KOriginColumn), QStringLiteral("estimado"));

    // Saved with no suffix typed: the suffix is added; the first name offered is the file's.
    files.toSave << folder.filePath(QStringLiteral("relatorio"));
    click("cmdCsv");
    QCOMPARE(files.suggestions.last(), fixture("hand_checked.csv"));
    QFile csv(folder.filePath(QStringLiteral("relatorio.csv")));
    QVERIFY(csv.open(QIODevice::ReadOnly));
    const QString written = QString::fromUtf8(csv.readAll());
    QVERIFY(written.startsWith(QStringLiteral("Nº;Título;Nome;Fed.;ID FIDE;Rating;K;Origem do K;")));
    QVERIFY(
        written.contains(QStringLiteral("\r\n5;;Esteves, Lúcia;BRA;2100005;1750;40;alterado;2;1;1,62;-25;1725;\r\n")));
    QCOMPARE(written.count(QStringLiteral("\r\n")), 13);
    QVERIFY(control<QLineEdit>("txtStatus")->text().startsWith(QStringLiteral("Salvo em ")));

    files.toSave << folder.filePath(QStringLiteral("relatorio.pdf"));
    click("cmdPdf");
    QFile pdf(folder.filePath(QStringLiteral("relatorio.pdf")));
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    QVERIFY(pdf.read(5) == "%PDF-");
    QVERIFY(pdf.size() > 2000);
    QVERIFY(messageBoxes.shown.isEmpty());
}

void FrmTorneioTest::aSecondFileReplacesTheFirst()
{
    open();
    files.toOpen << fixture("hand_checked.trf") << fixture("bad_lines.trf") << fixture("not_a_trf.txt");
    click("cmdOpen");
    QCOMPARE(players()->model()->rowCount(), 12);
    QVERIFY(!control("txtProblems")->isVisible());
    click("cmdOpen");
    QCOMPARE(players()->model()->rowCount(), 10);
    QCOMPARE(control<QLabel>("lblEvent")->text(), QStringLiteral("Teste de linhas ruins"));
    QCOMPARE(control<QLabel>("lblDates")->text(), QStringLiteral("Datas: não informadas"));
    QVERIFY2(control<QLineEdit>("txtStatus")->text().contains(QStringLiteral("6 linhas com problemas")),
        qPrintable(control<QLineEdit>("txtStatus")->text()));
    // Every line that could not be read is listed, the one that touches no player too.
    auto *problems = control<QPlainTextEdit>("txtProblems");
    QVERIFY(problems->isVisible());
    const QStringList listed = problems->toPlainText().split(u'\n');
    QCOMPARE(listed.size(), 6);
    QVERIFY2(listed[0].startsWith(QStringLiteral("linha 2: o número inicial (colunas 5-8) não é um número: «1x»")),
        qPrintable(listed[0]));
    QVERIFY(listed[5].startsWith(QStringLiteral("linha 11: nº 10: o rating")));
    // The first row's figures are withheld: shaded, the reason shown, no way to the calculator.
    QCOMPARE(shown(0, Table::RankColumn), QStringLiteral("2"));
    QVERIFY(players()->model()->index(0, 0).data(Qt::BackgroundRole).isValid());
    QVERIFY(shown(0, Table::RemarkColumn).startsWith(QStringLiteral("Sem cálculo: linha 3:")));
    QVERIFY(!control<QPushButton>("cmdCalc")->isEnabled());
    players()->setFocus();
    press(players(), Qt::Key_Down, 7);
    QCOMPARE(shown(7, Table::NameColumn), QStringLiteral("Inteiro, Oito"));
    QVERIFY(control<QPushButton>("cmdCalc")->isEnabled());

    // A file that is no report is refused in a box; the report before stays.
    click("cmdOpen");
    QCOMPARE(messageBoxes.shown.size(), 1);
    QCOMPARE(messageBoxes.shown[0].icon, zul::MessageBoxes::Icon::Warning);
    QVERIFY(messageBoxes.shown[0].text.startsWith(QStringLiteral("Não foi possível abrir not_a_trf.txt.")));
    QVERIFY(messageBoxes.shown[0].text.contains(QStringLiteral("não é um TRF")));
    QCOMPARE(players()->model()->rowCount(), 10);
    // A cancelled choice changes nothing either.
    click("cmdOpen");
    QCOMPARE(players()->model()->rowCount(), 10);
    QCOMPARE(messageBoxes.shown.size(), 1);
}

void FrmTorneioTest::aCancelledOrRefusedChoiceShowsNothing()
{
    window = std::make_unique<zul::frmTorneio>(
        zul::TournamentWindowServices { files, messageBoxes, calculator, nullptr }, nullptr);
    window->showModal();
    QCOMPARE(files.asked.size(), 1);
    QVERIFY(!window->isVisible());
    QVERIFY(!window->report());
    files.toOpen << fixture("not_a_trf.txt");
    window->showModal();
    QVERIFY(!window->isVisible());
    QCOMPARE(messageBoxes.shown.size(), 1);
}

void FrmTorneioTest::kFromTheRatingListWhenOneIsGiven()
{
    FakeListedKSource list;
    list.ks = { { 2100005, 10 } };
    window = std::make_unique<zul::frmTorneio>(
        zul::TournamentWindowServices { files, messageBoxes, calculator, &list }, nullptr);
    window->show();
    files.toOpen << fixture("hand_checked.trf");
    click("cmdOpen");
    QVERIFY(control<QLineEdit>("txtStatus")
                ->text()
                .endsWith(QStringLiteral("K da lista de rating quando o jogador está nela.")));
    QCOMPARE(shown(4, Table::KOriginColumn), QStringLiteral("lista 07/2026"));
    // -0.62 x 10 = -6.2.
    QCOMPARE(shown(4, Table::ChangeColumn), QStringLiteral("-6"));
    QCOMPARE(shown(3, Table::KOriginColumn), QStringLiteral("estimado"));
}

void FrmTorneioTest::theCalculatorTakesAPlayersGames()
{
    open();
    files.toOpen << fixture("hand_checked.trf");
    click("cmdOpen");
    const TournamentReport &report = *window->report();
    FakeSettingsStore settings;
    zul::frmFide calculatorWindow(settings, nullptr);
    // The ninth player: 18 games, K 40 reduced to 38 by the 700 rule, +170.
    const PlayerFigures &junior = report.figures(8);
    calculatorWindow.Form_LoadPlayer(1500, junior.chosenK, junior.counted);
    const auto out
        = [&calculatorWindow](const char *name) { return childControl<QLineEdit>(&calculatorWindow, name)->text(); };
    QCOMPARE(out("txtRating"), QStringLiteral("1500"));
    QCOMPARE(childControl<QTableWidget>(&calculatorWindow, "grdGames")->rowCount(), 18);
    QCOMPARE(out("txtPoints"), QStringLiteral("8"));
    QCOMPARE(out("txtExpected"), QStringLiteral("3,52"));
    QCOMPARE(out("txtKUsed"), QStringLiteral("38 (reduzido de 40)"));
    QCOMPARE(out("txtNewRating"), QStringLiteral("1670"));
    // The K of one player is not the user's choice for the next opening.
    QVERIFY(!settings.writes.contains(QStringLiteral("FideK")));

    // An unrated player: the first rating, 2096.
    const PlayerFigures &newcomer = report.figures(10);
    calculatorWindow.Form_LoadPlayer(0, newcomer.chosenK, newcomer.counted);
    QCOMPARE(out("txtFirstRating"), QStringLiteral("2096"));
}

void FrmTorneioTest::decimalsAsTheUsersLocaleWritesThem_data()
{
    QTest::addColumn<QByteArray>("lang");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("points");
    QTest::newRow("an English desktop") << QByteArray("en_US.UTF-8") << "3.56"
                                        << "2.5";
    QTest::newRow("a Brazilian desktop") << QByteArray("pt_BR.UTF-8") << "3,56"
                                         << "2,5";
    QTest::newRow("no locale named") << QByteArray("C.UTF-8") << "3,56"
                                     << "2,5";
}

void FrmTorneioTest::decimalsAsTheUsersLocaleWritesThem()
{
    QFETCH(QByteArray, lang);
    QFETCH(QString, expected);
    QFETCH(QString, points);
    const QByteArray was = qgetenv("LC_ALL");
    qputenv("LC_ALL", lang);
    open();
    files.toOpen << fixture("hand_checked.trf");
    click("cmdOpen");
    const QString shownExpected = shown(0, Table::ExpectedColumn);
    const QString shownPoints = shown(2, Table::PointsColumn);
    qputenv("LC_ALL", was);
    QCOMPARE(shownExpected, expected);
    QCOMPARE(shownPoints, points);
}

void FrmTorneioTest::theStatusCountsPlayersAndRounds_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("expected");
    // clang-format off
    QTest::newRow("one round, Portuguese") << "pt" << "one_round.trf"    << "6 jogadores, 1 rodada. Arquivo lido sem problemas.";
    QTest::newRow("18 rounds, Portuguese") << "pt" << "hand_checked.trf" << "12 jogadores, 18 rodadas. Arquivo lido sem problemas.";
    QTest::newRow("one round, English")    << "en" << "one_round.trf"    << "6 players, 1 round. ";
    QTest::newRow("18 rounds, English")    << "en" << "hand_checked.trf" << "12 players, 18 rounds. ";
    // clang-format on
}

// "1 rodada", never "1 rodadas", in either language.
void FrmTorneioTest::theStatusCountsPlayersAndRounds()
{
    QFETCH(QString, language);
    QFETCH(QString, file);
    QFETCH(QString, expected);
    std::unique_ptr<QTranslator> english;
    if (language == QLatin1String("en"))
        english = installedCatalogue(language);
    open();
    files.toOpen << fixture(qPrintable(file));
    click("cmdOpen");
    const QString status = control<QLineEdit>("txtStatus")->text();
    QVERIFY2(status.startsWith(expected), qPrintable(status));
}

// A file whose lines only leave figures in doubt says so, and shades those cells alone.
void FrmTorneioTest::doubtfulFiguresAreMarkedNotWithheld()
{
    open();
    files.toOpen << fixture("doubtful_fields.trf");
    click("cmdOpen");
    QVERIFY2(control<QLineEdit>("txtStatus")
                 ->text()
                 .startsWith(QStringLiteral("4 jogadores, 2 rodadas. 5 linhas com problemas: o que elas tocam está "
                                            "marcado; os jogadores sem cálculo, na linha inteira.")),
        qPrintable(control<QLineEdit>("txtStatus")->text()));
    // 2 (row 1): K and points in doubt, shaded; the name is not.
    const auto shaded = [this](int row, int column) {
        return players()->model()->index(row, column).data(Qt::BackgroundRole).isValid();
    };
    QVERIFY(shaded(1, Table::KColumn));
    QVERIFY(shaded(1, Table::PointsColumn));
    QVERIFY(!shaded(1, Table::NameColumn));
    QCOMPARE(shown(1, Table::NewRatingColumn), QStringLiteral("1948"));
    // 4 (row 3): nothing in doubt.
    QVERIFY(!shaded(3, Table::KColumn));
}

// A file that names no tie-breaks is ranked by the defaults for its kind, and the standings' tab says
// so while they stand; a list of the user's own is no default.
void FrmTorneioTest::theStandingsSayWhenTheDefaultsStandIn()
{
    open();
    const auto *note = control<QLabel>("lblTieBreaksNote");
    QVERIFY(window->openFile(fixture("standings_swiss.trf")));
    QVERIFY(!note->isHidden());
    QCOMPARE(note->text(),
        QStringLiteral("O arquivo não indica desempates; valem os de costume para um torneio suíço: BH-C1, BH, SB."));
    click("cmdRemove");
    QVERIFY(note->isHidden());
    click("cmdAnnounced");
    QVERIFY(!note->isHidden());
    QVERIFY(window->openFile(fixture("standings_roundrobin.trf")));
    QCOMPARE(note->text(),
        QStringLiteral("O arquivo não indica desempates; valem os de costume para todos contra todos: DE, SB, WIN."));
}

void FrmTorneioTest::aLargeFileOpensAwayFromTheWindow()
{
    open();
    // A small file is shown by the time the call returns, with no word of reading.
    QVERIFY(window->openFile(fixture("hand_checked.trf")));
    QCOMPARE(players()->model()->rowCount(), 12);
    QVERIFY(!window->opening());
    QVERIFY(!control("pnlOpening")->isVisible());

    const QString path = largeFile();
    QVERIFY(QFileInfo(path).size() > 500 * 1024);
    QVERIFY(window->openFile(path));
    // The window says it is reading and keeps the event before meanwhile.
    QVERIFY(window->opening());
    QVERIFY(control("pnlOpening")->isVisible());
    QCOMPARE(control<QLabel>("lblOpening")->text(), QStringLiteral("Lendo o torneio…"));
    QVERIFY(control<QPushButton>("cmdOpenCancel")->isEnabled());
    QCOMPARE(players()->model()->rowCount(), 12);
    const QString before = control<QLabel>("lblEvent")->text();

    QTRY_VERIFY_WITH_TIMEOUT(!window->opening(), 60000);
    QVERIFY(!control("pnlOpening")->isVisible());
    QCOMPARE(players()->model()->rowCount(), 1024);
    QCOMPARE(window->report()->event().rounds, 60);
    QCOMPARE(control<QLabel>("lblEvent")->text(), QStringLiteral("Grande Gerado"));
    QVERIFY(control<QLabel>("lblEvent")->text() != before);
    QVERIFY2(control<QLineEdit>("txtStatus")->text().startsWith(QStringLiteral("1024 jogadores, 60 rodadas.")),
        qPrintable(control<QLineEdit>("txtStatus")->text()));
    // The standings come from the basis the worker made, ranked for this file.
    auto *standings = control<QTableWidget>("grdStandings");
    QCOMPARE(standings->rowCount(), 1024);
    QCOMPARE(standings->item(0, StandingsTable::NameColumn)->text(), QStringLiteral("Jogador 1, Gerado"));
    QVERIFY(messageBoxes.shown.empty());
}

void FrmTorneioTest::cancelLeavesTheWindowAsItWas_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<int>("rows");
    QTest::newRow("an event shown") << fixture("hand_checked.trf") << 12;
    QTest::newRow("an empty window") << QString() << 0;
}

void FrmTorneioTest::cancelLeavesTheWindowAsItWas()
{
    QFETCH(QString, first);
    QFETCH(int, rows);
    open();
    if (!first.isEmpty())
        QVERIFY(window->openFile(first));
    const QString event = control<QLabel>("lblEvent")->text();
    const QString status = control<QLineEdit>("txtStatus")->text();
    QVERIFY(window->openFile(largeFile()));
    QVERIFY(control("pnlOpening")->isVisible());
    click("cmdOpenCancel");
    QVERIFY(!control("pnlOpening")->isVisible());
    // The worker stops at its next step; what it found by then is dropped.
    QTRY_VERIFY_WITH_TIMEOUT(!window->opening(), 60000);
    QCoreApplication::processEvents();
    QCOMPARE(players()->model()->rowCount(), rows);
    QCOMPARE(control<QLabel>("lblEvent")->text(), event);
    QCOMPARE(control<QLineEdit>("txtStatus")->text(), status);
    QCOMPARE(window->report() != nullptr, rows > 0);
    QCOMPARE(control<QPushButton>("cmdCsv")->isEnabled(), rows > 0);
    QVERIFY(messageBoxes.shown.empty());
}

QTEST_MAIN(FrmTorneioTest)
#include "tst_frmtorneio.moc"

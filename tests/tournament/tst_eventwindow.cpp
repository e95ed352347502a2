// The event run in the tournament window by the keyboard alone: "Novo torneio..." and its form,
// six players typed in, three Swiss rounds paired (one undone and paired again), every result
// typed on its board, one changed after moving back with the arrows; then the file on disk read
// back gives the same games, and the standings tab shows the standings of that file.

#include "calculatoropener.h"
#include "childcontrol.h"
#include "fakefiledialogs.h"
#include "fakemessageboxes.h"
#include "fakeprintpreview.h"
#include "frmtorneio.h"
#include "neweventdialog.h"
#include "ratinglistimporter.h"
#include "ratinglistlookup.h"
#include "ratingliststore.h"
#include "roundspanel.h"
#include "runningevent.h"
#include "standings.h"
#include "standingsexport.h"
#include "standingspanel.h"
#include "tournamentreport.h"
#include "trfreader.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStyle>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <map>
#include <memory>

using namespace zul::tournament;

namespace {

class FakeCalculator : public CalculatorOpener {
public:
    void openCalculator(QWidget *, const PlayerCalculation &) override { }
};

struct TypedGame {
    int white = 0;
    int black = 0;
    char result = '?';
    bool operator==(const TypedGame &) const = default;
};

} // namespace

class EventWindowTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        files = FakeFileDialogs();
        messageBoxes = FakeMessageBoxes();
    }
    void cleanup() { window.reset(); }
    void anEventRunByKeyboardFromNewFileToLastRound();
    void aPlayerFoundInTheFideList();
    void aRapidEventWithoutPlayersReopensAndTakesRapidRatings();
    void aByeAskedForARoundAheadFromTheTab();
    void enterOnTheFocusedPairButtonPairs_data();
    void enterOnTheFocusedPairButtonPairs();
    void aFileFromElsewhereIsAskedBeforeItIsWritten();
    void thePairingSheetTakesThePagesItsBoardsNeed_data();
    void thePairingSheetTakesThePagesItsBoardsNeed();
    void aRoundRobinSaysWhatItDoesNotOffer();
    void theEventsTablesPrintFromTheirMenuByKeyboard_data();
    void theEventsTablesPrintFromTheirMenuByKeyboard();

private:
    template<typename Control = QWidget> Control *control(const char *name) const
    {
        return childControl<Control>(window.get(), name);
    }
    QWidget *focused() const { return QApplication::focusWidget(); }
    void alt(Qt::Key key) const { QTest::keyClick(focused(), key, Qt::AltModifier); }
    void type(const QString &text) const { QTest::keyClicks(focused(), text); }
    void press(Qt::Key key) const { QTest::keyClick(focused(), key); }
    int whiteOf(int row) const
    {
        return control<QTableWidget>("grdBoards")->item(row, 1)->text().section(u' ', 0, 0).toInt();
    }
    int blackOf(int row) const
    {
        return control<QTableWidget>("grdBoards")->item(row, 3)->text().section(u' ', 0, 0).toInt();
    }
    // Alt+T opens "Novo torneio", which the step fills once it is open and active, its last key
    // closing it. A button's mnemonic clicks it a moment later, as a click is shown: the form is
    // looked for until it is there.
    void fillNewEventForm(const std::function<void(NewEventDialog *)> &fill)
    {
        bool formSeen = false;
        QTimer poll;
        poll.setInterval(10);
        connect(&poll, &QTimer::timeout, this, [&fill, &formSeen, &poll] {
            auto *form = qobject_cast<NewEventDialog *>(QApplication::activeModalWidget());
            if (!form || !form->isActiveWindow())
                return;
            poll.stop();
            formSeen = true;
            fill(form);
        });
        poll.start();
        alt(Qt::Key_T);
        QTRY_VERIFY(formSeen);
    }
    // The pairing runs on its own thread: the round is there once it is back.
    void pairByKeyboard(int round) const
    {
        auto *panel = control<RoundsPanel>("pnlRounds");
        alt(Qt::Key_P);
        QTRY_VERIFY_WITH_TIMEOUT(!panel->pairing() && panel->event()->pairedRounds() == round, 10000);
    }

    QTemporaryDir folder;
    FakeFileDialogs files;
    FakeMessageBoxes messageBoxes;
    FakeCalculator calculator;
    std::unique_ptr<zul::frmTorneio> window;
};

void EventWindowTest::anEventRunByKeyboardFromNewFileToLastRound()
{
    window = std::make_unique<zul::frmTorneio>(
        zul::TournamentWindowServices { files, messageBoxes, calculator, nullptr }, nullptr);
    window->show();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    const QString path = folder.filePath(QStringLiteral("aberto.trf"));
    files.toSave << path;

    // The form: the name typed, the rounds set to three, Enter creates it.
    fillNewEventForm([this](NewEventDialog *form) {
        // The tie-breaks offered are the Swiss defaults of the text in force at the start (today).
        QCOMPARE(childControl<QLineEdit>(form, "txtTieBreaks")->text(), QStringLiteral("BH-C1, BH, SB"));
        QVERIFY(childControl<QLabel>(form, "lblRules")->text().contains(QStringLiteral("2026")));
        type(QStringLiteral("Aberto de Teste"));
        alt(Qt::Key_L);
        type(QStringLiteral("Pelotas"));
        alt(Qt::Key_O);
        QTest::keyClick(focused(), Qt::Key_A, Qt::ControlModifier);
        type(QStringLiteral("3"));
        press(Qt::Key_Return);
    });
    if (QTest::currentTestFailed())
        return;
    // The offscreen platform has no window manager to give the window back its activation.
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    auto *panel = control<RoundsPanel>("pnlRounds");
    QVERIFY(panel->event());
    QCOMPARE(panel->event()->path(), path);
    QCOMPARE(panel->event()->totalRounds(), 3);
    QCOMPARE(panel->event()->event().city, QStringLiteral("Pelotas"));
    QVERIFY(panel->isVisible());

    // Six players: name, Alt+R to the rating, Enter adds and goes back to the name.
    const std::vector<std::pair<QString, QString>> players { { "Alves, Bia", "2210" }, { "Bento, Caio", "2105" },
        { "Costa, Davi", "1990" }, { "Dias, Eva", "1880" }, { "Eloi, Fabio", "1770" }, { "Faria, Gil", "1660" } };
    for (const auto &[name, rating] : players) {
        QCOMPARE(focused(), control("txtPlayerName"));
        type(name);
        alt(Qt::Key_R);
        type(rating);
        press(Qt::Key_Return);
    }
    QVERIFY2(messageBoxes.shown.isEmpty(), qPrintable(messageBoxes.shown.value(0).text));
    QCOMPARE(control<QTableWidget>("grdEntrants")->rowCount(), 6);
    QCOMPARE(control<QTableWidget>("grdEntrants")->item(0, 1)->text(), QStringLiteral("Alves, Bia"));

    // Number 1 may not meet number 4, round 1's natural pairing: Alt+J to the players, back to the
    // number and the button.
    alt(Qt::Key_J);
    QCOMPARE(focused(), control("grdEntrants"));
    press(Qt::Key_Home);
    QTest::keyClick(focused(), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(focused(), control("spnForbidden"));
    QTest::keyClick(focused(), Qt::Key_A, Qt::ControlModifier);
    type(QStringLiteral("4"));
    QTest::keyClick(focused(), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(focused(), control("cmdForbid"));
    press(Qt::Key_Space);
    QVERIFY2(messageBoxes.shown.isEmpty(), qPrintable(messageBoxes.shown.value(0).text));
    QCOMPARE(control<QTableWidget>("grdEntrants")->item(0, 6)->text(), QStringLiteral("não enfrenta o nº 4"));
    QVERIFY(panel->event()->forbidden(1, 4));

    // Round 1 paired, undone while no result is in, paired again: the same boards.
    pairByKeyboard(1);
    auto *boards = control<QTableWidget>("grdBoards");
    QCOMPARE(boards->rowCount(), 3);
    const int firstWhite = whiteOf(0);
    alt(Qt::Key_Z);
    QTRY_COMPARE(panel->event()->pairedRounds(), 0);
    QCOMPARE(boards->rowCount(), 0);
    pairByKeyboard(1);
    QCOMPARE(whiteOf(0), firstWhite);
    for (int row = 0; row < 3; ++row)
        QVERIFY(!(std::min(whiteOf(row), blackOf(row)) == 1 && std::max(whiteOf(row), blackOf(row)) == 4));

    // The results, a key a board; in round 2 the arrows go back up to change the first board's,
    // and Enter passes over a board already in.
    const std::vector<QString> typed { QStringLiteral("1=0"), QStringLiteral("0+="), QStringLiteral("=1-") };
    std::vector<std::vector<TypedGame>> games(3);
    for (int round = 1; round <= 3; ++round) {
        if (round > 1)
            pairByKeyboard(round);
        QCOMPARE(control<QSpinBox>("spnRound")->value(), round);
        QCOMPARE(focused(), static_cast<QWidget *>(boards));
        QCOMPARE(boards->rowCount(), 3);
        QCOMPARE(boards->currentRow(), 0);
        for (int row = 0; row < 3; ++row) {
            const char result = typed[std::size_t(round - 1)].at(row).toLatin1();
            games[std::size_t(round - 1)].push_back({ whiteOf(row), blackOf(row), result });
            type(QString(QLatin1Char(result)));
            QCOMPARE(boards->item(row, 2)->text().isEmpty(), false);
        }
        if (round == 2) {
            boards->setFocus();
            press(Qt::Key_Up);
            press(Qt::Key_Up);
            QCOMPARE(boards->currentRow(), 0);
            type(QStringLiteral("1"));
            games[1][0].result = '1';
            QCOMPARE(boards->currentRow(), 1);
            press(Qt::Key_Return);
            QCOMPARE(boards->currentRow(), 2);
        }
        QVERIFY2(messageBoxes.shown.isEmpty(), qPrintable(messageBoxes.shown.value(0).text));
        // The columns fitted to the texts typed, the last still reaches the view's edge.
        for (const char *name : { "grdBoards", "grdEntrants" }) {
            const auto *grid = control<QTableWidget>(name);
            const int last = grid->columnCount() - 1;
            QCOMPARE(grid->columnViewportPosition(last) + grid->columnWidth(last), grid->viewport()->width());
        }
    }
    QVERIFY(!control<QPushButton>("cmdPair")->isEnabled());
    QCOMPARE(boards->item(0, 2)->text(), QStringLiteral("½ - ½"));

    // The file on disk: the same games, and what the standings tab shows are its standings.
    std::variant<RunningEvent, QString> reopened = RunningEvent::open(path);
    QVERIFY(std::holds_alternative<RunningEvent>(reopened));
    const RunningEvent &back = std::get<RunningEvent>(reopened);
    QVERIFY(back.ownFile());
    QVERIFY(back.event().problems.empty());
    QCOMPARE(back.event().name, QStringLiteral("Aberto de Teste"));
    QCOMPARE(back.pairedRounds(), 3);
    for (int round = 1; round <= 3; ++round) {
        std::vector<TypedGame> read;
        for (const BoardResult &board : back.boards(round))
            read.push_back({ board.white, board.black, board.result });
        QCOMPARE(read, games[std::size_t(round - 1)]);
    }
    // Points as the user writes them: "1,5", not the file's "1.5", on the players' list and the
    // boards alike.
    auto *entrants = control<QTableWidget>("grdEntrants");
    std::map<int, QString> written;
    for (const TrfPlayer &player : back.event().players) {
        QString points = player.points;
        if (points.endsWith(QStringLiteral(".0")))
            points.chop(2);
        written[player.rank] = points.replace(u'.', u',');
        QCOMPARE(entrants->item(player.rank - 1, 5)->text(), written[player.rank]);
    }
    QVERIFY(
        std::any_of(written.begin(), written.end(), [](const auto &points) { return points.second.contains(u','); }));
    for (int row = 0; row < boards->rowCount(); ++row) {
        for (const int column : { 1, 3 }) {
            const QString name = boards->item(row, column)->text();
            QVERIFY2(name.endsWith(QStringLiteral(" (%1)").arg(written[name.section(u' ', 0, 0).toInt()])),
                qPrintable(name));
        }
    }
    TrfReading reading = readTrfFile(path);
    QVERIFY(std::holds_alternative<TrfEvent>(reading));
    auto *standingsPanel = control<StandingsPanel>("pnlStandings");
    const Standings fromFile(
        std::make_shared<StandingsBasis>(std::get<TrfEvent>(std::move(reading))), standingsPanel->tieBreaks());
    auto *shown = control<QTableWidget>("grdStandings");
    QCOMPARE(shown->rowCount(), 6);
    for (int position = 0; position < fromFile.size(); ++position) {
        const QStringList cells = StandingsTable::cells(fromFile, position, u',');
        for (int column = 0; column < cells.size(); ++column)
            QCOMPARE(shown->item(position, column)->text(), cells.at(column));
    }
    // The rating report's tab holds the same rounds: the rating changes are those of the file.
    QVERIFY(window->report());
    const TrfEvent &reported = window->report()->event();
    QCOMPARE(reported.players.size(), back.event().players.size());
    for (std::size_t at = 0; at < reported.players.size(); ++at) {
        for (int round = 0; round < 3; ++round) {
            QCOMPARE(reported.players[at].rounds[std::size_t(round)].opponent,
                back.event().players[at].rounds[std::size_t(round)].opponent);
            QCOMPARE(reported.players[at].rounds[std::size_t(round)].result,
                back.event().players[at].rounds[std::size_t(round)].result);
        }
    }
    // Every game gives out one point, forfeits included.
    int total = 0;
    for (int row = 0; row < fromFile.basis().size(); ++row)
        total += fromFile.basis().halves(row);
    QCOMPARE(total, 3 * 3 * 2);

    // "Exportar TRF16": a copy in the older layout with the same games; the event file stays.
    const QString copy = folder.filePath(QStringLiteral("aberto16.trf"));
    files.toSave << copy;
    alt(Qt::Key_1);
    QTRY_VERIFY(QFile::exists(copy));
    QFile exported(copy);
    QVERIFY(exported.open(QIODevice::ReadOnly));
    const QByteArray bytes = exported.readAll();
    QVERIFY(bytes.contains("\r\nXXR 3\r\n"));
    QVERIFY(!bytes.contains("\r\n142 "));
    TrfReading sixteen = readTrf(bytes);
    QVERIFY(std::holds_alternative<TrfEvent>(sixteen));
    const TrfEvent &old = std::get<TrfEvent>(sixteen);
    QCOMPARE(old.players.size(), back.event().players.size());
    for (std::size_t at = 0; at < old.players.size(); ++at) {
        QCOMPARE(old.players[at].name, back.event().players[at].name);
        for (int round = 0; round < 3; ++round) {
            QCOMPARE(old.players[at].rounds[std::size_t(round)].opponent,
                back.event().players[at].rounds[std::size_t(round)].opponent);
            QCOMPARE(old.players[at].rounds[std::size_t(round)].result,
                back.event().players[at].rounds[std::size_t(round)].result);
        }
    }
    QVERIFY(RunningEvent::open(path).index() == 0 && std::get<RunningEvent>(RunningEvent::open(path)).ownFile());
}

void EventWindowTest::aPlayerFoundInTheFideList()
{
    // The list of November 2026 imported for real; the event starts that month.
    const QString database = folder.filePath(QStringLiteral("list.sqlite"));
    QCOMPARE(zul::ratinglist::RatingListImporter(database)
                 .import(QStringLiteral(ZUL_FIXTURES "/standard_nov26frl.txt"))
                 .status,
        zul::ratinglist::ImportResult::Status::Imported);
    zul::ratinglist::RatingListStore store(database);
    RatingListLookup lookup(store);
    const QString path = folder.filePath(QStringLiteral("listed.trf"));
    EventSetup setup;
    setup.name = QStringLiteral("Aberto da Lista");
    setup.startDate = QStringLiteral("2026/11/05");
    setup.rounds = 5;
    std::variant<RunningEvent, QString> made = RunningEvent::create(setup, path);
    QVERIFY(std::holds_alternative<RunningEvent>(made));
    PlayerEntry first;
    first.name = QStringLiteral("Primeiro, Jogador");
    QCOMPARE(std::get<RunningEvent>(made).addPlayer(first), QString());

    window = std::make_unique<zul::frmTorneio>(
        zul::TournamentWindowServices { files, messageBoxes, calculator, nullptr, nullptr, nullptr, &lookup }, nullptr);
    window->show();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    QVERIFY(window->openFile(path));
    control<QTabWidget>("tabViews")->setCurrentWidget(control("pnlRounds"));
    control("txtPlayerName")->setFocus();
    type(QStringLiteral("esteves"));
    press(Qt::Key_F3);
    QTRY_COMPARE(control<QLineEdit>("txtFideId")->text(), QStringLiteral("2100005"));
    QCOMPARE(control<QLineEdit>("txtPlayerName")->text(), QStringLiteral("Esteves, Lucia"));
    QCOMPARE(control<QLineEdit>("txtRating")->text(), QStringLiteral("1750"));
    QCOMPARE(control<QLineEdit>("txtBirth")->text(), QStringLiteral("1995"));
    QCOMPARE(control<QLineEdit>("txtPlayerFederation")->text(), QStringLiteral("BRA"));
    QCOMPARE(focused(), control("cboFound"));
    alt(Qt::Key_M);
    press(Qt::Key_Return);
    QVERIFY2(messageBoxes.shown.isEmpty(), qPrintable(messageBoxes.shown.value(0).text));
    const TrfPlayer &added = control<RoundsPanel>("pnlRounds")->event()->event().players.front();
    QCOMPARE(added.name, QStringLiteral("Esteves, Lucia"));
    QCOMPARE(added.sex, QStringLiteral("w"));
    QCOMPARE(added.birthYear, 1995);
    QCOMPARE(added.fideId, qint64(2100005));
    QCOMPARE(added.rank, 1); // rated, ahead of the unrated first entry
    // A name the list does not hold says so and fills nothing.
    type(QStringLiteral("Ninguem Assim"));
    press(Qt::Key_F3);
    QTRY_COMPARE(messageBoxes.shown.size(), 1);
    QCOMPARE(control<QLineEdit>("txtFideId")->text(), QString());
    window.reset(); // before the list it looks in
}

void EventWindowTest::aRapidEventWithoutPlayersReopensAndTakesRapidRatings()
{
    // A list of November 2026 with the three ratings of each player.
    const QString database = folder.filePath(QStringLiteral("rates.sqlite"));
    zul::ratinglist::RatingListImporter importer(database);
    importer.setMonth(QStringLiteral("2026-11"));
    QCOMPARE(importer.import(QStringLiteral(ZUL_FIXTURES "/players_list_three_rates.txt")).status,
        zul::ratinglist::ImportResult::Status::Imported);
    zul::ratinglist::RatingListStore store(database);
    RatingListLookup lookup(store);
    const zul::TournamentWindowServices services { files, messageBoxes, calculator, nullptr, nullptr, nullptr,
        &lookup };
    window = std::make_unique<zul::frmTorneio>(services, nullptr);
    window->show();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    const QString path = folder.filePath(QStringLiteral("rapido.trf"));
    files.toSave << path;

    // The form: the name, the start in November 2026, Alt+T to the rate, one down to rapid.
    fillNewEventForm([this](NewEventDialog *form) {
        type(QStringLiteral("Rapido de Novembro"));
        childControl<QDateEdit>(form, "dtpStart")->setDate(QDate(2026, 11, 7));
        childControl<QDateEdit>(form, "dtpEnd")->setDate(QDate(2026, 11, 7));
        alt(Qt::Key_T);
        QCOMPARE(focused(), childControl<QWidget>(form, "cboRate"));
        press(Qt::Key_Down);
        QCOMPARE(childControl<QComboBox>(form, "cboRate")->currentText(), QStringLiteral("rápido"));
        press(Qt::Key_Return);
    });
    if (QTest::currentTestFailed())
        return;
    auto *panel = control<RoundsPanel>("pnlRounds");
    QVERIFY(panel->event());
    QCOMPARE(panel->event()->rate(), RateKind::Rapid);

    // Closed with no player yet, and opened again: the event, not a refusal, in the Rodadas tab.
    window.reset();
    window = std::make_unique<zul::frmTorneio>(services, nullptr);
    window->show();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    QVERIFY(window->openFile(path));
    QVERIFY2(messageBoxes.shown.isEmpty(), qPrintable(messageBoxes.shown.value(0).text));
    panel = control<RoundsPanel>("pnlRounds");
    QCOMPARE(control<QTabWidget>("tabViews")->currentWidget(), static_cast<QWidget *>(panel));
    QVERIFY(panel->event() && panel->event()->event().players.empty());
    QCOMPARE(panel->event()->event().name, QStringLiteral("Rapido de Novembro"));
    QTRY_COMPARE(focused(), control("txtPlayerName"));
    QCOMPARE(control<QComboBox>("cboRate")->currentData().toInt(), int(RateKind::Rapid));

    // The list's rapid rating, not the standard one; the player added makes the file a report.
    type(QStringLiteral("rocha"));
    press(Qt::Key_F3);
    QTRY_COMPARE(control<QLineEdit>("txtRating")->text(), QStringLiteral("1945"));
    alt(Qt::Key_M);
    press(Qt::Key_Return);
    QVERIFY2(messageBoxes.shown.isEmpty(), qPrintable(messageBoxes.shown.value(0).text));
    QTRY_VERIFY(window->report());
    QCOMPARE(window->report()->event().players.size(), std::size_t(1));
    TrfReading reading = readTrfFile(path);
    QVERIFY(std::holds_alternative<TrfEvent>(reading));
    QVERIFY(std::get<TrfEvent>(reading).rate == RateKind::Rapid);
    QCOMPARE(std::get<TrfEvent>(reading).players.front().rating, 1945);

    // The rate changed in the tab is written, and the next player found comes with it.
    control<QComboBox>("cboRate")->setCurrentIndex(control<QComboBox>("cboRate")->findData(int(RateKind::Blitz)));
    QVERIFY(RunningEvent::open(path).index() == 0);
    QCOMPARE(std::get<RunningEvent>(RunningEvent::open(path)).rate(), RateKind::Blitz);
    control("txtPlayerName")->setFocus();
    type(QStringLiteral("rocha"));
    press(Qt::Key_F3);
    QTRY_COMPARE(control<QLineEdit>("txtRating")->text(), QStringLiteral("1880"));
    window.reset(); // before the list it looks in
}

void EventWindowTest::aByeAskedForARoundAheadFromTheTab()
{
    const QString path = folder.filePath(QStringLiteral("byes.trf"));
    EventSetup setup;
    setup.name = QStringLiteral("Aberto dos Byes");
    setup.rounds = 3;
    std::variant<RunningEvent, QString> made = RunningEvent::create(setup, path);
    QVERIFY(std::holds_alternative<RunningEvent>(made));
    for (int at = 0; at < 4; ++at) {
        PlayerEntry entry;
        entry.name = QStringLiteral("Jogador %1").arg(at + 1);
        entry.rating = 2000 - at;
        QCOMPARE(std::get<RunningEvent>(made).addPlayer(entry), QString());
    }
    RoundsPanel panel(files, messageBoxes);
    QVERIFY(panel.openEvent(path));
    // As narrow as a laptop's half screen: the state column, the last, is then no wider than its
    // heading until a state widens it.
    panel.resize(760, 600);
    panel.show();
    auto *players = childControl<QTableWidget>(&panel, "grdEntrants");
    auto *points = childControl<QComboBox>(&panel, "cboByePoints");
    auto *round = childControl<QSpinBox>(&panel, "spnByeRound");
    auto *ask = childControl<QPushButton>(&panel, "cmdBye");
    // A state shown whole: its text and the margins that the style leaves either side of it.
    const int margins = 2 * (players->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, players) + 1);
    const auto wholeState = [players, margins](int row) {
        const QTableWidgetItem *state = players->item(row, 6);
        return players->visualItemRect(state).width()
            >= players->fontMetrics().horizontalAdvance(state->text()) + margins;
    };
    QVERIFY(players->columnWidth(6)
        < players->fontMetrics().horizontalAdvance(QStringLiteral("bye de ½ ponto pedido para a rodada 3")));
    // Any round not yet paired: here the first to the third.
    QCOMPARE(round->minimum(), 1);
    QCOMPARE(round->maximum(), 3);
    players->setCurrentCell(1, 1);
    round->setValue(3);
    QTest::mouseClick(ask, Qt::LeftButton);
    QVERIFY2(messageBoxes.shown.isEmpty(), qPrintable(messageBoxes.shown.value(0).text));
    QCOMPARE(panel.event()->requestedBye(2, 3), 'H');
    QCOMPARE(players->item(1, 6)->text(), QStringLiteral("bye de ½ ponto pedido para a rodada 3"));
    QVERIFY(wholeState(1));
    // Set while the view is wide and the stretched column wider than it needs, the width a state
    // needs stays the column's least once the view narrows again.
    panel.resize(1600, 600);
    QTRY_VERIFY(players->viewport()->width() > 700);
    QVERIFY(wholeState(1));
    // Asked again, it is cancelled; none for round 2 instead.
    QTest::mouseClick(ask, Qt::LeftButton);
    QCOMPARE(panel.event()->requestedBye(2, 3), char(0));
    QCOMPARE(players->item(1, 6)->text(), QString());
    points->setCurrentIndex(points->findText(QStringLiteral("sem ponto")));
    round->setValue(2);
    QTest::mouseClick(ask, Qt::LeftButton);
    QCOMPARE(players->item(1, 6)->text(), QStringLiteral("ausente na rodada 2"));
    // Two states in one cell, the bye and a forbidden pair, longer still.
    childControl<QSpinBox>(&panel, "spnForbidden")->setValue(4);
    QTest::mouseClick(childControl<QPushButton>(&panel, "cmdForbid"), Qt::LeftButton);
    QCOMPARE(players->item(1, 6)->text(), QStringLiteral("ausente na rodada 2; não enfrenta o nº 4"));
    QVERIFY(wholeState(1));
    panel.resize(760, 600);
    QTRY_VERIFY(players->viewport()->width() < 500);
    QVERIFY(wholeState(1));
    QTest::mouseClick(childControl<QPushButton>(&panel, "cmdForbid"), Qt::LeftButton);
    QCOMPARE(players->item(1, 6)->text(), QStringLiteral("ausente na rodada 2"));
    QCOMPARE(std::get<RunningEvent>(RunningEvent::open(path)).requestedBye(2, 2), 'Z');
    // Once round 1 is paired, the rounds offered start at 2.
    QTest::mouseClick(childControl<QPushButton>(&panel, "cmdPair"), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(panel.event()->pairedRounds(), 1, 10000);
    QTRY_VERIFY(!panel.pairing());
    QCOMPARE(round->minimum(), 2);

    // "Exportar TRF16": the next round's request in the line, as a bye written before the pairing;
    // one for a later round has no place there, and the export says so.
    players->setCurrentCell(2, 1);
    points->setCurrentIndex(points->findText(QStringLiteral("de ½ ponto")));
    round->setValue(3);
    QTest::mouseClick(ask, Qt::LeftButton);
    QCOMPARE(panel.event()->requestedBye(3, 3), 'H');
    const QString copy = folder.filePath(QStringLiteral("byes16.trf"));
    files.toSave << copy;
    QTest::mouseClick(childControl<QPushButton>(&panel, "cmdExport"), Qt::LeftButton);
    QFile exported(copy);
    QVERIFY(exported.open(QIODevice::ReadOnly));
    const QByteArray bytes = exported.readAll();
    QVERIFY(!bytes.contains("\r\n240 "));
    const TrfReading sixteen = readTrf(bytes);
    QVERIFY(std::holds_alternative<TrfEvent>(sixteen));
    const TrfPlayer &second = std::get<TrfEvent>(sixteen).players.at(1);
    QCOMPARE(second.rounds.size(), std::size_t(2));
    QCOMPARE(second.rounds[1].result, 'Z');
    QVERIFY(std::get<TrfEvent>(sixteen).problems.empty());
    QCOMPARE(messageBoxes.shown.size(), 1);
    QVERIFY2(
        messageBoxes.shown[0].text.contains(QStringLiteral("nº 3, rodada 3")), qPrintable(messageBoxes.shown[0].text));
    // The event file keeps both requests in its 240 records.
    QCOMPARE(std::get<RunningEvent>(RunningEvent::open(path)).requestedBye(2, 2), 'Z');
    QCOMPARE(std::get<RunningEvent>(RunningEvent::open(path)).requestedBye(3, 3), 'H');
}

void EventWindowTest::enterOnTheFocusedPairButtonPairs_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("Return") << int(Qt::Key_Return) << int(Qt::NoModifier);
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
}

// In the tournament window, a dialog whose buttons take no default, Enter on the focused button
// presses it as the space bar does; Enter in a field stays the field's (a player added).
void EventWindowTest::enterOnTheFocusedPairButtonPairs()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    const QString path = folder.filePath(QStringLiteral("enter.trf"));
    EventSetup setup;
    setup.name = QStringLiteral("Aberto do Enter");
    setup.rounds = 3;
    std::variant<RunningEvent, QString> made = RunningEvent::create(setup, path);
    QVERIFY(std::holds_alternative<RunningEvent>(made));
    for (int at = 0; at < 4; ++at) {
        PlayerEntry entry;
        entry.name = QStringLiteral("Jogador %1").arg(at + 1);
        entry.rating = 2000 - at;
        QCOMPARE(std::get<RunningEvent>(made).addPlayer(entry), QString());
    }
    window = std::make_unique<zul::frmTorneio>(
        zul::TournamentWindowServices { files, messageBoxes, calculator, nullptr }, nullptr);
    window->show();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    QVERIFY(window->openFile(path));
    control<QTabWidget>("tabViews")->setCurrentWidget(control("pnlRounds"));
    auto *panel = control<RoundsPanel>("pnlRounds");
    QCOMPARE(panel->event()->event().players.size(), std::size_t(4));

    // Enter in the name's field adds the player typed, and presses no button.
    control("txtPlayerName")->setFocus();
    type(QStringLiteral("Jogador 5"));
    QTest::keyClick(focused(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QVERIFY2(messageBoxes.shown.isEmpty(), qPrintable(messageBoxes.shown.value(0).text));
    QCOMPARE(panel->event()->event().players.size(), std::size_t(5));
    QCOMPARE(panel->event()->pairedRounds(), 0);
    QVERIFY(!panel->pairing());

    auto *pair = control<QPushButton>("cmdPair");
    pair->setFocus();
    QCOMPARE(focused(), static_cast<QWidget *>(pair));
    QTest::keyClick(pair, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QTRY_VERIFY_WITH_TIMEOUT(!panel->pairing() && panel->event()->pairedRounds() == 1, 10000);
    QVERIFY2(messageBoxes.shown.isEmpty(), qPrintable(messageBoxes.shown.value(0).text));
    QCOMPARE(control<QTableWidget>("grdBoards")->rowCount(), 2);
}

void EventWindowTest::aFileFromElsewhereIsAskedBeforeItIsWritten()
{
    const QString path = folder.filePath(QStringLiteral("elsewhere.trf"));
    QVERIFY(QFile::copy(QStringLiteral(ZUL_FIXTURES "/hand_edited_event.trf"), path));
    QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner));
    QFile original(path);
    QVERIFY(original.open(QIODevice::ReadOnly));
    const QByteArray before = original.readAll();
    original.close();

    RoundsPanel panel(files, messageBoxes);
    QVERIFY(panel.openEvent(path));
    panel.show();
    QVERIFY(
        childControl<QLabel>(&panel, "lblRoundsEvent")->text().contains(QStringLiteral("1 linha(s) com problemas")));
    // Declined: nothing is written.
    messageBoxes.answer = false;
    QTest::mouseClick(childControl<QPushButton>(&panel, "cmdPair"), Qt::LeftButton);
    QCOMPARE(messageBoxes.asked.size(), 1);
    QVERIFY(messageBoxes.asked[0].text.contains(QStringLiteral("não foi gravado por este programa")));
    QVERIFY(original.open(QIODevice::ReadOnly));
    QCOMPARE(original.readAll(), before);
    original.close();
    // Agreed: the pairing is refused all the same, naming the line that cannot be read.
    messageBoxes.answer = true;
    QTest::mouseClick(childControl<QPushButton>(&panel, "cmdPair"), Qt::LeftButton);
    QCOMPARE(messageBoxes.asked.size(), 2);
    QCOMPARE(messageBoxes.shown.size(), 1);
    QVERIFY(messageBoxes.shown[0].text.startsWith(QStringLiteral("linha 5:")));
    QCOMPARE(panel.event()->pairedRounds(), 1); // the file's own round, nothing added
}

void EventWindowTest::thePairingSheetTakesThePagesItsBoardsNeed_data()
{
    QTest::addColumn<int>("players");
    QTest::addColumn<bool>("morePages");
    QTest::newRow("7 players, a bye") << 7 << false;
    QTest::newRow("300 players") << 300 << true;
}

void EventWindowTest::thePairingSheetTakesThePagesItsBoardsNeed()
{
    QFETCH(int, players);
    QFETCH(bool, morePages);
    const QString path = folder.filePath(QStringLiteral("sheet%1.trf").arg(players));
    EventSetup setup;
    setup.name = QStringLiteral("Aberto da Folha");
    setup.rounds = 5;
    std::variant<RunningEvent, QString> made = RunningEvent::create(setup, path);
    QVERIFY(std::holds_alternative<RunningEvent>(made));
    RunningEvent &event = std::get<RunningEvent>(made);
    for (int at = 0; at < players; ++at) {
        PlayerEntry entry;
        entry.name = QStringLiteral("Jogador %1").arg(at + 1, 4, 10, QLatin1Char('0'));
        entry.rating = 2400 - at;
        QCOMPARE(event.addPlayer(entry), QString());
    }
    QCOMPARE(event.pairNext(), QString());

    FakePrintPreview print;
    RoundsPanel panel(files, messageBoxes);
    panel.setPrinting(&print);
    QVERIFY(panel.openEvent(path));
    panel.show();
    auto *button = childControl<QPushButton>(&panel, "cmdRoundPrint");
    QVERIFY(button->isVisible() && button->isEnabled());
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(print.jobs.size(), 1);
    QVERIFY(print.jobs[0].painted);
    QCOMPARE(print.jobs[0].title, QStringLiteral("Aberto da Folha — rodada 1"));
    QCOMPARE(print.jobs[0].pages > 1, morePages);
    // A page holds some forty boards: 150 boards take four pages at most.
    QVERIFY(print.jobs[0].pages <= (morePages ? 4 : 1));
}

// The entrants' controls of a round robin: no forbidden pair, an absence lost by forfeit in place
// of the half-point bye, no entry once paired; the free round shown as such.
void EventWindowTest::aRoundRobinSaysWhatItDoesNotOffer()
{
    const QString path = folder.filePath(QStringLiteral("fechado.trf"));
    EventSetup setup;
    setup.name = QStringLiteral("Fechado de Inverno");
    setup.system = PairingSystem::RoundRobin;
    std::variant<RunningEvent, QString> made = RunningEvent::create(setup, path);
    QVERIFY(std::holds_alternative<RunningEvent>(made));
    for (int at = 0; at < 5; ++at) {
        PlayerEntry entry;
        entry.name = QStringLiteral("Jogador %1").arg(at + 1);
        entry.rating = 2200 - at * 10;
        QCOMPARE(std::get<RunningEvent>(made).addPlayer(entry), QString());
    }

    RoundsPanel panel(files, messageBoxes);
    QVERIFY(panel.openEvent(path));
    panel.show();
    auto *rules = childControl<QLabel>(&panel, "lblRoundRobin");
    auto *bye = childControl<QPushButton>(&panel, "cmdBye");
    auto *add = childControl<QPushButton>(&panel, "cmdAdd");
    auto *entrants = childControl<QTableWidget>(&panel, "grdEntrants");
    QVERIFY(!childControl<QPushButton>(&panel, "cmdForbid")->isEnabled());
    QVERIFY(!childControl<QSpinBox>(&panel, "spnForbidden")->isEnabled());
    QVERIFY(rules->isVisible());
    QVERIFY(rules->text().contains(QStringLiteral("até a rodada 1 ser emparceirada")));
    QCOMPARE(bye->text(), QStringLiteral("Ausência na rodada (&W.O.)"));
    QVERIFY(add->isEnabled());
    // Five players play the table of six: five rounds.
    QVERIFY(childControl<QLabel>(&panel, "lblRoundsEvent")->text().contains(QStringLiteral("5 rodadas, 5 jogadores")));

    // No. 3 is away from round 1: the table's 3-4 is his loss by forfeit; no. 1 has the free round.
    entrants->setCurrentCell(2, 1);
    QTest::mouseClick(bye, Qt::LeftButton);
    QCOMPARE(entrants->item(2, 6)->text(), QStringLiteral("ausente na rodada 1: perde por W.O."));
    QTest::mouseClick(childControl<QPushButton>(&panel, "cmdPair"), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!panel.pairing() && panel.event()->pairedRounds() == 1, 10000);
    QVERIFY(messageBoxes.shown.isEmpty());
    auto *boards = childControl<QTableWidget>(&panel, "grdBoards");
    QCOMPARE(boards->rowCount(), 2);
    QVERIFY(boards->item(1, 1)->text().startsWith(QStringLiteral("3 ")));
    QCOMPARE(boards->item(1, 2)->text(), QStringLiteral("− - +"));
    const QString unpaired = childControl<QLabel>(&panel, "lblUnpaired")->text();
    QVERIFY2(unpaired.contains(QStringLiteral("folga, sem ponto")), qPrintable(unpaired));
    QVERIFY2(unpaired.contains(QStringLiteral("Jogador 1")), qPrintable(unpaired));
    // Paired, the table is fixed: no entry, and the words say why.
    QVERIFY(!add->isEnabled());
    QVERIFY(rules->text().contains(QStringLiteral("tabela de Berger")));
    // Undone, the absence is there again.
    QTest::mouseClick(childControl<QPushButton>(&panel, "cmdUndo"), Qt::LeftButton);
    QCOMPARE(panel.event()->pairedRounds(), 0);
    QCOMPARE(entrants->item(2, 6)->text(), QStringLiteral("ausente na rodada 1: perde por W.O."));
    QVERIFY(add->isEnabled());
}

void EventWindowTest::theEventsTablesPrintFromTheirMenuByKeyboard_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("orientation");
    // clang-format off
    QTest::newRow("standings") << int(Qt::Key_C) << "Classificação — Aberto da Impressão" << int(QPageLayout::Portrait);
    QTest::newRow("crosstable") << int(Qt::Key_T) << "Tabela cruzada — Aberto da Impressão" << int(QPageLayout::Landscape);
    QTest::newRow("wall chart") << int(Qt::Key_Q) << "Quadro de resultados — Aberto da Impressão" << int(QPageLayout::Portrait);
    // clang-format on
}

// Alt+Q opens the menu beside the pairing sheet's button; the item's letter previews its table.
void EventWindowTest::theEventsTablesPrintFromTheirMenuByKeyboard()
{
    QFETCH(int, key);
    QFETCH(QString, title);
    QFETCH(int, orientation);
    const QString path = folder.filePath(QStringLiteral("tables.trf"));
    QFile::remove(path);
    QVERIFY(QFile::copy(QStringLiteral(ZUL_FIXTURES "/print_swiss.trf"), path));
    FakePrintPreview print;
    RoundsPanel panel(files, messageBoxes);
    panel.setPrinting(&print);
    QVERIFY(panel.openEvent(path));
    panel.show();
    QVERIFY(QTest::qWaitForWindowActive(&panel));
    auto *button = childControl<QPushButton>(&panel, "cmdPrintTables");
    QVERIFY(button->isVisible() && button->isEnabled());
    QTimer poll;
    poll.setInterval(10);
    connect(&poll, &QTimer::timeout, this, [&poll, key] {
        if (QWidget *menu = QApplication::activePopupWidget()) {
            poll.stop();
            QTest::keyClick(menu, Qt::Key(key));
        }
    });
    poll.start();
    QTest::keyClick(&panel, Qt::Key_Q, Qt::AltModifier);
    QTRY_COMPARE(print.jobs.size(), 1);
    QCOMPARE(print.jobs[0].title, title);
    QVERIFY(print.jobs[0].painted);
    QCOMPARE(print.jobs[0].pages, 1);
    QCOMPARE(int(print.jobs[0].layout.orientation()), orientation);
    QVERIFY(messageBoxes.shown.isEmpty());
}

QTEST_MAIN(EventWindowTest)
#include "tst_eventwindow.moc"

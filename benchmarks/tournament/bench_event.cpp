// A 500-player open run in the tournament window's Rodadas tab: eleven rounds generated and played,
// round 12 paired from the tab (on its thread: the longest the window's event loop went without
// turning meanwhile), then every board's result typed, each timed from the key to the other tabs
// read again and painted: the file written, the report, the standings and the norms. Then the
// parts of one result apart: the file written, the other tabs as a whole, and its stages.
// Goals: a result shown everywhere in at most 50 ms; the window never still for more than 50 ms.
// Usage: bench_event [players]; run with QT_QPA_PLATFORM=offscreen or a display.

#include "benchfigures.h"
#include "calculatoropener.h"
#include "fakefiledialogs.h"
#include "fakemessageboxes.h"
#include "frmtorneio.h"
#include "normspanel.h"
#include "roundspanel.h"
#include "runningevent.h"
#include "standings.h"
#include "standingspanel.h"
#include "tournamentgenerator.h"
#include "tournamentreport.h"
#include "trfreader.h"
#include "trfwriter.h"

#include <QApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cstdio>

using namespace zul::tournament;

namespace {

double msSince(const QElapsedTimer &timer)
{
    return double(timer.nsecsElapsed()) / 1.0e6;
}

class NoCalculator : public CalculatorOpener {
public:
    void openCalculator(QWidget *, const PlayerCalculation &) override { }
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const int players = argc > 1 ? std::max(2, std::atoi(argv[1])) : 500;
    const std::variant<QByteArray, QString> generated = zul::pairing::generateTournament({ players, 11, 2027 });
    if (const QString *why = std::get_if<QString>(&generated)) {
        std::printf("not generated: %s\n", qPrintable(*why));
        return 1;
    }
    TrfReading reading = readTrf(std::get<QByteArray>(generated));
    TrfEvent event = std::get<TrfEvent>(std::move(reading));
    event.announcedRounds = 12;
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("open.trf"));
    if (const QString problem = saveTrf(event, path); !problem.isEmpty()) {
        std::printf("not written: %s\n", qPrintable(problem));
        return 1;
    }

    FakeFileDialogs files;
    FakeMessageBoxes messageBoxes;
    NoCalculator calculator;
    zul::frmTorneio window({ files, messageBoxes, calculator, nullptr }, nullptr);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window) || !window.openFile(path))
        return 1;
    window.findChild<QTabWidget *>(QStringLiteral("tabViews"))->setCurrentIndex(3);
    auto *panel = window.findChild<RoundsPanel *>(QStringLiteral("pnlRounds"));
    auto *boards = window.findChild<QTableWidget *>(QStringLiteral("grdBoards"));
    paintPending();

    // The pairing on its thread; a timer every 5 ms says how long the loop went between turns.
    double longestStill = 0;
    QElapsedTimer sinceTurn;
    QTimer ticks;
    ticks.setInterval(5);
    QObject::connect(&ticks, &QTimer::timeout, &window, [&] {
        longestStill = std::max(longestStill, msSince(sinceTurn));
        sinceTurn.restart();
    });
    QElapsedTimer pairing;
    pairing.start();
    sinceTurn.start();
    ticks.start();
    QTest::mouseClick(window.findChild<QPushButton *>(QStringLiteral("cmdPair")), Qt::LeftButton);
    while (panel->pairing() || panel->event()->pairedRounds() < 12) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        if (pairing.elapsed() > 60000) {
            std::printf("round 12 not paired in a minute: %s\n",
                messageBoxes.shown.isEmpty() ? "" : qPrintable(messageBoxes.shown.first().text));
            return 1;
        }
    }
    ticks.stop();
    std::printf("%d players: round 12 paired in %.0f ms; the window's loop still for at most %.1f ms meanwhile\n",
        players, msSince(pairing), longestStill);

    // Every board's result from the keyboard, the table moving on by itself.
    std::vector<double> ms;
    boards->setFocus();
    boards->setCurrentCell(0, 2);
    const int count = boards->rowCount();
    const char results[] = { '1', '=', '0' };
    for (int row = 0; row < count; ++row) {
        QElapsedTimer timer;
        timer.start();
        QTest::keyClick(boards, results[row % 3]);
        paintPending();
        ms.push_back(msSince(timer));
    }
    if (!messageBoxes.shown.isEmpty() || !panel->event()->roundComplete(12)) {
        std::printf("the results did not all go in: %s\n",
            messageBoxes.shown.isEmpty() ? "" : qPrintable(messageBoxes.shown.first().text));
        return 1;
    }
    printFigures("a result typed, every tab current", ms);

    // Its parts: the change written to the file, and the other tabs reading it again.
    std::vector<double> saving, rereading;
    RunningEvent copy = *panel->event();
    const BoardResult first = copy.boards(12).front();
    for (int repeat = 0; repeat < 30; ++repeat) {
        QElapsedTimer timer;
        timer.start();
        copy.setResult(12, first.white, results[repeat % 3]);
        saving.push_back(msSince(timer));
        timer.restart();
        window.openFile(path);
        paintPending();
        rereading.push_back(msSince(timer));
    }
    printFigures("  of which the file written", saving);
    printFigures("  of which the other tabs", rereading);

    // The other tabs' stages, a result changed each time: the file read back with the report and
    // the ranking worked out, then the standings' and the norms' tabs shown, then the painting.
    std::vector<double> readBack, standingsTab, normsTab, painting;
    auto *standingsPanel = window.findChild<StandingsPanel *>(QStringLiteral("pnlStandings"));
    auto *normsPanel = window.findChild<NormsPanel *>(QStringLiteral("NormsPanel"));
    for (int repeat = 0; repeat < 30; ++repeat) {
        copy.setResult(12, first.white, results[(repeat + 1) % 3]);
        QElapsedTimer timer;
        timer.start();
        TrfEvent read = std::get<TrfEvent>(readTrfFile(path));
        auto basis = std::make_shared<const StandingsBasis>(read);
        auto ranked = std::make_unique<Standings>(basis, basis->announcedTieBreaks());
        const TournamentReport report(read, nullptr, QDate::currentDate());
        readBack.push_back(msSince(timer));
        timer.restart();
        standingsPanel->setEvent(std::move(ranked), path);
        standingsTab.push_back(msSince(timer));
        timer.restart();
        normsPanel->setEvent(read, path);
        normsTab.push_back(msSince(timer));
        timer.restart();
        paintPending();
        painting.push_back(msSince(timer));
    }
    printFigures("  the file read, report and ranking", readBack);
    printFigures("  the standings' tab", standingsTab);
    printFigures("  the norms' tab", normsTab);
    printFigures("  painted", painting);
    return 0;
}

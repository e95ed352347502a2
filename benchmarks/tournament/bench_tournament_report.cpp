// Reads a generated TRF of a 500-player, 11-round open from disk into the tournament window and
// prints how long it takes until the table is shown (read, report, model, first paint), with
// the reader and the report alone beside it; then how long a change of one player's K takes,
// committed as the K cell's editor commits it, until the row is painted again.
// Usage: bench_tournament_report [repeats] [edits]; run with QT_QPA_PLATFORM=offscreen or a display.

#include "benchfigures.h"
#include "calculatoropener.h"
#include "fakefiledialogs.h"
#include "fakemessageboxes.h"
#include "frmtorneio.h"
#include "opentournament.h"
#include "reporttable.h"
#include "tournamentreport.h"
#include "trfreader.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstdio>

using namespace zul::tournament;

namespace {

class NoCalculator : public CalculatorOpener {
public:
    void openCalculator(QWidget *, const PlayerCalculation &) override { }
};

double msSince(const QElapsedTimer &timer)
{
    return double(timer.nsecsElapsed()) / 1.0e6;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const int repeats = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
    const int edits = argc > 2 ? std::max(1, std::atoi(argv[2])) : 200;

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("aberto.trf"));
    const QByteArray trf = openTournamentTrf(500, 11, 2026);
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(trf) != trf.size())
            return 1;
    }
    {
        const TrfReading reading = readTrf(trf);
        const TrfEvent &event = std::get<TrfEvent>(reading);
        const TournamentReport report(event, nullptr, QDate(2026, 2, 1));
        int unrated = 0, firstRatings = 0, lines = 0;
        for (int row = 0; row < report.size(); ++row) {
            unrated += report.player(row).rating == 0;
            firstRatings += !ReportTable::cell(report, row, ReportTable::NewRatingColumn).isEmpty()
                && report.player(row).rating == 0;
        }
        lines = int(trf.count('\n'));
        std::printf("file: %lld bytes, %d lines, %zu players (%d unrated, %d with a first rating), %d rounds, %zu "
                    "problems\n",
            qlonglong(trf.size()), lines, event.players.size(), unrated, firstRatings, event.rounds,
            event.problems.size());
    }

    FakeFileDialogs files;
    FakeMessageBoxes boxes;
    NoCalculator calculator;
    zul::frmTorneio window({ files, boxes, calculator, nullptr }, nullptr);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;
    paintPending();

    std::vector<double> readOnly, reportOnly, shown;
    for (int repeat = 0; repeat < repeats; ++repeat) {
        QElapsedTimer timer;
        timer.start();
        TrfReading reading = readTrfFile(path);
        readOnly.push_back(msSince(timer));
        timer.restart();
        const TournamentReport report(std::get<TrfEvent>(std::move(reading)), nullptr, QDate(2026, 2, 1));
        reportOnly.push_back(msSince(timer));

        timer.restart();
        window.openFile(path);
        paintPending();
        shown.push_back(msSince(timer));
    }
    printFigures("read the file", readOnly, 40);
    printFigures("compute the report", reportOnly, 40);
    printFigures("open the file until the table is shown", shown, 40);

    auto *players = window.findChild<QTableView *>(QStringLiteral("grdPlayers"));
    QAbstractItemModel *model = players->model();
    QRandomGenerator random(7);
    std::vector<double> kChanges;
    for (int edit = 0; edit < edits; ++edit) {
        // A rated player: the last tenth of the field is unrated.
        const int row = int(random.bounded(450));
        const QModelIndex k = model->index(row, ReportTable::KColumn);
        players->setCurrentIndex(k);
        paintPending();
        const int newK = 10 + int(random.bounded(31));
        QElapsedTimer timer;
        timer.start();
        model->setData(k, newK);
        paintPending();
        kChanges.push_back(msSince(timer));
        if (model->index(row, ReportTable::KColumn).data().toInt() != newK)
            return 2;
    }
    printFigures("change one player's K until shown", kChanges, 40);
    return 0;
}

// Pastes 999 games into the FIDE calculator and prints how long the window takes from the paste
// to the shown result, then how long each later edit of one cell takes, typed as a user types
// it (editor opened, text typed, Enter), until Qt has painted what changed. "Shown" is the end of
// the paint that the window's own update requests cause, as on screen; a full repaint of the
// window is printed beside it for scale.
// Usage: bench_fide_paste [rounds] [edits]; run with QT_QPA_PLATFORM=offscreen or a display.

#include "benchfigures.h"
#include "fakesettingsstore.h"
#include "frmfide.h"
#include "gamestable.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QRandomGenerator>
#include <QTest>
#include <algorithm>
#include <cstdio>

using zul::fide::GamesTable;

namespace {

QString crosstable(QRandomGenerator &random, int games)
{
    static const char *results[] = { "1", "0", "½", "0,5", "=" };
    QString text;
    for (int game = 0; game < games; ++game) {
        const int rating = 1400 + int(random.bounded(1400));
        const char *separator = game % 3 ? "\t" : ";";
        text += QString::number(rating) + QLatin1String(separator) + QString::fromUtf8(results[random.bounded(5)])
            + u'\n';
    }
    return text;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;
    const int edits = argc > 2 ? std::max(1, std::atoi(argv[2])) : 200;
    constexpr int Games = 999;

    FakeSettingsStore settings;
    zul::frmFide window(settings, nullptr);
    window.show();
    if (!QTest::qWaitForWindowActive(&window))
        std::fprintf(stderr, "the window did not become active\n");
    auto *table = window.findChild<GamesTable *>(QStringLiteral("grdGames"));
    auto *newRating = window.findChild<QLineEdit *>(QStringLiteral("txtNewRating"));

    QRandomGenerator random(20251001);
    std::vector<double> pastes;
    for (int round = 0; round < rounds; ++round) {
        window.Form_Load(2100, false, {});
        QApplication::clipboard()->setText(crosstable(random, Games));
        table->setFocus();
        table->setCurrentCell(0, GamesTable::RatingColumn);
        QCoreApplication::processEvents();
        window.repaint();

        QElapsedTimer timer;
        timer.start();
        QTest::keyClick(table, Qt::Key_V, Qt::ControlModifier);
        paintPending();
        pastes.push_back(double(timer.nsecsElapsed()) / 1e6);
        if (table->rowCount() != Games || newRating->text().isEmpty())
            std::fprintf(stderr, "round %d: %d rows, new rating \"%s\"\n", round, table->rowCount(),
                qPrintable(newRating->text()));
    }
    std::printf("%d games, player 2100, K 20; new rating shown: %s\n", Games, qPrintable(newRating->text()));
    printFigures("paste to shown result:", pastes);

    std::vector<double> changes;
    for (int edit = 0; edit < edits; ++edit) {
        const int row = int(random.bounded(Games));
        table->setCurrentCell(row, GamesTable::ResultColumn);
        table->scrollToItem(table->item(row, GamesTable::ResultColumn));
        table->setFocus();
        QCoreApplication::processEvents();
        window.repaint();
        const QString before = newRating->text();

        QElapsedTimer timer;
        timer.start();
        QTest::keyClicks(table, edit % 2 ? QStringLiteral("1") : QStringLiteral("0"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCoreApplication::processEvents(); // the editor hands its text over through a queued call
        paintPending();
        changes.push_back(double(timer.nsecsElapsed()) / 1e6);
        Q_UNUSED(before);
    }
    printFigures("one cell typed to shown result:", changes);

    // The recalculation alone, without the typing around it: one cell changed by code.
    std::vector<double> recalcs;
    std::vector<double> computes;
    for (int edit = 0; edit < edits; ++edit) {
        const int row = int(random.bounded(Games));
        QTableWidgetItem *result = table->item(row, GamesTable::ResultColumn);
        QElapsedTimer timer;
        timer.start();
        result->setText(result->text() == u"1" ? QStringLiteral("0") : QStringLiteral("1"));
        const double computed = double(timer.nsecsElapsed()) / 1e6;
        paintPending();
        computes.push_back(computed);
        recalcs.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    printFigures("one cell set to recalculated:", computes);
    printFigures("one cell set to shown result:", recalcs);

    // For comparison, a repaint of the window with nothing changed.
    std::vector<double> repaints;
    for (int again = 0; again < edits; ++again) {
        QElapsedTimer timer;
        timer.start();
        window.repaint();
        repaints.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    printFigures("full repaint, nothing changed:", repaints);
    return 0;
}

// Pastes one long text (5 MB by default) into one cell of the FIDE calculator's table, as a
// wrong clipboard does, and prints how long a full repaint of the table then takes, and how long
// with ordinary cells for scale.
// Usage: bench_fide_longcell [megabytes] [repaints]; run with QT_QPA_PLATFORM=offscreen or a display.

#include "fakesettingsstore.h"
#include "frmfide.h"
#include "gamestable.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <vector>

using zul::fide::GamesTable;

namespace {

double medianRepaintMs(QWidget *viewport, int repaints)
{
    std::vector<double> ms;
    for (int round = 0; round < repaints; ++round) {
        QElapsedTimer timer;
        timer.start();
        viewport->repaint();
        ms.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    std::sort(ms.begin(), ms.end());
    return ms[ms.size() / 2];
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const int megabytes = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    const int repaints = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;

    FakeSettingsStore settings;
    zul::frmFide window(settings, nullptr);
    window.Form_Load(2000, false, { 1900, 2000, 2100 });
    window.show();
    if (!QTest::qWaitForWindowActive(&window))
        std::fprintf(stderr, "the window did not become active\n");
    auto *table = window.findChild<GamesTable *>(QStringLiteral("grdGames"));
    const double ordinary = medianRepaintMs(table->viewport(), repaints);

    table->setCurrentCell(1, GamesTable::RatingColumn);
    table->setFocus();
    QApplication::clipboard()->setText(QString(megabytes * 1024 * 1024, u'7'));
    QElapsedTimer paste;
    paste.start();
    QTest::keyClick(table, Qt::Key_V, Qt::ControlModifier);
    const double pasteMs = double(paste.nsecsElapsed()) / 1e6;
    const double afterPaste = medianRepaintMs(table->viewport(), repaints);

    std::printf("cell holds %lld characters after a paste of %d MB (paste %.1f ms)\n",
        static_cast<long long>(table->item(1, GamesTable::RatingColumn)->text().size()), megabytes, pasteMs);
    std::printf("table repaint, median of %d: ordinary cells %.2f ms, after the paste %.2f ms\n", repaints, ordinary,
        afterPaste);
    return 0;
}

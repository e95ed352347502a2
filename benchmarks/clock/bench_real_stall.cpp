// Runs the real clock window, with the real steady clock, for a number of seconds, stops the
// process with SIGSTOP from a helper process for a while and has it continued, and prints the
// time the running side's clock shows against the real time elapsed. The lag is sampled each time
// the event loop goes idle (a timer wakes it every 5 ms): that is when the screen shows what the
// window holds, every event then due, the clock's late wake-up included, having run. It also
// counts the events of a plain 250 ms timer, to show what a clock that counts them would lose.
//
// Usage: bench_real_stall [seconds=10] [stop-at=3] [stop-for=3]

#include "realclockservices.h"
#include "relog.h"
#include "relog_inspector.h"
#include "ticksource.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTextStream>
#include <QTimer>
#include <unistd.h>

using namespace zul;
using namespace std::chrono;

namespace {

constexpr int Preset = 150;

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const int seconds = argc > 1 ? std::atoi(argv[1]) : 10;
    const int stopAt = argc > 2 ? std::atoi(argv[2]) : 3;
    const int stopFor = argc > 3 ? std::atoi(argv[3]) : 3;

    RealClockServices real;
    const ClockServices services = real.services();
    Relog relog(services, nullptr);
    RelogInspector inspector(relog);
    inspector.load();
    relog.show();
    auto find = [&](const char *name) { return relog.findChild<QWidget *>(QLatin1String(name)); };
    static_cast<QScrollBar *>(find("ajusteb"))->setValue(Preset);
    static_cast<QRadioButton *>(find("liga"))->click();
    auto *tempob = static_cast<QLabel *>(find("tempob"));

    const auto start = services.tickClock.now();
    static_cast<QPushButton *>(find("botaop"))->click(); // White's clock runs

    // The helper stops this process and continues it.
    QProcess helper;
    helper.start(QStringLiteral("/bin/sh"),
        { QStringLiteral("-c"),
            QStringLiteral("sleep %1; kill -STOP %2; sleep %3; kill -CONT %2")
                .arg(stopAt)
                .arg(::getpid())
                .arg(stopFor) });

    // What a clock that counts its timer events would show: one step for each event of a plain 250 ms timer.
    QTimer counted;
    counted.setInterval(250);
    int countedEvents = 0;
    QObject::connect(&counted, &QTimer::timeout, &relog, [&] { ++countedEvents; });
    counted.start();

    struct Lag {
        double worst = 0;
        int samples = 0;
        void add(double lag)
        {
            worst = std::max(worst, lag);
            ++samples;
        }
    };
    Lag afterTicks; // when the loop goes idle after a wake-up that delivered ticks
    Lag anyMoment; // every time the loop goes idle, woken every 5 ms, between ticks too
    bool ticked = false;
    double longestGap = 0;
    double lagAfterGap = 0;
    double shownMovedOverGap = 0;
    auto lastSample = services.tickClock.now();
    double lastShown = 0;

    auto lagNow = [&](double *shownOut = nullptr) {
        const double realElapsed = duration<double>(services.tickClock.now() - start).count();
        const double shown = (Preset - inspector.minb()) * 60.0;
        if (shownOut)
            *shownOut = shown;
        return realElapsed - shown;
    };
    QObject::connect(&inspector.Timer1(), &TickSource::Timer, &relog, [&] { ticked = true; });
    QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, &relog, [&] {
        const auto now = services.tickClock.now();
        double shown = 0;
        const double lag = lagNow(&shown);
        const double gap = duration<double>(now - lastSample).count();
        if (gap > longestGap) {
            longestGap = gap;
            lagAfterGap = lag;
            shownMovedOverGap = shown - lastShown;
        }
        lastSample = now;
        lastShown = shown;
        anyMoment.add(lag);
        if (ticked)
            afterTicks.add(lag);
        ticked = false;
    });
    QTimer sampler;
    sampler.setTimerType(Qt::PreciseTimer);
    QObject::connect(&sampler, &QTimer::timeout, &relog, [] {}); // only wakes the loop
    sampler.start(5);

    QTimer::singleShot(seconds * 1000, Qt::PreciseTimer, &relog, [&] {
        const double realElapsed = duration<double>(services.tickClock.now() - start).count();
        double shown = 0;
        const double lag = lagNow(&shown);
        QTextStream out(stdout);
        auto ms = [](double s) { return QString::number(s * 1000, 'f', 1) + QStringLiteral(" ms"); };
        out << "Real window, " << seconds << " s, process stopped at " << stopAt << " s for " << stopFor << " s\n";
        out << "Real elapsed " << QString::number(realElapsed, 'f', 3) << " s; White's clock shows "
            << QString::number(shown, 'f', 3) << " s used (label " << tempob->text() << "), behind by " << ms(lag)
            << "\n";
        out << "Stop: the event loop was away " << QString::number(longestGap, 'f', 3)
            << " s; across it the clock moved on " << QString::number(shownMovedOverGap, 'f', 3)
            << " s; behind just after it " << ms(lagAfterGap) << "\n";
        out << "Worst lag just after the ticks: " << ms(afterTicks.worst) << " (" << afterTicks.samples
            << " samples); at any moment, between ticks too: " << ms(anyMoment.worst) << " (" << anyMoment.samples
            << " samples; the display moves in ticks of 250 ms)\n";
        out << "A clock that counts its timer events would show " << QString::number(countedEvents * 0.25, 'f', 3)
            << " s used, behind by " << ms(realElapsed - countedEvents * 0.25) << "\n";
        relog.close();
        app.quit();
    });
    app.exec();
    helper.waitForFinished(1000);
    return 0;
}

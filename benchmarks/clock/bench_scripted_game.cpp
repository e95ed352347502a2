// Plays a scripted game on the clock window against a manual monotonic clock: 150 minutes a
// side, 300 presses at random moments between ticks, pauses and stalls of the process, and
// prints each side's error against the exact reference (the real time each side's clock ran,
// counted in nanoseconds, and the bonuses it earned).
//
// Usage: bench_scripted_game [seed]

#include "manualtickclock.h"
#include "quietservices.h"
#include "relog.h"
#include "relog_inspector.h"

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTextStream>
#include <random>

using namespace zul;
using namespace std::chrono;

namespace {

constexpr int Preset = 150;
constexpr int BonusSeconds = 2;
constexpr int Presses = 300;

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    const unsigned seed = argc > 1 ? unsigned(std::stoul(argv[1])) : 20240601u;
    std::mt19937_64 random(seed);

    CountingBoxes boxes;
    ManualTickClock clock;
    Silence sound;
    AwakeAnyway screenSaver;
    Relog relog(ClockServices { boxes, clock, sound, screenSaver }, nullptr);
    RelogInspector inspector(relog);
    inspector.load();
    relog.show();

    auto find = [&](const char *name) { return relog.findChild<QWidget *>(QLatin1String(name)); };
    auto *botaob = static_cast<QPushButton *>(find("botaob"));
    auto *botaop = static_cast<QPushButton *>(find("botaop"));
    auto *pausa = static_cast<QCheckBox *>(find("pausa"));
    static_cast<QScrollBar *>(find("ajusteb"))->setValue(Preset);
    static_cast<QScrollBar *>(find("ajustep"))->setValue(Preset);
    find("incrb")->setProperty("text", QString::number(BonusSeconds));
    find("incrp")->setProperty("text", QString::number(BonusSeconds));
    static_cast<QRadioButton *>(find("liga"))->click();

    // The exact reference: nanoseconds each side's clock ran, and bonuses earned.
    nanoseconds ran[2] { 0ns, 0ns };
    int bonuses[2] { 0, 0 };
    int pauses = 0;
    int stalls = 0;

    // Time passes while one side's clock runs (side 0 White, 1 Black), or while paused (-1).
    auto pass = [&](nanoseconds span, int running) {
        if (running >= 0)
            ran[running] += span;
        // One span in eight comes as a stall of the process, caught up at once.
        if (std::uniform_int_distribution<int>(0, 7)(random) == 0) {
            ++stalls;
            clock.jump(span);
        } else {
            clock.advance(span);
        }
    };
    auto moment = [&](double lowSeconds, double highSeconds) {
        return nanoseconds(std::int64_t(std::uniform_real_distribution<double>(lowSeconds, highSeconds)(random) * 1e9));
    };

    botaop->click(); // Black starts White's clock, no bonus
    int running = 0;
    for (int press = 1; press < Presses; ++press) {
        pass(moment(0.05, 45.0), running);
        if (press % 37 == 0) {
            // A pause at a random moment, then the paused side's clock resumes without bonus.
            pausa->click();
            ++pauses;
            pass(moment(1.0, 90.0), -1);
            (running == 0 ? botaop : botaob)->click();
            pass(moment(0.05, 20.0), running);
        }
        (running == 0 ? botaob : botaop)->click();
        ++bonuses[running];
        running = 1 - running;
    }
    pass(moment(0.05, 45.0), running);
    pausa->click();

    QTextStream out(stdout);
    out << "Scripted game, seed " << seed << ": " << Presses << " presses, " << pauses << " pauses, " << stalls
        << " stalls, " << Preset << " minutes a side, bonus " << BonusSeconds << " s\n";
    const double values[2] { inspector.minb(), inspector.minp() };
    const char *names[2] { "White", "Black" };
    for (int side = 0; side < 2; ++side) {
        const double exact = Preset * 60.0 - duration<double>(ran[side]).count() + bonuses[side] * BonusSeconds;
        const double shown = values[side] * 60.0;
        out << names[side] << ": ran " << QString::number(duration<double>(ran[side]).count(), 'f', 9) << " s, clock "
            << QString::number(shown, 'f', 9) << " s left, exact " << QString::number(exact, 'f', 9) << " s, error "
            << QString::number((shown - exact) * 1000.0, 'f', 6) << " ms\n";
    }
    out << "Loss boxes: " << boxes.shown << "\n";
    return 0;
}

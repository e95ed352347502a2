#include "manualtickclock.h"
#include "ticksource.h"

#include <QSignalSpy>
#include <QTest>

using namespace zul;
using namespace std::chrono_literals;

// The tick timing of Timer1 against a manual monotonic clock: ticks every 250 ms from the start,
// bursts after a stall, the fraction of a step at a stop, and the count afresh after it.
class TickSourceTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void disabled_deliversNothing();
    void ticks_fallDueEvery250msFromTheStart();
    void stall_deliversEveryDueTickAtOnce();
    void tickThatDisables_endsTheBurst();
    void stopBetweenTicks_givesTheFractionAndCountsAfresh_data();
    void stopBetweenTicks_givesTheFractionAndCountsAfresh();
    void stopBetweenTicks_deliversTheDueTicksFirst();
    void stopBetweenTicks_isZeroWhenDisabled();
    void enabling_countsFromThatMoment();
    void enablingAgain_changesNothing();
    void enabledChanged_onlyOnChange();
    void destruction_withdrawsTheWakeUp();
};

void TickSourceTest::disabled_deliversNothing()
{
    ManualTickClock clock;
    TickSource source(clock);
    QSignalSpy ticks(&source, &TickSource::Timer);
    QCOMPARE(source.interval(), 250);
    QVERIFY(!source.isEnabled());
    clock.advance(10s);
    source.deliverDueTicks();
    QCOMPARE(ticks.count(), 0);
    QCOMPARE(clock.pendingWakeUps(), 0);
}

void TickSourceTest::ticks_fallDueEvery250msFromTheStart()
{
    ManualTickClock clock;
    clock.advance(1234ms); // the origin does not matter
    TickSource source(clock);
    QList<TickClock::Time> at;
    connect(&source, &TickSource::Timer, &source, [&] { at << clock.now(); });

    source.setEnabled(true);
    clock.advance(249ms);
    QCOMPARE(at.size(), 0);
    clock.advance(1ms);
    QCOMPARE(at, QList<TickClock::Time> { 1484ms });
    clock.advance(500ms);
    QCOMPARE(at, (QList<TickClock::Time> { 1484ms, 1734ms, 1984ms }));
}

void TickSourceTest::stall_deliversEveryDueTickAtOnce()
{
    ManualTickClock clock;
    TickSource source(clock);
    QSignalSpy ticks(&source, &TickSource::Timer);
    source.setEnabled(true);
    clock.advance(100ms);

    clock.jump(3s);
    QCOMPARE(ticks.count(), 12);
    // The schedule is unchanged: the next tick is due at 3.25 s from the start.
    clock.advance(149ms);
    QCOMPARE(ticks.count(), 12);
    clock.advance(1ms);
    QCOMPARE(ticks.count(), 13);
}

void TickSourceTest::tickThatDisables_endsTheBurst()
{
    ManualTickClock clock;
    TickSource source(clock);
    int seen = 0;
    connect(&source, &TickSource::Timer, &source, [&] {
        if (++seen == 5)
            source.setEnabled(false);
    });
    source.setEnabled(true);
    clock.jump(3s);
    QCOMPARE(seen, 5);
    QVERIFY(!source.isEnabled());
    QCOMPARE(clock.pendingWakeUps(), 0);
    clock.advance(10s);
    QCOMPARE(seen, 5);
}

void TickSourceTest::stopBetweenTicks_givesTheFractionAndCountsAfresh_data()
{
    QTest::addColumn<int>("afterMs");
    QTest::addColumn<double>("fraction");
    QTest::addColumn<int>("ticksBefore");

    QTest::newRow("at the start") << 0 << 0.0 << 0;
    QTest::newRow("100 ms") << 100 << 0.4 << 0;
    QTest::newRow("just after a tick") << 2500 << 0.0 << 10;
    QTest::newRow("between ticks") << 2600 << 0.4 << 10;
    QTest::newRow("just before a tick") << 2749 << 0.996 << 10;
}

void TickSourceTest::stopBetweenTicks_givesTheFractionAndCountsAfresh()
{
    QFETCH(int, afterMs);
    QFETCH(double, fraction);
    QFETCH(int, ticksBefore);

    ManualTickClock clock;
    TickSource source(clock);
    QSignalSpy ticks(&source, &TickSource::Timer);
    source.setEnabled(true);
    clock.advance(std::chrono::milliseconds(afterMs));
    QCOMPARE(ticks.count(), ticksBefore);

    QCOMPARE(source.stopBetweenTicks(), fraction);
    // The next tick falls due a full interval after the stop.
    clock.advance(249ms);
    QCOMPARE(ticks.count(), ticksBefore);
    clock.advance(1ms);
    QCOMPARE(ticks.count(), ticksBefore + 1);
}

void TickSourceTest::stopBetweenTicks_deliversTheDueTicksFirst()
{
    ManualTickClock clock;
    TickSource source(clock);
    QSignalSpy ticks(&source, &TickSource::Timer);
    source.setEnabled(true);
    // The event loop was busy: a press is handled before the overdue wake-up runs.
    clock.stall(1100ms);
    QCOMPARE(ticks.count(), 0);
    QCOMPARE(source.stopBetweenTicks(), 0.4);
    QCOMPARE(ticks.count(), 4);
    clock.wakeDue(); // the late wake-up finds nothing due
    QCOMPARE(ticks.count(), 4);
    clock.advance(250ms);
    QCOMPARE(ticks.count(), 5);
}

void TickSourceTest::stopBetweenTicks_isZeroWhenDisabled()
{
    ManualTickClock clock;
    TickSource source(clock);
    clock.advance(100ms);
    QCOMPARE(source.stopBetweenTicks(), 0.0);

    int seen = 0;
    connect(&source, &TickSource::Timer, &source, [&] {
        ++seen;
        source.setEnabled(false);
    });
    source.setEnabled(true);
    QCOMPARE(source.stopBetweenTicks(), 0.0);
    QCOMPARE(seen, 0);
}

void TickSourceTest::enabling_countsFromThatMoment()
{
    ManualTickClock clock;
    TickSource source(clock);
    QSignalSpy ticks(&source, &TickSource::Timer);
    source.setEnabled(true);
    clock.advance(300ms);
    QCOMPARE(ticks.count(), 1);
    source.setEnabled(false);
    clock.advance(1s);
    QCOMPARE(ticks.count(), 1);
    source.setEnabled(true);
    clock.advance(249ms);
    QCOMPARE(ticks.count(), 1);
    clock.advance(1ms);
    QCOMPARE(ticks.count(), 2);
}

void TickSourceTest::enablingAgain_changesNothing()
{
    ManualTickClock clock;
    TickSource source(clock);
    QSignalSpy ticks(&source, &TickSource::Timer);
    source.setEnabled(true);
    clock.advance(200ms);
    source.setEnabled(true);
    clock.advance(50ms);
    QCOMPARE(ticks.count(), 1);
}

void TickSourceTest::enabledChanged_onlyOnChange()
{
    ManualTickClock clock;
    TickSource source(clock);
    QSignalSpy changes(&source, &TickSource::enabledChanged);
    source.setEnabled(false);
    source.setEnabled(true);
    source.setEnabled(true);
    source.setEnabled(false);
    QCOMPARE(changes.count(), 2);
    QCOMPARE(changes.at(0).at(0).toBool(), true);
    QCOMPARE(changes.at(1).at(0).toBool(), false);
}

void TickSourceTest::destruction_withdrawsTheWakeUp()
{
    ManualTickClock clock;
    {
        TickSource source(clock);
        source.setEnabled(true);
        QCOMPARE(clock.pendingWakeUps(), 1);
    }
    QCOMPARE(clock.pendingWakeUps(), 0);
    clock.advance(1s); // nothing left to call
}

QTEST_GUILESS_MAIN(TickSourceTest)
#include "tst_ticksource.moc"

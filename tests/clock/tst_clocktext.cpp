#include "clocktext.h"

#include <QTest>

using namespace zul;

// Splitting a clock value or a preset and composing its text, without any widget.
class ClockTextTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void presetText_readsItsHoursAndMinutes_data();
    void presetText_readsItsHoursAndMinutes();
    void everyPreset_readsItsOwnHoursAndMinutes();
    void clockValueText_truncatesEachPart_data();
    void clockValueText_truncatesEachPart();
    void split_neverRoundsUp();
};

void ClockTextTest::presetText_readsItsHoursAndMinutes_data()
{
    QTest::addColumn<int>("preset");
    QTest::addColumn<QString>("text");

    QTest::newRow("1") << 1 << QStringLiteral("0:01:00");
    QTest::newRow("20") << 20 << QStringLiteral("0:20:00");
    QTest::newRow("59") << 59 << QStringLiteral("0:59:00");
    QTest::newRow("60") << 60 << QStringLiteral("1:00:00");
    QTest::newRow("61") << 61 << QStringLiteral("1:01:00");
    QTest::newRow("80") << 80 << QStringLiteral("1:20:00");
    QTest::newRow("121") << 121 << QStringLiteral("2:01:00");
    QTest::newRow("150") << 150 << QStringLiteral("2:30:00");
}

void ClockTextTest::presetText_readsItsHoursAndMinutes()
{
    QFETCH(int, preset);
    QFETCH(QString, text);
    QCOMPARE(presetText(splitPreset(preset)), text);
}

void ClockTextTest::everyPreset_readsItsOwnHoursAndMinutes()
{
    for (int preset = 1; preset <= 150; ++preset) {
        const ClockSplit split = splitPreset(preset);
        QCOMPARE(split.hours, double(preset / 60));
        QCOMPARE(split.minutes, double(preset % 60));
        const QString expected = QStringLiteral("%1:%2:00").arg(preset / 60).arg(preset % 60, 2, 10, QChar(u'0'));
        QCOMPARE(presetText(split), expected);
    }
}

void ClockTextTest::clockValueText_truncatesEachPart_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");

    QTest::newRow("20") << 20.0 << QStringLiteral("0:20:00");
    QTest::newRow("9.5") << 9.5 << QStringLiteral("0:09:30");
    QTest::newRow("65.25") << 65.25 << QStringLiteral("1:05:15");
    QTest::newRow("60.99") << 60.99 << QStringLiteral("1:00:59");
    QTest::newRow("0.75 s") << 0.0125 << QStringLiteral("0:00:00");
    QTest::newRow("0") << 0.0 << QStringLiteral("0:00:00");
    QTest::newRow("one tick below 20") << 20 - 0.25 / 60 << QStringLiteral("0:19:59");
    QTest::newRow("19.9958333") << 19.9958333 << QStringLiteral("0:19:59");
    QTest::newRow("4 min 57.5 s") << 5 - 2.5 / 60 << QStringLiteral("0:04:57");
    QTest::newRow("150") << 150.0 << QStringLiteral("2:30:00");
    QTest::newRow("just below 150") << 150 - 0.25 / 60 << QStringLiteral("2:29:59");
}

void ClockTextTest::clockValueText_truncatesEachPart()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(clockValueText(splitClockValue(value)), text);
}

void ClockTextTest::split_neverRoundsUp()
{
    const ClockSplit split = splitClockValue(19.9958333);
    QCOMPARE(split.hours, 0.0);
    QCOMPARE(split.minutes, 19.0);
    QCOMPARE(split.seconds, 59.0);

    const ClockSplit preset = splitPreset(61);
    QCOMPARE(preset.hours, 1.0);
    QCOMPARE(preset.minutes, 1.0);
    QCOMPARE(preset.seconds, 0.0);
}

QTEST_GUILESS_MAIN(ClockTextTest)
#include "tst_clocktext.moc"

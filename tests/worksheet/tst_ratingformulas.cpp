#include "conversions.h"
#include "ratingformulas.h"

#include <QTest>
#include <array>

using namespace zul;

class RatingFormulasTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void bandCoefficient_data();
    void bandCoefficient();
    void newRating_data();
    void newRating();
    void firstRating_data();
    void firstRating();
    void opponentsMean_countsEmptySlotsAsZero();
};

void RatingFormulasTest::bandCoefficient_data()
{
    QTest::addColumn<double>("previous");
    QTest::addColumn<int>("k");

    QTest::newRow("above 2350") << 2351.0 << 10;
    QTest::newRow("exactly 2350") << 2350.0 << 15;
    QTest::newRow("above 2200") << 2200.5 << 15;
    QTest::newRow("exactly 2200") << 2200.0 << 30;
    QTest::newRow("above 1900") << 1901.0 << 30;
    QTest::newRow("exactly 1900") << 1900.0 << 45;
    QTest::newRow("beginner") << 1000.0 << 45;
}

void RatingFormulasTest::bandCoefficient()
{
    QFETCH(double, previous);
    QFETCH(int, k);
    QCOMPARE(int(zul::bandCoefficient(previous)), k);
}

void RatingFormulasTest::newRating_data()
{
    QTest::addColumn<double>("previous");
    QTest::addColumn<double>("average");
    QTest::addColumn<int>("games");
    QTest::addColumn<double>("points");
    QTest::addColumn<double>("expected");
    QTest::addColumn<double>("rating");
    QTest::addColumn<QString>("shown");

    QTest::newRow("2000 against 2100") << 2000.0 << 2100.0 << 9 << 5.0 << 0.35993500019711494 << 2052.817549946779
                                       << QStringLiteral("2052");
    QTest::newRow("complement above the average")
        << 2400.0 << 2300.0 << 9 << 6.0 << 0.6400649998028851 << 2402.3941500177402 << QStringLiteral("2402");
    QTest::newRow("2350 is in the 15 band")
        << 2350.0 << 2000.0 << 5 << 5.0 << 0.8823382970469414 << 2358.8246277214794 << QStringLiteral("2358");
    QTest::newRow("equal to the average") << 1900.0 << 1900.0 << 1 << 1.0 << 0.5 << 1922.5 << QStringLiteral("1922");
    QTest::newRow("five digits") << 1900.0 << 1900.0 << 999 << 999.0 << 0.5 << 24377.5 << QStringLiteral("24377");
}

void RatingFormulasTest::newRating()
{
    QFETCH(double, previous);
    QFETCH(double, average);
    QFETCH(int, games);
    QFETCH(double, points);
    QFETCH(double, expected);
    QFETCH(double, rating);
    QFETCH(QString, shown);

    const double esperado = expectedScore(previous, average);
    QVERIFY2(qAbs(esperado - expected) < 1e-12, qPrintable(QString::number(esperado, 'g', 17)));
    const double novoRating
        = zul::newRating(previous, std::int16_t(games), points, zul::bandCoefficient(previous), esperado);
    QVERIFY2(qAbs(novoRating - rating) < 1e-9, qPrintable(QString::number(novoRating, 'g', 17)));
    QCOMPARE(displayDigits(floorOf(novoRating)), shown);
}

void RatingFormulasTest::firstRating_data()
{
    QTest::addColumn<int>("games");
    QTest::addColumn<double>("points");
    QTest::addColumn<double>("average");
    QTest::addColumn<double>("rating");

    QTest::newRow("12 of 20 against 1800") << 20 << 12.0 << 1800.0 << 1880.0;
    QTest::newRow("no points against 100") << 16 << 0.0 << 100.0 << -300.0;
    QTest::newRow("half points") << 16 << 8.0 << 2000.0 << 2000.0;
}

void RatingFormulasTest::firstRating()
{
    QFETCH(int, games);
    QFETCH(double, points);
    QFETCH(double, average);
    QFETCH(double, rating);
    QCOMPARE(zul::firstRating(std::int16_t(games), points, average), rating);
}

void RatingFormulasTest::opponentsMean_countsEmptySlotsAsZero()
{
    const std::array<std::int16_t, 4> fourGamesThreeRatings { 1800, 1900, 1950, 0 };
    QCOMPARE(opponentsMean(fourGamesThreeRatings), 1412.5);
    const std::array<std::int16_t, 3> three { 1800, 1900, 1950 };
    QCOMPARE(opponentsMean(three), 5650.0 / 3);
}

QTEST_GUILESS_MAIN(RatingFormulasTest)
#include "tst_ratingformulas.moc"

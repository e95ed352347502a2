#include "checkbox.h"
#include "mainwindowfixture.h"
#include "textbox.h"

#include <QPushButton>
#include <QScrollBar>

// The worksheet driven as a user drives it: typing into the boxes, ticking "Não tenho",
// pressing "Calcular rating" and "Novo", and reading back the ticks and the result.
class WorksheetTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        fixture = std::make_unique<MainWindowFixture>();
        fixture->open();
    }
    void cleanup() { fixture.reset(); }

    void startsWithOnlyThePointsTick();
    void calculatesTheNewRating_data();
    void calculatesTheNewRating();
    void calculatesTheFirstRating_data();
    void calculatesTheFirstRating();
    void ticksFollowTheEdits();
    void firstRatingNeedsSixteenGames();
    void resultStaysUntilTheNextCalculation();
    void novoEmptiesTheWorksheet();
    void novoWithNothingTypedLeavesTheTicks();

private:
    QString ticks() const
    {
        QString shown;
        for (const char *name : { "Check2", "Check3", "Check4", "Check5" })
            shown += fixture->control<zul::CheckBox>(name)->value() ? u'1' : u'0';
        return shown;
    }
    bool ratingEnabled() const { return fixture->control("Command2")->isEnabled(); }

    std::unique_ptr<MainWindowFixture> fixture;
};

void WorksheetTest::startsWithOnlyThePointsTick()
{
    QCOMPARE(ticks(), QStringLiteral("0010"));
    QVERIFY(!ratingEnabled());
    for (const char *name : { "Text4", "HScroll1", "Command1", "Command3" })
        QVERIFY2(!fixture->control(name)->isEnabled(), name);
    QCOMPARE(QApplication::focusWidget(), fixture->control("Text1"));
}

void WorksheetTest::calculatesTheNewRating_data()
{
    QTest::addColumn<QString>("previous");
    QTest::addColumn<QString>("games");
    QTest::addColumn<QString>("points");
    QTest::addColumn<QString>("average");
    QTest::addColumn<QString>("shown");

    QTest::newRow("rounded down, not to nearest") << "2000"
                                                  << "9"
                                                  << "5"
                                                  << "2100"
                                                  << "2052";
    QTest::newRow("complement above the average") << "2400"
                                                  << "9"
                                                  << "6"
                                                  << "2300"
                                                  << "2402";
    QTest::newRow("2350 takes k 15") << "2350"
                                     << "5"
                                     << "5"
                                     << "2000"
                                     << "2358";
    QTest::newRow("equal ratings") << "1900"
                                   << "1"
                                   << "1"
                                   << "1900"
                                   << "1922";
    QTest::newRow("fractional points") << "2000"
                                       << "9"
                                       << "5.5"
                                       << "2100"
                                       << "2067";
    QTest::newRow("half point written with a point") << "2000"
                                                     << "9"
                                                     << "4.5"
                                                     << "2100"
                                                     << "2037";
    QTest::newRow("half point written with a comma") << "2000"
                                                     << "9"
                                                     << "4,5"
                                                     << "2100"
                                                     << "2037";
    QTest::newRow("comma point first") << "2000"
                                       << "9"
                                       << ",5"
                                       << "2100"
                                       << "1917";
    QTest::newRow("five digits shown whole") << "1900"
                                             << "999"
                                             << "999"
                                             << "1900"
                                             << "24377";
    QTest::newRow("never below zero") << "100"
                                      << "999"
                                      << "0"
                                      << "100"
                                      << "0";
    QTest::newRow("digits then letters") << "12ab"
                                         << "1"
                                         << "1"
                                         << "12"
                                         << "34";
}

void WorksheetTest::calculatesTheNewRating()
{
    QFETCH(QString, previous);
    QFETCH(QString, games);
    QFETCH(QString, points);
    QFETCH(QString, average);
    QFETCH(QString, shown);

    fixture->typeInto("Text1", previous);
    fixture->typeInto("Text2", games);
    fixture->typeInto("Text3", points);
    fixture->typeInto("Text5", average);
    QCOMPARE(ticks(), QStringLiteral("1111"));
    QVERIFY(ratingEnabled());
    fixture->click("Command2");
    QCOMPARE(fixture->text("Text6"), shown);
}

void WorksheetTest::calculatesTheFirstRating_data()
{
    QTest::addColumn<QString>("games");
    QTest::addColumn<QString>("points");
    QTest::addColumn<QString>("average");
    QTest::addColumn<QString>("shown");

    QTest::newRow("12 of 20 against 1800") << "20"
                                           << "12"
                                           << "1800"
                                           << "1880";
    QTest::newRow("negative result shows 0") << "16"
                                             << "0"
                                             << "100"
                                             << "0";
}

void WorksheetTest::calculatesTheFirstRating()
{
    QFETCH(QString, games);
    QFETCH(QString, points);
    QFETCH(QString, average);
    QFETCH(QString, shown);

    fixture->typeInto("Text1", QStringLiteral("1500"));
    fixture->click("Check1");
    QVERIFY(!fixture->control("Text1")->isEnabled());
    QCOMPARE(fixture->text("Text1"), QStringLiteral("1500"));
    fixture->typeInto("Text2", games);
    fixture->typeInto("Text3", points);
    fixture->typeInto("Text5", average);
    fixture->click("Command2");
    QCOMPARE(fixture->text("Text6"), shown);
}

void WorksheetTest::ticksFollowTheEdits()
{
    fixture->typeInto("Text1", QStringLiteral("-5"));
    QCOMPARE(ticks(), QStringLiteral("0010"));
    fixture->typeInto("Text1", QStringLiteral("abc"));
    QCOMPARE(ticks(), QStringLiteral("0010"));
    fixture->typeInto("Text1", QStringLiteral("2000"));
    QCOMPARE(ticks(), QStringLiteral("1010"));

    fixture->typeInto("Text2", QStringLiteral("10"));
    fixture->typeInto("Text3", QStringLiteral("10"));
    QCOMPARE(ticks(), QStringLiteral("1110")); // points equal to the games are accepted
    fixture->typeInto("Text3", QStringLiteral("11"));
    QCOMPARE(ticks(), QStringLiteral("1100"));
    fixture->typeInto("Text2", QStringLiteral("12"));
    QCOMPARE(ticks(), QStringLiteral("1110"));
    fixture->typeInto("Text2", QStringLiteral("10"));
    QCOMPARE(ticks(), QStringLiteral("1100"));
    fixture->typeInto("Text2", QStringLiteral("12"));

    fixture->typeInto("Text5", QStringLiteral("0"));
    QCOMPARE(ticks(), QStringLiteral("1110"));
    QVERIFY(!ratingEnabled());
    fixture->typeInto("Text5", QStringLiteral("1950"));
    QCOMPARE(ticks(), QStringLiteral("1111"));
    QVERIFY(ratingEnabled());

    // Emptying the games closes the list; the points keep their older verdict.
    fixture->typeInto("Text2", QString());
    QCOMPARE(ticks(), QStringLiteral("1011"));
    QVERIFY(!ratingEnabled());
    QVERIFY(!fixture->control("Text4")->isEnabled());
}

void WorksheetTest::firstRatingNeedsSixteenGames()
{
    fixture->typeInto("Text2", QStringLiteral("15"));
    fixture->click("Check1");
    QCOMPARE(ticks(), QStringLiteral("1010"));
    fixture->typeInto("Text2", QStringLiteral("16"));
    QCOMPARE(ticks(), QStringLiteral("1110"));
    fixture->typeInto("Text2", QStringLiteral("15"));
    QCOMPARE(ticks(), QStringLiteral("1010"));

    // Unticking re-reads the rating box, and any positive count will then do.
    fixture->click("Check1");
    QVERIFY(fixture->control("Text1")->isEnabled());
    QCOMPARE(ticks(), QStringLiteral("0110"));
}

void WorksheetTest::resultStaysUntilTheNextCalculation()
{
    fixture->typeInto("Text1", QStringLiteral("2000"));
    fixture->typeInto("Text2", QStringLiteral("9"));
    fixture->typeInto("Text3", QStringLiteral("5"));
    fixture->typeInto("Text5", QStringLiteral("2100"));
    fixture->click("Command2");
    fixture->typeInto("Text3", QStringLiteral("9"));
    QCOMPARE(fixture->text("Text6"), QStringLiteral("2052"));
    fixture->click("Command2");
    QCOMPARE(fixture->text("Text6"), QStringLiteral("2172"));
}

void WorksheetTest::novoEmptiesTheWorksheet()
{
    fixture->typeInto("Text1", QStringLiteral("2000"));
    fixture->click("Check1");
    fixture->typeInto("Text2", QStringLiteral("20"));
    fixture->typeInto("Text3", QStringLiteral("12"));
    fixture->typeInto("Text4", QStringLiteral("1800"));
    fixture->typeInto("Text5", QStringLiteral("1800"));
    fixture->click("Command2");
    QCOMPARE(fixture->text("Text6"), QStringLiteral("1880"));

    QTest::keyClick(fixture->control("Text5"), Qt::Key_N, Qt::ControlModifier);

    for (const char *name : { "Text1", "Text2", "Text3", "Text4", "Text5", "Text6" })
        QVERIFY2(fixture->text(name).isEmpty(), name);
    QCOMPARE(fixture->control<zul::CheckBox>("Check1")->value(), 0);
    QVERIFY(fixture->control("Text1")->isEnabled());
    QCOMPARE(QApplication::focusWidget(), fixture->control("Text1"));
    QCOMPARE(fixture->window->statusText(), QStringLiteral("Bem-vindo ao Rating ZUL."));
    QVERIFY(!ratingEnabled());
    // The points box held text, so its Change ran with no games: the points are ready again.
    QCOMPARE(ticks(), QStringLiteral("0010"));

    // The worksheet works from scratch again.
    fixture->typeInto("Text1", QStringLiteral("2000"));
    fixture->typeInto("Text2", QStringLiteral("9"));
    fixture->typeInto("Text3", QStringLiteral("5"));
    fixture->typeInto("Text5", QStringLiteral("2100"));
    fixture->click("Command2");
    QCOMPARE(fixture->text("Text6"), QStringLiteral("2052"));
}

void WorksheetTest::novoWithNothingTypedLeavesTheTicks()
{
    // Typing and then erasing the points leaves them ready with an empty box.
    fixture->typeInto("Text3", QStringLiteral("5"));
    fixture->typeInto("Text3", QString());
    QCOMPARE(ticks(), QStringLiteral("0010"));

    QTest::keyClick(fixture->control("Text1"), Qt::Key_N, Qt::ControlModifier);
    // No box held text, so no handler ran Habilita: the tick stays as it was.
    QCOMPARE(ticks(), QStringLiteral("0010"));
    fixture->typeInto("Text5", QStringLiteral("1"));
    QCOMPARE(ticks(), QStringLiteral("0001"));
}

QTEST_MAIN(WorksheetTest)
#include "tst_worksheet.moc"

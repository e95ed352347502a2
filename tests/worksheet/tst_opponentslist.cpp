#include "mainwindowfixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

// The opponents' list driven through Text4, the scroll bar, Enter and "Calcular média".
class OpponentsListTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        fixture = std::make_unique<MainWindowFixture>();
        fixture->open();
    }
    void cleanup() { fixture.reset(); }

    void opensForTheGamesCount();
    void enterAdvancesAndTheAverageTakesTheFocusOn();
    void secondAverageKeepsTheExactMean();
    void emptySlotsCountAsZero_data();
    void emptySlotsCountAsZero();
    void scrollingBackShowsTheStoredRating_data();
    void scrollingBackShowsTheStoredRating();
    void arrowKeysOnTheScrollBar_goToTheNeighbouringSlot();
    void limparEmptiesTheSlotsOnly();
    void correctingTheCount_keepsTheTypedRatings();
    void slotsBeyondTheCount_comeBackWhenItGrows();
    void reopeningAtSlotOne_showsItsRating();
    void limparAndNovo_emptySlotsBeyondTheCountToo_data();
    void limparAndNovo_emptySlotsBeyondTheCountToo();
    void emptyingTheCount_closesTheList();
    void refusedKeyInTheGamesBox_leavesTheListAlone_data();
    void refusedKeyInTheGamesBox_leavesTheListAlone();
    void nineOpponentsGiveTheNewRating();
    void byKeyboardOnly_enterPressesTheFocusedButton();
    void enterOnLimpar_emptiesTheList();

private:
    QScrollBar *scrollBar() const { return fixture->control<QScrollBar>("HScroll1"); }
    QString slotLabel() const { return fixture->control<QLabel>("Label4")->text(); }
    void enterRatings(const QStringList &ratings) const
    {
        for (const QString &rating : ratings) {
            QTest::keyClicks(fixture->control("Text4"), rating);
            QTest::keyClick(fixture->control("Text4"), Qt::Key_Return);
        }
    }

    // What each slot from 1 to the count shows, read back through the scroll bar as a user would.
    QStringList shownSlots() const
    {
        QStringList shown;
        for (int slot = 1; slot <= scrollBar()->maximum(); ++slot) {
            scrollBar()->setValue(slot);
            shown << fixture->text("Text4");
        }
        scrollBar()->setValue(1);
        return shown;
    }
    // The list stands open at slot 1 for this many games, as every opening leaves it.
    void checkOpenAtSlotOne(int games, const QString &slotOne) const
    {
        QCOMPARE(scrollBar()->minimum(), 1);
        QCOMPARE(scrollBar()->maximum(), games);
        QCOMPARE(scrollBar()->value(), 1);
        QCOMPARE(slotLabel(), QStringLiteral("Rating do adversário 1:"));
        QCOMPARE(fixture->text("Text4"), slotOne);
        for (const char *name : { "Text4", "HScroll1", "Command1", "Command3" })
            QVERIFY2(fixture->control(name)->isEnabled(), name);
        QCOMPARE(fixture->control<QAbstractButton>("Check3")->isChecked(), true);
    }

    void clickArrow(Qt::ArrowType arrow) const
    {
        QScrollBar *bar = scrollBar();
        const int x = arrow == Qt::LeftArrow ? 3 : bar->width() - 3;
        QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(x, bar->height() / 2));
    }

    std::unique_ptr<MainWindowFixture> fixture;
};

void OpponentsListTest::opensForTheGamesCount()
{
    fixture->typeInto("Text2", QStringLiteral("3"));
    QCOMPARE(scrollBar()->minimum(), 1);
    QCOMPARE(scrollBar()->maximum(), 3);
    QCOMPARE(scrollBar()->value(), 1);
    QCOMPARE(slotLabel(), QStringLiteral("Rating do adversário 1:"));
    for (const char *name : { "Text4", "HScroll1", "Command1", "Command3" })
        QVERIFY2(fixture->control(name)->isEnabled(), name);
}

void OpponentsListTest::enterAdvancesAndTheAverageTakesTheFocusOn()
{
    fixture->typeInto("Text1", QStringLiteral("1900"));
    fixture->typeInto("Text2", QStringLiteral("3"));
    fixture->typeInto("Text3", QStringLiteral("2"));
    fixture->control("Text4")->setFocus();
    enterRatings({ QStringLiteral("1800"), QStringLiteral("1900") });
    QCOMPARE(slotLabel(), QStringLiteral("Rating do adversário 3:"));
    QCOMPARE(QApplication::focusWidget(), fixture->control("Text4"));
    enterRatings({ QStringLiteral("1950") });
    // Enter at the last slot moves on to the average without changing the slot.
    QCOMPARE(scrollBar()->value(), 3);
    QCOMPARE(QApplication::focusWidget(), fixture->control("Command1"));

    QTest::keyClick(fixture->control("Command1"), Qt::Key_Space);
    QCOMPARE(fixture->text("Text5"), QStringLiteral("1883"));
    QCOMPARE(QApplication::focusWidget(), fixture->control("Command2"));
}

void OpponentsListTest::secondAverageKeepsTheExactMean()
{
    fixture->typeInto("Text1", QStringLiteral("1810"));
    fixture->typeInto("Text2", QStringLiteral("3"));
    fixture->typeInto("Text3", QStringLiteral("1.5"));
    fixture->control("Text4")->setFocus();
    enterRatings({ QStringLiteral("1800"), QStringLiteral("1900"), QStringLiteral("1950") });

    // Against the shown whole mean 1883 the result is 1823.98; against the exact mean
    // 1883.33 it is 1824.04.
    fixture->click("Command1");
    fixture->click("Command2");
    QCOMPARE(fixture->text("Text6"), QStringLiteral("1823"));
    fixture->click("Command1");
    QCOMPARE(fixture->text("Text5"), QStringLiteral("1883"));
    fixture->click("Command2");
    QCOMPARE(fixture->text("Text6"), QStringLiteral("1824"));
}

void OpponentsListTest::emptySlotsCountAsZero_data()
{
    QTest::addColumn<QString>("games");
    QTest::addColumn<QStringList>("ratings");
    QTest::addColumn<QString>("average");
    QTest::addColumn<bool>("averageReady");

    QTest::newRow("four games, three ratings") << "4" << QStringList { "1800", "1900", "1950" } << "1412" << true;
    QTest::newRow("every slot empty") << "2" << QStringList {} << "0" << false;
    QTest::newRow("text without digits") << "1" << QStringList { "abc" } << "0" << false;
    QTest::newRow("negative mean keeps its sign") << "2" << QStringList { "-999", "-998" } << "-999" << false;
}

void OpponentsListTest::emptySlotsCountAsZero()
{
    QFETCH(QString, games);
    QFETCH(QStringList, ratings);
    QFETCH(QString, average);
    QFETCH(bool, averageReady);

    fixture->typeInto("Text2", games);
    enterRatings(ratings);
    fixture->click("Command1");
    QCOMPARE(fixture->text("Text5"), average);
    QCOMPARE(fixture->control<QAbstractButton>("Check5")->isChecked(), averageReady);
}

void OpponentsListTest::scrollingBackShowsTheStoredRating_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shownAgain");

    QTest::newRow("plain") << "1800"
                           << "1800";
    QTest::newRow("half rounds to even, down") << "98.5"
                                               << "98";
    QTest::newRow("half rounds to even, up") << "99.5"
                                             << "100";
    QTest::newRow("no digits stores nothing") << "x"
                                              << "";
    QTest::newRow("negative keeps its sign") << "-999"
                                             << "-999";
}

// Left to the previous slot, Right to the next, each showing its slot's rating.
void OpponentsListTest::arrowKeysOnTheScrollBar_goToTheNeighbouringSlot()
{
    fixture->typeInto("Text2", QStringLiteral("6"));
    enterRatings({ QStringLiteral("1801"), QStringLiteral("1802"), QStringLiteral("1803"), QStringLiteral("1804") });
    scrollBar()->setFocus();
    scrollBar()->setValue(4);
    const QList<std::pair<Qt::Key, int>> keys { { Qt::Key_Left, 3 }, { Qt::Key_Left, 2 }, { Qt::Key_Right, 3 },
        { Qt::Key_Right, 4 }, { Qt::Key_Right, 5 } };
    for (const auto &[key, slot] : keys) {
        QTest::keyClick(scrollBar(), key);
        QCOMPARE(scrollBar()->value(), slot);
        QCOMPARE(slotLabel(), QStringLiteral("Rating do adversário %1:").arg(slot));
        QCOMPARE(fixture->text("Text4"), slot <= 4 ? QStringLiteral("180%1").arg(slot) : QString());
    }
}

void OpponentsListTest::scrollingBackShowsTheStoredRating()
{
    QFETCH(QString, typed);
    QFETCH(QString, shownAgain);

    fixture->typeInto("Text2", QStringLiteral("2"));
    enterRatings({ typed });
    QCOMPARE(fixture->text("Text4"), QString());
    clickArrow(Qt::LeftArrow);
    QCOMPARE(scrollBar()->value(), 1);
    QCOMPARE(fixture->text("Text4"), shownAgain);
    // Showing a slot writes it back unchanged: moving away and back shows the same.
    clickArrow(Qt::RightArrow);
    clickArrow(Qt::LeftArrow);
    QCOMPARE(fixture->text("Text4"), shownAgain);
}

void OpponentsListTest::limparEmptiesTheSlotsOnly()
{
    fixture->typeInto("Text2", QStringLiteral("3"));
    enterRatings({ QStringLiteral("1800"), QStringLiteral("1900") });
    fixture->click("Command1");
    QCOMPARE(fixture->text("Text5"), QStringLiteral("1233"));
    QTest::keyClicks(fixture->control("Text4"), QStringLiteral("2000"));

    fixture->click("Command3");
    QCOMPARE(fixture->text("Text4"), QString());
    QCOMPARE(scrollBar()->value(), 3);
    QCOMPARE(slotLabel(), QStringLiteral("Rating do adversário 3:"));
    QCOMPARE(fixture->text("Text5"), QStringLiteral("1233"));
    scrollBar()->setValue(1);
    QCOMPARE(fixture->text("Text4"), QString());
    fixture->click("Command1");
    QCOMPARE(fixture->text("Text5"), QStringLiteral("0"));
}

void OpponentsListTest::correctingTheCount_keepsTheTypedRatings()
{
    fixture->typeInto("Text2", QStringLiteral("30"));
    QStringList ratings;
    for (int n = 1; n <= 30; ++n)
        ratings << QString::number(1500 + n);
    enterRatings(ratings);

    // Backspace, then 1: the count passes through 3 on its way to 31.
    QTest::keyClick(fixture->control("Text2"), Qt::Key_End);
    QTest::keyClick(fixture->control("Text2"), Qt::Key_Backspace);
    QCOMPARE(scrollBar()->maximum(), 3);
    QTest::keyClicks(fixture->control("Text2"), QStringLiteral("1"));
    checkOpenAtSlotOne(31, QStringLiteral("1501"));
    QCOMPARE(shownSlots(), ratings + QStringList { QString() });

    // The mean is over the 31 games: (1501 + ... + 1530) / 31 = 45465 / 31 = 1466.6.
    fixture->click("Command1");
    QCOMPARE(fixture->text("Text5"), QStringLiteral("1466"));
}

void OpponentsListTest::slotsBeyondTheCount_comeBackWhenItGrows()
{
    fixture->typeInto("Text2", QStringLiteral("3"));
    enterRatings({ QStringLiteral("1800"), QStringLiteral("1900"), QStringLiteral("2300") });

    fixture->typeInto("Text2", QStringLiteral("2"));
    checkOpenAtSlotOne(2, QStringLiteral("1800"));
    fixture->click("Command1");
    QCOMPARE(fixture->text("Text5"), QStringLiteral("1850")); // slot 3 is outside the list

    fixture->typeInto("Text2", QStringLiteral("3"));
    checkOpenAtSlotOne(3, QStringLiteral("1800"));
    QCOMPARE(shownSlots(), (QStringList { "1800", "1900", "2300" }));
    fixture->click("Command1");
    QCOMPARE(fixture->text("Text5"), QStringLiteral("2000"));
}

void OpponentsListTest::reopeningAtSlotOne_showsItsRating()
{
    // The list closes while it stands at slot 1, so opening it again moves nothing.
    fixture->typeInto("Text2", QStringLiteral("2"));
    QTest::keyClicks(fixture->control("Text4"), QStringLiteral("2100"));
    fixture->typeInto("Text2", QString());
    QCOMPARE(fixture->text("Text4"), QString());
    QCOMPARE(scrollBar()->value(), 1);

    fixture->typeInto("Text2", QStringLiteral("2"));
    checkOpenAtSlotOne(2, QStringLiteral("2100"));
    QCOMPARE(shownSlots(), (QStringList { "2100", "" }));
}

void OpponentsListTest::limparAndNovo_emptySlotsBeyondTheCountToo_data()
{
    QTest::addColumn<bool>("novo");
    QTest::newRow("Limpar") << false;
    QTest::newRow("Novo") << true;
}

void OpponentsListTest::limparAndNovo_emptySlotsBeyondTheCountToo()
{
    QFETCH(bool, novo);
    fixture->typeInto("Text2", QStringLiteral("3"));
    enterRatings({ QStringLiteral("1800"), QStringLiteral("1900"), QStringLiteral("2300") });
    fixture->typeInto("Text2", QStringLiteral("1"));

    if (novo)
        QTest::keyClick(fixture->window.get(), Qt::Key_N, Qt::ControlModifier);
    else
        fixture->click("Command3");
    fixture->typeInto("Text2", QStringLiteral("3"));
    checkOpenAtSlotOne(3, QString());
    QCOMPARE(shownSlots(), (QStringList { "", "", "" }));
    fixture->click("Command1");
    QCOMPARE(fixture->text("Text5"), QStringLiteral("0"));
}

void OpponentsListTest::emptyingTheCount_closesTheList()
{
    fixture->typeInto("Text2", QStringLiteral("3"));
    enterRatings({ QStringLiteral("1800") });
    fixture->typeInto("Text2", QStringLiteral("0"));
    for (const char *name : { "Text4", "HScroll1", "Command1", "Command3" })
        QVERIFY2(!fixture->control(name)->isEnabled(), name);
    QCOMPARE(fixture->text("Text4"), QString());
    QCOMPARE(fixture->control<QAbstractButton>("Check3")->isChecked(), false);
}

void OpponentsListTest::refusedKeyInTheGamesBox_leavesTheListAlone_data()
{
    QTest::addColumn<bool>("home");
    QTest::newRow("a fourth digit at the end") << false;
    QTest::newRow("Home, then a digit") << true;
}

void OpponentsListTest::refusedKeyInTheGamesBox_leavesTheListAlone()
{
    QFETCH(bool, home);
    fixture->typeInto("Text2", QStringLiteral("100"));
    fixture->control("Text4")->setFocus();
    enterRatings({ QStringLiteral("1900"), QStringLiteral("1900"), QStringLiteral("1900") });
    QCOMPARE(scrollBar()->value(), 4);

    QWidget *games = fixture->control("Text2");
    games->setFocus();
    QTest::keyClick(games, home ? Qt::Key_Home : Qt::Key_End);
    QTest::keyClicks(games, QStringLiteral("5"));
    QCOMPARE(fixture->text("Text2"), QStringLiteral("100"));
    QCOMPARE(scrollBar()->value(), 4);
    QCOMPARE(slotLabel(), QStringLiteral("Rating do adversário 4:"));
    fixture->click("Command1");
    QCOMPARE(fixture->text("Text5"), QStringLiteral("57"));
}

void OpponentsListTest::nineOpponentsGiveTheNewRating()
{
    fixture->typeInto("Text1", QStringLiteral("2000"));
    fixture->typeInto("Text2", QStringLiteral("9"));
    fixture->typeInto("Text3", QStringLiteral("5"));
    fixture->control("Text4")->setFocus();
    enterRatings({ "2050", "2150", "2100", "2000", "2200", "2100", "2080", "2120", "2100" });
    QCOMPARE(QApplication::focusWidget(), fixture->control("Command1"));
    QTest::keyClick(fixture->control("Command1"), Qt::Key_Space);
    QCOMPARE(fixture->text("Text5"), QStringLiteral("2100"));
    QTest::keyClick(fixture->control("Command2"), Qt::Key_Space);
    QCOMPARE(fixture->text("Text6"), QStringLiteral("2052"));
}

// The typical use with Enter alone: each Enter moves on, and on a button presses it.
void OpponentsListTest::byKeyboardOnly_enterPressesTheFocusedButton()
{
    fixture->typeInto("Text1", QStringLiteral("2000"));
    fixture->typeInto("Text2", QStringLiteral("3"));
    fixture->typeInto("Text3", QStringLiteral("2"));
    fixture->control("Text4")->setFocus();
    enterRatings({ QStringLiteral("2050"), QStringLiteral("2150"), QStringLiteral("2100") });
    QCOMPARE(QApplication::focusWidget(), fixture->control("Command1"));

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(fixture->text("Text5"), QStringLiteral("2100"));
    QCOMPARE(QApplication::focusWidget(), fixture->control("Command2"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(fixture->text("Text6"), QStringLiteral("2027"));
}

void OpponentsListTest::enterOnLimpar_emptiesTheList()
{
    fixture->typeInto("Text2", QStringLiteral("2"));
    enterRatings({ QStringLiteral("1800") });
    QTest::keyClicks(fixture->control("Text4"), QStringLiteral("1900"));
    QWidget *limpar = fixture->control("Command3");
    limpar->setFocus();
    QTest::keyClick(limpar, Qt::Key_Return);
    QCOMPARE(fixture->text("Text4"), QString());
    QCOMPARE(shownSlots(), (QStringList { "", "" }));
}

QTEST_MAIN(OpponentsListTest)
#include "tst_opponentslist.moc"

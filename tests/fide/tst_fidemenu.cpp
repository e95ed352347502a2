#include "mainwindowfixture.h"

#include <QAction>
#include <QMenu>

// The main window's way into the FIDE calculator: the menu entry and what it hands over.
class FideMenuTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { fixture = std::make_unique<MainWindowFixture>(); }
    void cleanup() { fixture.reset(); }

    void entryFollowsTheClock();
    void ratingListEntryFollowsTheRules();
    void ctrlFOpensItFromAnyControl_data();
    void ctrlFOpensItFromAnyControl();
    void handsOverTheWorksheet();
    void aClosedListHandsOverNoRatings();

private:
    void typeOpponents(const QStringList &ratings) const
    {
        QWidget *slot = fixture->control("Text4");
        for (const QString &rating : ratings) {
            fixture->typeInto("Text4", rating);
            QTest::keyClick(slot, Qt::Key_Return);
        }
    }

    std::unique_ptr<MainWindowFixture> fixture;
};

void FideMenuTest::entryFollowsTheClock()
{
    zul::frmMain &window = fixture->open();
    const QList<QAction *> items = window.findChild<QMenu *>(QStringLiteral("mnuFile"))->actions();
    QCOMPARE(items.at(1)->objectName(), QStringLiteral("mnuFileToll"));
    QCOMPARE(items.at(2)->objectName(), QStringLiteral("mnuFileFide"));
    QCOMPARE(items.at(2)->text(), QStringLiteral("Regras &FIDE atuais..."));
    QCOMPARE(items.at(2)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_F));
}

void FideMenuTest::ratingListEntryFollowsTheRules()
{
    zul::frmMain &window = fixture->open();
    const QList<QAction *> items = window.findChild<QMenu *>(QStringLiteral("mnuFile"))->actions();
    QCOMPARE(items.at(3)->objectName(), QStringLiteral("mnuFileRatingList"));
    QCOMPARE(items.at(3)->text(), QStringLiteral("&Lista de ratings FIDE..."));
    items.at(3)->trigger();
    QCOMPARE(fixture->windows.ratingListShown, 1);
    QCOMPARE(fixture->windows.fideShown, 0);
}

void FideMenuTest::ctrlFOpensItFromAnyControl_data()
{
    QTest::addColumn<QString>("control");
    for (const char *name : { "Text1", "Check1", "Text3", "Text6" })
        QTest::newRow(name) << name;
}

void FideMenuTest::ctrlFOpensItFromAnyControl()
{
    QFETCH(QString, control);
    fixture->open();
    QWidget *focus = fixture->control(control.toLatin1());
    focus->setFocus();
    QTest::keyClick(focus, Qt::Key_F, Qt::ControlModifier);
    QCOMPARE(fixture->windows.fideShown, 1);
    QCOMPARE(fixture->windows.clockShown, 0);
    QCOMPARE(fixture->windows.aboutShown, 0);
}

void FideMenuTest::handsOverTheWorksheet()
{
    zul::frmMain &window = fixture->open();
    fixture->typeInto("Text1", QStringLiteral("2053"));
    fixture->typeInto("Text2", QStringLiteral("5"));
    // The third slot is left empty: it is no rating and is not handed over.
    typeOpponents({ "1675", "2310", "", "1884", "2218" });
    window.findChild<QAction *>(QStringLiteral("mnuFileFide"))->trigger();

    QCOMPARE(fixture->windows.fideShown, 1);
    QCOMPARE(fixture->windows.fideValues.previousRating, 2053.0);
    QCOMPARE(fixture->windows.fideValues.noRating, false);
    QCOMPARE(fixture->windows.fideValues.opponentRatings, (QList<int> { 1675, 2310, 1884, 2218 }));

    fixture->click("Check1");
    window.findChild<QAction *>(QStringLiteral("mnuFileFide"))->trigger();
    QCOMPARE(fixture->windows.fideValues.noRating, true);
    // Opening the calculator changes nothing of the worksheet.
    QCOMPARE(fixture->text("Text1"), QStringLiteral("2053"));
    QCOMPARE(fixture->text("Text2"), QStringLiteral("5"));
}

void FideMenuTest::aClosedListHandsOverNoRatings()
{
    zul::frmMain &window = fixture->open();
    fixture->typeInto("Text2", QStringLiteral("2"));
    typeOpponents({ "1500", "1600" });
    fixture->typeInto("Text2", QString());
    window.findChild<QAction *>(QStringLiteral("mnuFileFide"))->trigger();
    QCOMPARE(fixture->windows.fideValues.opponentRatings, QList<int>());
    QCOMPARE(fixture->windows.fideValues.previousRating, 0.0);
}

QTEST_MAIN(FideMenuTest)
#include "tst_fidemenu.moc"

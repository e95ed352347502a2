#include "checkbox.h"
#include "childcontrol.h"
#include "clockdoubles.h"
#include "fakemessageboxes.h"
#include "loadedforms.h"
#include "manualtickclock.h"
#include "relog.h"
#include "relog_inspector.h"
#include "textbox.h"
#include "ticksource.h"
#include "twips.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

using namespace zul;
using namespace std::chrono_literals;

namespace {

constexpr double Tick = 0.25 / 60; // one step, in minutes

// One clock window with its doubles, loaded and shown as the main window's menu would.
struct Game {
    FakeMessageBoxes boxes;
    ManualTickClock clock;
    FakeAlertSound sound;
    FakeScreenSaver screenSaver;
    Relog relog { ClockServices { boxes, clock, sound, screenSaver }, nullptr };
    RelogInspector inspector { relog };

    Game()
    {
        inspector.load();
        relog.show();
    }

    template<class T = QWidget> T *control(const char *name) const { return childControl<T>(&relog, name); }
    QScrollBar *ajusteb() const { return control<QScrollBar>("ajusteb"); }
    QScrollBar *ajustep() const { return control<QScrollBar>("ajustep"); }
    QLabel *tempob() const { return control<QLabel>("tempob"); }
    QLabel *tempop() const { return control<QLabel>("tempop"); }
    QPushButton *botaob() const { return control<QPushButton>("botaob"); }
    QPushButton *botaop() const { return control<QPushButton>("botaop"); }
    CheckBox *pausa() const { return control<CheckBox>("pausa"); }
    CheckBox *bipi() const { return control<CheckBox>("bipi"); }
    OptionButton *liga() const { return control<OptionButton>("liga"); }
    OptionButton *desliga() const { return control<OptionButton>("desliga"); }
    OptionButton *incr() const { return control<OptionButton>("incr"); }
    OptionButton *decr() const { return control<OptionButton>("decr"); }
    TextBox *incrb() const { return control<TextBox>("incrb"); }
    TextBox *incrp() const { return control<TextBox>("incrp"); }
    TickSource &Timer1() const { return inspector.Timer1(); }

    // As the user clicks, so a disabled control does nothing.
    static void click(QWidget *control) { QTest::mouseClick(control, Qt::LeftButton, {}, control->rect().center()); }
    void presets(int white, int black)
    {
        ajusteb()->setValue(white);
        ajustep()->setValue(black);
    }
    void bonuses(const QString &white, const QString &black)
    {
        incrb()->setText(white);
        incrp()->setText(black);
    }
    void ticks(int count) { clock.advance(count * TickSource::Interval); }

    // One event of a script: liga, desliga, b, p, pausa, bipi, incr, tick, "wait S", "presets W B".
    void play(const QString &event)
    {
        const QStringList words = event.split(u' ');
        const QString &what = words.first();
        if (what == u"liga")
            click(liga());
        else if (what == u"desliga")
            click(desliga());
        else if (what == u"b")
            click(botaob());
        else if (what == u"p")
            click(botaop());
        else if (what == u"pausa")
            click(pausa());
        else if (what == u"bipi")
            click(bipi());
        else if (what == u"incr")
            click(incr());
        else if (what == u"tick")
            ticks(1);
        else if (what == u"wait")
            clock.advance(std::chrono::seconds(words.at(1).toInt()));
        else if (what == u"presets")
            presets(words.at(1).toInt(), words.at(2).toInt());
        else
            qFatal("unknown event %s", qPrintable(event));
    }
};

// The states of the clock, with what is enabled in each.
enum class State { Opened, Paused, RunningWhite, RunningBlack, LostWithAlert, LostWithoutAlert, Off };

void checkState(const Game &game, State state)
{
    const bool off = state == State::Opened || state == State::Off;
    const QList<QWidget *> settings { game.incr(), game.decr(), game.bipi(), game.incrb(), game.incrp(), game.liga() };
    for (QWidget *control : settings)
        QVERIFY2(control->isEnabled() == off, qPrintable(control->objectName()));
    for (QWidget *control : { static_cast<QWidget *>(game.desliga()), static_cast<QWidget *>(game.botaob()),
             static_cast<QWidget *>(game.botaop()) })
        QVERIFY2(control->isEnabled() == !off, qPrintable(control->objectName()));
    const bool running = state == State::RunningWhite || state == State::RunningBlack;
    QCOMPARE(game.pausa()->isEnabled(), running);
    QVERIFY(game.ajusteb()->isEnabled());
    QVERIFY(game.ajustep()->isEnabled());
    QCOMPARE(game.Timer1().isEnabled(), running || state == State::LostWithoutAlert);
    QCOMPARE(game.liga()->value(), !off);
    QCOMPARE(game.desliga()->value(), off);

    switch (state) {
    case State::Opened:
    case State::Paused:
        QCOMPARE(game.pausa()->value(), 1);
        QCOMPARE(game.botaob()->text(), QStringLiteral("-"));
        QCOMPARE(game.botaop()->text(), QStringLiteral("-"));
        break;
    case State::RunningWhite:
        QCOMPARE(game.pausa()->value(), 0);
        QCOMPARE(game.botaob()->text(), QStringLiteral("I"));
        QCOMPARE(game.botaop()->text(), QStringLiteral("-"));
        break;
    case State::RunningBlack:
        QCOMPARE(game.pausa()->value(), 0);
        QCOMPARE(game.botaob()->text(), QStringLiteral("-"));
        QCOMPARE(game.botaop()->text(), QStringLiteral("I"));
        break;
    case State::LostWithAlert:
    case State::LostWithoutAlert:
        QCOMPARE(game.pausa()->value(), 0);
        break;
    case State::Off:
        QCOMPARE(game.tempob()->text(), QStringLiteral("0:20:00"));
        QCOMPARE(game.tempop()->text(), QStringLiteral("0:20:00"));
        break;
    }
    // The screen is kept awake exactly while a clock runs.
    QCOMPARE(game.screenSaver.inhibited, game.Timer1().isEnabled());
}

} // namespace

Q_DECLARE_METATYPE(State)

// The clock window, driven as a user drives it, against a manual
// monotonic clock, a recording message box, sound and screen-saver.
class RelogTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The window
    void opening_showsTheClockOffAtItsDesignValues();
    void window_isAFixedDialogOfTheDesignedSize();
    void controls_standAtTheirDesignPlaces_data();
    void controls_standAtTheirDesignPlaces();
    void tabOrder_followsTheDesign();
    void onOffSwitch_isReachedByTabWheneverItIsEnabled();
    void bonusBox_takesNoFourthCharacter();
    void captions_fitTheirControls();
    void escape_doesNotCloseTheWindow();
    void enter_pressesOnlyTheFocusedButton_data();
    void enter_pressesOnlyTheFocusedButton();
    void showModal_centresOnTheOwnerAndRegisters();
    void closingDuringAGame_discardsIt_andTheNextOpeningStartsAfresh();

    // The display
    void presetRendering_followsTheScrollBar_data();
    void presetRendering_followsTheScrollBar();
    void presetRendering_byTheUsersArrowKeys();
    void presetRendering_withoutAjustando_movesOnlyTheScrollBar();
    void mostra_showsTheValueOnTheSideOfVezb_data();
    void mostra_showsTheValueOnTheSideOfVezb();
    void mostra_oneTickBelow20_movesTheScrollBarTo19();
    void mostra_forBlack_leavesWhiteAlone();

    // The engine
    void transitions_followTheStateTable_data();
    void transitions_followTheStateTable();
    void switchingOn_showsThePresetsAndWaitsForBlacksPress();
    void switchingOn_onlyTheSwitchButtonsAndScrollBarsRespond();
    void firstPress_startsWhitesClockWithoutBonus();
    void press_addsThePressersBonus();
    void waitingSidesPress_changesNothing_data();
    void waitingSidesPress_changesNothing();
    void bonusTexts_readAsWholeSeconds_data();
    void bonusTexts_readAsWholeSeconds();
    void countUp_startsAtZero_andNegatesTheBonuses();
    void negativeBonus_takesSecondsCountingDown_andAddsThemCountingUp();
    void countDownLoss_withAlert_stopsTheClockAndSounds_data();
    void countDownLoss_withAlert_stopsTheClockAndSounds();
    void countUpLoss_withAlert_holdsTheLimit();
    void lossWithoutAlert_goesOnSilently();
    void lostWithAlert_pressesSwitchAndAddBonus_butNoClockRuns();
    void overshootCountingDown_stands_andShowsTheLimit();
    void overshootCountingUp_stands_andShowsZero();
    void pause_focusesTheResumingButton();
    void switchingOff_bringsThePresetsBackTo20();

    // True time, the departures
    void stall_theRunningSideCatchesUp();
    void stall_endsItsBurstAtALossWithAlert();
    void pressBetweenTwoTicks_chargesTheFraction_andCountsTheNextSideAfresh();
    void pauseBetweenTwoTicks_chargesTheFraction();
    void pressDuringABusyLoop_runsTheDueTicksFirst();
    void chargePastZero_holdsAtZero_andTheNextTickLoses();
    void pauseThatFindsALossAmongTheDueTicks_isUndone();
    void screenSaver_isKeptAwakeOnlyWhileAClockRuns();
};

// The window

void RelogTest::opening_showsTheClockOffAtItsDesignValues()
{
    Game game;
    QCOMPARE(game.tempob()->text(), QStringLiteral("0:20:00"));
    QCOMPARE(game.tempop()->text(), QStringLiteral("0:20:00"));
    for (QScrollBar *bar : { game.ajusteb(), game.ajustep() }) {
        QCOMPARE(bar->value(), 20);
        QCOMPARE(bar->minimum(), 1);
        QCOMPARE(bar->maximum(), 150);
        QCOMPARE(bar->pageStep(), 5);
        QCOMPARE(bar->singleStep(), 1);
        QCOMPARE(bar->orientation(), Qt::Vertical);
    }
    QVERIFY(game.desliga()->value());
    QVERIFY(!game.desliga()->isEnabled());
    QVERIFY(!game.liga()->value());
    QVERIFY(game.liga()->isEnabled());
    for (QPushButton *button : { game.botaob(), game.botaop() }) {
        QVERIFY(!button->isEnabled());
        QCOMPARE(button->text(), QStringLiteral("-"));
    }
    QCOMPARE(game.botaob()->toolTip(), QStringLiteral("Botão das brancas"));
    QCOMPARE(game.botaop()->toolTip(), QStringLiteral("Botão das pretas"));
    QCOMPARE(game.pausa()->value(), 1);
    QVERIFY(!game.pausa()->isEnabled());
    QVERIFY(game.decr()->value());
    QVERIFY(!game.incr()->value());
    QCOMPARE(game.bipi()->value(), 0);
    QCOMPARE(game.bipi()->text(), QStringLiteral("Sinal sonoro quando tempo esgotar"));
    for (TextBox *box : { game.incrb(), game.incrp() }) {
        QCOMPARE(box->text(), QStringLiteral("1"));
        QCOMPARE(box->maxLength(), 3);
        QCOMPARE(box->toolTip(), QStringLiteral("Em segundos"));
    }
    QCOMPARE(game.control<QLabel>("Label5")->text(), QStringLiteral("Bônus/lance para  Brancas:"));
    QCOMPARE(game.control<QLabel>("Label6")->text(), QStringLiteral("Bônus/lance para Pretas:"));
    QCOMPARE(game.control<QGroupBox>("Frame1")->title(), QStringLiteral("Configurações"));
    QCOMPARE(game.control<QGroupBox>("Frame3")->title(), QStringLiteral("Liga / Desliga"));
    QCOMPARE(game.control<QGroupBox>("Frame2")->title(), QString());
    QVERIFY(!game.Timer1().isEnabled());
    QCOMPARE(game.Timer1().interval(), 250);
    QCOMPARE(game.relog.focusWidget(), game.bipi());
    QCOMPARE(game.inspector.ajustando(), True);
    checkState(game, State::Opened);
}

void RelogTest::window_isAFixedDialogOfTheDesignedSize()
{
    Game game;
    QCOMPARE(game.relog.windowTitle(), QStringLiteral("Relógio ZUL - Orvendal"));
    QCOMPARE(game.relog.size(), twipsSize(8550, 3930));
    QCOMPARE(game.relog.minimumSize(), game.relog.maximumSize());
    const Qt::WindowFlags flags = game.relog.windowFlags();
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
}

void RelogTest::controls_standAtTheirDesignPlaces_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("place");

    auto row = [](const char *name, int left, int top, int width, int height) {
        QTest::newRow(name) << QString::fromLatin1(name) << twipsRect(left, top, width, height);
    };
    row("Frame2", 240, 600, 4215, 2895);
    row("Frame1", 4800, 600, 3495, 2295);
    row("ajusteb", 240, 600, 495, 1095);
    row("ajustep", 3360, 600, 495, 1095);
    row("tempob", 930, 967, 1020, 360);
    row("tempop", 2145, 967, 1020, 360);
    row("botaob", 1313, 240, 255, 375);
    row("botaop", 2528, 240, 255, 375);
    row("pausa", 3000, 2400, 855, 255);
    row("Frame3", 120, 2160, 1275, 495);
    row("liga", 240, 240, 255, 195);
    row("desliga", 840, 240, 255, 195);
    row("incr", 360, 240, 1335, 255);
    row("decr", 360, 480, 1215, 255);
    row("bipi", 360, 960, 2895, 255);
    row("incrb", 2640, 1440, 375, 285);
    row("incrp", 2640, 1800, 375, 285);
}

void RelogTest::controls_standAtTheirDesignPlaces()
{
    QFETCH(QString, name);
    QFETCH(QRect, place);
    Game game;
    QCOMPARE(game.control(name.toLatin1().constData())->geometry(), place);
}

void RelogTest::tabOrder_followsTheDesign()
{
    Game game;
    const QStringList expected { "bipi", "incr", "decr", "ajusteb", "ajustep", "incrp", "incrb", "liga", "desliga",
        "pausa", "botaop", "botaob" };
    QStringList seen;
    QWidget *at = game.bipi();
    do {
        if ((at->focusPolicy() & Qt::TabFocus) && at != &game.relog)
            seen << at->objectName();
        at = at->nextInFocusChain();
    } while (at != game.bipi());
    QCOMPARE(seen, expected);
}

// A keyboard user switches the clock on, plays, and switches it off again, with Tab, Shift+Tab
// and Space alone.
void RelogTest::onOffSwitch_isReachedByTabWheneverItIsEnabled()
{
    Game game;
    game.relog.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&game.relog));
    const auto tabTo = [&game](QWidget *target, Qt::KeyboardModifiers modifiers) {
        for (int key = 0; key < 20 && game.relog.focusWidget() != target; ++key)
            QTest::keyClick(game.relog.focusWidget(), Qt::Key_Tab, modifiers);
        return game.relog.focusWidget() == target;
    };
    QVERIFY(tabTo(game.liga(), Qt::NoModifier));
    QTest::keyClick(game.liga(), Qt::Key_Space);
    checkState(game, State::Paused);
    QVERIFY(tabTo(game.desliga(), Qt::ShiftModifier));

    QVERIFY(tabTo(game.botaop(), Qt::NoModifier));
    QTest::keyClick(game.botaop(), Qt::Key_Space);
    checkState(game, State::RunningWhite);
    QVERIFY(tabTo(game.desliga(), Qt::NoModifier));
    QTest::keyClick(game.desliga(), Qt::Key_Space);
    checkState(game, State::Off);
    QCOMPARE(game.relog.focusWidget(), game.bipi());

    // And on again, the switch having been used from the other side.
    QVERIFY(tabTo(game.liga(), Qt::ShiftModifier));
    QTest::keyClick(game.liga(), Qt::Key_Space);
    checkState(game, State::Paused);
}

void RelogTest::bonusBox_takesNoFourthCharacter()
{
    Game game;
    for (TextBox *box : { game.incrb(), game.incrp() }) {
        box->clear();
        QTest::keyClicks(box, QStringLiteral("1234"));
        QCOMPARE(box->text(), QStringLiteral("123"));
    }
}

void RelogTest::captions_fitTheirControls()
{
    Game game;
    for (const char *name : { "pausa", "incr", "decr", "bipi" }) {
        QAbstractButton *button = game.control<QAbstractButton>(name);
        QVERIFY2(Relog::captionWidth(button) <= button->width(), name);
        QCOMPARE(button->font(), game.relog.font()); // one size for every caption
    }
    for (const char *name : { "tempob", "tempop", "Label5", "Label6" }) {
        QWidget *control = game.control(name);
        QVERIFY2(control->sizeHint().width() <= control->width(), name);
    }
    for (const char *name : { "Label5", "Label6" }) {
        QWidget *label = game.control(name);
        QVERIFY2(label->geometry().right() < game.incrb()->x(), name);
    }
    for (const char *name : { "tempob", "tempop" }) {
        QLabel *label = game.control<QLabel>(name);
        label->setText(QStringLiteral("2:29:59"));
        QVERIFY2(label->sizeHint().width() <= label->width(), name);
    }
}

void RelogTest::escape_doesNotCloseTheWindow()
{
    Game game;
    QTest::keyClick(&game.relog, Qt::Key_Escape);
    QVERIFY(game.relog.isVisible());
}

void RelogTest::enter_pressesOnlyTheFocusedButton_data()
{
    QTest::addColumn<QString>("focus");
    QTest::addColumn<bool>("handsOver");

    QTest::newRow("White's scroll bar") << "ajusteb" << false;
    QTest::newRow("Black's scroll bar") << "ajustep" << false;
    QTest::newRow("the off switch") << "desliga" << false;
    QTest::newRow("Pausa") << "pausa" << false;
    QTest::newRow("White's button") << "botaob" << true;
}

// With White's clock running, Enter acts only where the focus is: on White's button it hands the
// clock over with White's bonus; anywhere else it presses nothing.
void RelogTest::enter_pressesOnlyTheFocusedButton()
{
    QFETCH(QString, focus);
    QFETCH(bool, handsOver);

    Game game;
    QVERIFY(QTest::qWaitForWindowActive(&game.relog));
    game.presets(5, 5);
    game.bonuses(QStringLiteral("2"), QStringLiteral("3"));
    game.play(QStringLiteral("liga"));
    game.play(QStringLiteral("p"));
    game.ticks(4);
    const double white = game.inspector.minb();
    const double black = game.inspector.minp();

    QWidget *target = game.control(qPrintable(focus));
    target->setFocus();
    QTest::keyClick(target, Qt::Key_Return);
    if (handsOver) {
        checkState(game, State::RunningBlack);
        QCOMPARE(game.inspector.minb(), white + 2.0 / 60);
    } else {
        checkState(game, State::RunningWhite);
        QCOMPARE(game.inspector.minb(), white);
    }
    QCOMPARE(game.inspector.minp(), black);
    const QList<QPushButton *> buttons = game.relog.findChildren<QPushButton *>();
    for (const QPushButton *button : buttons)
        QVERIFY2(!button->isDefault(), qPrintable(button->objectName()));
}

void RelogTest::showModal_centresOnTheOwnerAndRegisters()
{
    QWidget owner;
    owner.setGeometry(200, 150, 600, 400);
    owner.show();
    LoadedForms::add(&owner);
    FakeMessageBoxes boxes;
    ManualTickClock clock;
    FakeAlertSound sound;
    FakeScreenSaver screenSaver;
    Relog relog(ClockServices { boxes, clock, sound, screenSaver }, &owner);

    bool ran = false;
    QTimer::singleShot(0, &relog, [&] {
        ran = true;
        QVERIFY(relog.isModal());
        QCOMPARE(LoadedForms::count(), 2);
        QCOMPARE(LoadedForms::at(1), &relog);
        const QPoint offset = relog.frameGeometry().center() - owner.frameGeometry().center();
        QVERIFY2(offset.manhattanLength() <= 4, qPrintable(QStringLiteral("%1,%2").arg(offset.x()).arg(offset.y())));
        relog.close();
    });
    relog.showModal();
    QVERIFY(ran);
    QVERIFY(!relog.isVisible());
    QCOMPARE(LoadedForms::count(), 1);
    LoadedForms::remove(&owner);
}

void RelogTest::closingDuringAGame_discardsIt_andTheNextOpeningStartsAfresh()
{
    FakeMessageBoxes boxes;
    ManualTickClock clock;
    FakeAlertSound sound;
    FakeScreenSaver screenSaver;
    Relog relog(ClockServices { boxes, clock, sound, screenSaver }, nullptr);
    RelogInspector inspector(relog);
    auto control = [&](const char *name) { return relog.findChild<QWidget *>(QLatin1String(name)); };

    QTimer::singleShot(0, &relog, [&] {
        static_cast<QScrollBar *>(control("ajusteb"))->setValue(45);
        static_cast<QScrollBar *>(control("ajustep"))->setValue(30);
        static_cast<OptionButton *>(control("incr"))->setValue(true);
        static_cast<TextBox *>(control("incrb"))->setText(QStringLiteral("7"));
        static_cast<CheckBox *>(control("bipi"))->setValue(1);
        Game::click(control("liga"));
        Game::click(control("botaop"));
        clock.advance(10s);
        QVERIFY(inspector.Timer1().isEnabled());
        QVERIFY(screenSaver.inhibited);
        relog.close();
    });
    relog.showModal();
    QVERIFY(!inspector.Timer1().isEnabled());
    QVERIFY(!screenSaver.inhibited);
    QCOMPARE(LoadedForms::count(), 0);
    clock.advance(10s); // no tick of the discarded game

    bool checked = false;
    QTimer::singleShot(0, &relog, [&] {
        checked = true;
        QCOMPARE(static_cast<QLabel *>(control("tempob"))->text(), QStringLiteral("0:20:00"));
        QCOMPARE(static_cast<QLabel *>(control("tempop"))->text(), QStringLiteral("0:20:00"));
        QCOMPARE(static_cast<QScrollBar *>(control("ajusteb"))->value(), 20);
        QCOMPARE(static_cast<QScrollBar *>(control("ajustep"))->maximum(), 150);
        QVERIFY(static_cast<OptionButton *>(control("desliga"))->value());
        QVERIFY(static_cast<OptionButton *>(control("decr"))->value());
        QCOMPARE(static_cast<TextBox *>(control("incrb"))->text(), QStringLiteral("1"));
        QCOMPARE(static_cast<CheckBox *>(control("bipi"))->value(), 0);
        QCOMPARE(static_cast<CheckBox *>(control("pausa"))->value(), 1);
        QCOMPARE(static_cast<QPushButton *>(control("botaob"))->text(), QStringLiteral("-"));
        QCOMPARE(static_cast<QPushButton *>(control("botaop"))->text(), QStringLiteral("-"));
        QCOMPARE(relog.focusWidget(), control("bipi"));
        QCOMPARE(inspector.ajustando(), True);
        // Moving a scroll bar renders its preset again.
        static_cast<QScrollBar *>(control("ajusteb"))->setValue(25);
        QCOMPARE(static_cast<QLabel *>(control("tempob"))->text(), QStringLiteral("0:25:00"));
        relog.close();
    });
    relog.showModal();
    QVERIFY(checked);
    QCOMPARE(boxes.shown.size(), 0);
}

// The display

void RelogTest::presetRendering_followsTheScrollBar_data()
{
    QTest::addColumn<int>("preset");
    QTest::addColumn<QString>("text");
    QTest::newRow("1") << 1 << QStringLiteral("0:01:00");
    QTest::newRow("59") << 59 << QStringLiteral("0:59:00");
    QTest::newRow("60") << 60 << QStringLiteral("1:00:00");
    QTest::newRow("61") << 61 << QStringLiteral("1:01:00");
    QTest::newRow("80") << 80 << QStringLiteral("1:20:00");
    QTest::newRow("121") << 121 << QStringLiteral("2:01:00");
    QTest::newRow("150") << 150 << QStringLiteral("2:30:00");
}

void RelogTest::presetRendering_followsTheScrollBar()
{
    QFETCH(int, preset);
    QFETCH(QString, text);
    Game game;
    game.ajusteb()->setValue(preset);
    QCOMPARE(game.tempob()->text(), text);
    QCOMPARE(game.tempop()->text(), QStringLiteral("0:20:00"));
    QCOMPARE(game.inspector.horab(), double(preset / 60));
    QCOMPARE(game.inspector.minutob(), double(preset % 60));
    game.ajustep()->setValue(preset);
    QCOMPARE(game.tempop()->text(), text);
    QCOMPARE(game.inspector.horap(), double(preset / 60));
    QCOMPARE(game.inspector.minutop(), double(preset % 60));
}

void RelogTest::presetRendering_byTheUsersArrowKeys()
{
    Game game;
    QTest::keyClick(game.ajusteb(), Qt::Key_Down);
    QCOMPARE(game.ajusteb()->value(), 21);
    QCOMPARE(game.tempob()->text(), QStringLiteral("0:21:00"));
    QTest::keyClick(game.ajustep(), Qt::Key_PageUp);
    QCOMPARE(game.ajustep()->value(), 15);
    QCOMPARE(game.tempop()->text(), QStringLiteral("0:15:00"));
}

void RelogTest::presetRendering_withoutAjustando_movesOnlyTheScrollBar()
{
    Game game;
    game.inspector.ajustando() = False;
    game.ajusteb()->setValue(25);
    QCOMPARE(game.tempob()->text(), QStringLiteral("0:20:00"));
    game.inspector.ajustando() = True;
    game.ajusteb()->setValue(20);
    game.ajusteb()->setValue(25);
    QCOMPARE(game.tempob()->text(), QStringLiteral("0:25:00"));
}

void RelogTest::mostra_showsTheValueOnTheSideOfVezb_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("scrollBar");
    QTest::newRow("20") << 20.0 << QStringLiteral("0:20:00") << 20;
    QTest::newRow("9.5") << 9.5 << QStringLiteral("0:09:30") << 9;
    QTest::newRow("65.25") << 65.25 << QStringLiteral("1:05:15") << 65;
    QTest::newRow("60.99") << 60.99 << QStringLiteral("1:00:59") << 60;
    QTest::newRow("0.0125") << 0.0125 << QStringLiteral("0:00:00") << 0;
    QTest::newRow("0") << 0.0 << QStringLiteral("0:00:00") << 0;
    QTest::newRow("150") << 150.0 << QStringLiteral("2:30:00") << 150;
}

void RelogTest::mostra_showsTheValueOnTheSideOfVezb()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    QFETCH(int, scrollBar);
    Game game;
    game.ajusteb()->setRange(0, 150);
    game.inspector.vezb() = True;
    game.inspector.mostra(value);
    QCOMPARE(game.tempob()->text(), text);
    QCOMPARE(game.ajusteb()->value(), scrollBar);
    QCOMPARE(game.inspector.ajustando(), False);
    QCOMPARE(game.tempop()->text(), QStringLiteral("0:20:00"));
}

void RelogTest::mostra_oneTickBelow20_movesTheScrollBarTo19()
{
    Game game;
    game.inspector.vezb() = True;
    game.inspector.mostra(19.9958333);
    QCOMPARE(game.ajusteb()->value(), 19);
    QCOMPARE(game.tempob()->text(), QStringLiteral("0:19:59"));
    QCOMPARE(game.inspector.horab(), 0.0);
    QCOMPARE(game.inspector.minutob(), 19.0);
    QCOMPARE(game.inspector.segundob(), 59.0);
}

void RelogTest::mostra_forBlack_leavesWhiteAlone()
{
    Game game;
    game.ajusteb()->setValue(33);
    const double horab = game.inspector.horab();
    const double minutob = game.inspector.minutob();
    const double segundob = game.inspector.segundob();
    game.inspector.vezb() = False;
    game.inspector.mostra(9.5);
    QCOMPARE(game.tempop()->text(), QStringLiteral("0:09:30"));
    QCOMPARE(game.ajustep()->value(), 9);
    QCOMPARE(game.tempob()->text(), QStringLiteral("0:33:00"));
    QCOMPARE(game.ajusteb()->value(), 33);
    QCOMPARE(game.inspector.horab(), horab);
    QCOMPARE(game.inspector.minutob(), minutob);
    QCOMPARE(game.inspector.segundob(), segundob);
}

// The engine

void RelogTest::transitions_followTheStateTable_data()
{
    QTest::addColumn<QStringList>("script");
    QTest::addColumn<State>("state");

    const QStringList lostWhiteAlert { "presets 1 1", "bipi", "liga", "p", "wait 61" };
    const QStringList lostWhiteSilent { "presets 1 1", "liga", "p", "wait 61" };
    const QStringList lostBlackAlert { "presets 1 1", "bipi", "liga", "b", "wait 61" };

    QTest::newRow("Load: off") << QStringList {} << State::Opened;
    QTest::newRow("off, liga: paused") << QStringList { "liga" } << State::Paused;
    QTest::newRow("paused, botaop: White runs") << QStringList { "liga", "p" } << State::RunningWhite;
    QTest::newRow("paused, botaob: Black runs") << QStringList { "liga", "b" } << State::RunningBlack;
    QTest::newRow("White runs, botaob: Black runs") << QStringList { "liga", "p", "tick", "b" } << State::RunningBlack;
    QTest::newRow("Black runs, botaop: White runs") << QStringList { "liga", "b", "tick", "p" } << State::RunningWhite;
    QTest::newRow("White runs, botaop: White runs") << QStringList { "liga", "p", "tick", "p" } << State::RunningWhite;
    QTest::newRow("Black runs, botaob: Black runs") << QStringList { "liga", "b", "tick", "b" } << State::RunningBlack;
    QTest::newRow("White runs, Pausa: paused") << QStringList { "liga", "p", "tick", "pausa" } << State::Paused;
    QTest::newRow("Black runs, Pausa: paused") << QStringList { "liga", "b", "tick", "pausa" } << State::Paused;
    QTest::newRow("paused again, botaob: Black runs")
        << QStringList { "liga", "p", "tick", "pausa", "b" } << State::RunningBlack;
    QTest::newRow("White's loss, bipi: lost with alert") << lostWhiteAlert << State::LostWithAlert;
    QTest::newRow("Black's loss, bipi: lost with alert") << lostBlackAlert << State::LostWithAlert;
    QTest::newRow("White's loss: lost without alert") << lostWhiteSilent << State::LostWithoutAlert;
    QTest::newRow("lost with alert, botaob: lost with alert")
        << (lostWhiteAlert + QStringList { "b", "tick" }) << State::LostWithAlert;
    QTest::newRow("lost with alert, botaop: lost with alert")
        << (lostWhiteAlert + QStringList { "p", "tick" }) << State::LostWithAlert;
    QTest::newRow("lost without alert, botaob: lost without alert")
        << (lostWhiteSilent + QStringList { "b", "tick" }) << State::LostWithoutAlert;
    QTest::newRow("paused, desliga: off") << QStringList { "liga", "desliga" } << State::Off;
    QTest::newRow("running, desliga: off") << QStringList { "liga", "p", "tick", "desliga" } << State::Off;
    QTest::newRow("lost with alert, desliga: off") << (lostWhiteAlert + QStringList { "desliga" }) << State::Off;
    QTest::newRow("lost without alert, desliga: off") << (lostWhiteSilent + QStringList { "desliga" }) << State::Off;
    QTest::newRow("off after a game, liga: paused")
        << QStringList { "liga", "p", "tick", "desliga", "liga" } << State::Paused;
}

void RelogTest::transitions_followTheStateTable()
{
    QFETCH(QStringList, script);
    QFETCH(State, state);
    Game game;
    for (const QString &event : script)
        game.play(event);
    checkState(game, state);
}

void RelogTest::switchingOn_showsThePresetsAndWaitsForBlacksPress()
{
    Game game;
    game.presets(5, 3);
    game.bonuses(QStringLiteral("2"), QString());
    game.play(QStringLiteral("liga"));
    QCOMPARE(game.tempob()->text(), QStringLiteral("0:05:00"));
    QCOMPARE(game.tempop()->text(), QStringLiteral("0:03:00"));
    QCOMPARE(game.ajusteb()->maximum(), 5);
    QCOMPARE(game.ajustep()->maximum(), 3);
    QCOMPARE(game.ajusteb()->minimum(), 0);
    QCOMPARE(game.ajustep()->minimum(), 0);
    QCOMPARE(game.inspector.bonusb(), 2);
    QCOMPARE(game.inspector.bonusp(), 0);
    QCOMPARE(game.inspector.passo(), -Tick);
    QCOMPARE(game.inspector.vezb(), False);
    QCOMPARE(game.inspector.ajustando(), False);
    QCOMPARE(game.relog.focusWidget(), game.botaop());
    checkState(game, State::Paused);
    game.ticks(8);
    QCOMPARE(game.inspector.minb(), 5.0);
    QCOMPARE(game.inspector.minp(), 3.0);
}

void RelogTest::switchingOn_onlyTheSwitchButtonsAndScrollBarsRespond()
{
    Game game;
    game.play(QStringLiteral("liga"));
    for (const char *name : { "incr", "bipi", "pausa" })
        Game::click(game.control(name));
    QVERIFY(!game.incr()->value());
    QCOMPARE(game.bipi()->value(), 0);
    QCOMPARE(game.pausa()->value(), 1);
    QTest::keyClicks(game.incrb(), QStringLiteral("9"));
    QCOMPARE(game.incrb()->text(), QStringLiteral("1"));
    // After the first press "Pausa" becomes usable.
    game.play(QStringLiteral("p"));
    QVERIFY(game.pausa()->isEnabled());
}

void RelogTest::firstPress_startsWhitesClockWithoutBonus()
{
    Game game;
    game.presets(5, 3);
    game.bonuses(QStringLiteral("2"), QString());
    game.play(QStringLiteral("liga"));
    game.play(QStringLiteral("p"));
    QCOMPARE(game.botaob()->text(), QStringLiteral("I"));
    QCOMPARE(game.botaop()->text(), QStringLiteral("-"));
    QCOMPARE(game.inspector.vezb(), True);
    QCOMPARE(game.inspector.minp(), 3.0); // no bonus at the start
    QCOMPARE(game.relog.focusWidget(), game.botaob());
    game.ticks(10);
    QCOMPARE(game.tempob()->text(), QStringLiteral("0:04:57"));
    QCOMPARE(game.inspector.minb(), 5 - 10 * Tick);
    QCOMPARE(game.ajusteb()->value(), 4);
    QCOMPARE(game.tempop()->text(), QStringLiteral("0:03:00"));
}

void RelogTest::press_addsThePressersBonus()
{
    Game game;
    game.presets(5, 3);
    game.bonuses(QStringLiteral("2"), QString());
    game.play(QStringLiteral("liga"));
    game.play(QStringLiteral("p"));
    game.ticks(10);
    game.play(QStringLiteral("b"));
    QCOMPARE(game.inspector.minb(), 5 - 2.5 / 60 + 2.0 / 60);
    QCOMPARE(game.inspector.vezb(), False);
    QCOMPARE(game.relog.focusWidget(), game.botaop());
    checkState(game, State::RunningBlack);
    game.ticks(3);
    QCOMPARE(game.tempob()->text(), QStringLiteral("0:04:57")); // White's last tick, until it runs again
    QCOMPARE(game.tempop()->text(), QStringLiteral("0:02:59"));
    // Black's bonus is 0: its press gives nothing, and White's label takes its value at its first tick.
    game.play(QStringLiteral("p"));
    QCOMPARE(game.inspector.minp(), 3 - 0.75 / 60);
    game.ticks(1);
    QCOMPARE(game.tempob()->text(), QStringLiteral("0:04:59"));
}

void RelogTest::waitingSidesPress_changesNothing_data()
{
    QTest::addColumn<bool>("whiteRuns");
    QTest::newRow("White taps while Black's clock runs") << false;
    QTest::newRow("Black taps while White's clock runs") << true;
}

// The side whose clock is stopped presses again: no bonus, no hand-over, the focus stays on the
// button of the side that is to move, and the running clock keeps its schedule.
void RelogTest::waitingSidesPress_changesNothing()
{
    QFETCH(bool, whiteRuns);
    Game game;
    game.presets(5, 5);
    game.bonuses(QStringLiteral("2"), QStringLiteral("3"));
    game.play(QStringLiteral("liga"));
    game.play(QStringLiteral("p"));
    game.ticks(4);
    if (!whiteRuns)
        game.play(QStringLiteral("b"));
    const double white = game.inspector.minb();
    const double black = game.inspector.minp();
    QPushButton *toMove = whiteRuns ? game.botaob() : game.botaop();
    const QString tapper = whiteRuns ? QStringLiteral("p") : QStringLiteral("b");

    game.clock.advance(100ms);
    game.play(tapper);
    game.play(tapper);
    QTest::keyClick(toMove == game.botaob() ? game.botaop() : game.botaob(), Qt::Key_Space);
    QCOMPARE(game.inspector.minb(), white);
    QCOMPARE(game.inspector.minp(), black);
    checkState(game, whiteRuns ? State::RunningWhite : State::RunningBlack);
    QCOMPARE(game.relog.focusWidget(), toMove);
    // The running side's ticks keep their schedule: the next falls 250 ms after its last.
    game.clock.advance(150ms);
    if (whiteRuns)
        QCOMPARE(game.inspector.minb(), white - Tick);
    else
        QCOMPARE(game.inspector.minp(), black - Tick);
}

void RelogTest::bonusTexts_readAsWholeSeconds_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("bonus");
    QTest::newRow("empty") << QString() << 0;
    QTest::newRow("2.5 to even") << QStringLiteral("2.5") << 2;
    QTest::newRow("3.5 to even") << QStringLiteral("3.5") << 4;
    QTest::newRow("-5") << QStringLiteral("-5") << -5;
    QTest::newRow("1a") << QStringLiteral("1a") << 1;
    QTest::newRow("999") << QStringLiteral("999") << 999;
    QTest::newRow("-99") << QStringLiteral("-99") << -99;
    QTest::newRow("no number") << QStringLiteral("abc") << 0;
    QTest::newRow("decimal comma") << QStringLiteral("0,5") << 0;
}

void RelogTest::bonusTexts_readAsWholeSeconds()
{
    QFETCH(QString, text);
    QFETCH(int, bonus);
    Game game;
    game.bonuses(text, text);
    game.play(QStringLiteral("liga"));
    QCOMPARE(int(game.inspector.bonusb()), bonus);
    QCOMPARE(int(game.inspector.bonusp()), bonus);
}

void RelogTest::countUp_startsAtZero_andNegatesTheBonuses()
{
    Game game;
    game.presets(10, 10);
    game.play(QStringLiteral("incr"));
    game.play(QStringLiteral("liga"));
    QCOMPARE(game.tempob()->text(), QStringLiteral("0:00:00"));
    QCOMPARE(game.tempop()->text(), QStringLiteral("0:00:00"));
    QCOMPARE(game.ajusteb()->value(), 0);
    QCOMPARE(game.ajustep()->value(), 0);
    QCOMPARE(game.ajusteb()->maximum(), 10);
    QCOMPARE(game.ajustep()->maximum(), 10);
    QCOMPARE(game.inspector.bonusb(), -1);
    QCOMPARE(game.inspector.bonusp(), -1);
    QCOMPARE(game.inspector.passo(), Tick);
    game.play(QStringLiteral("p"));
    game.ticks(1);
    QCOMPARE(game.inspector.minb(), Tick);
    game.ticks(12);
    QCOMPARE(game.tempob()->text(), QStringLiteral("0:00:03"));
    game.play(QStringLiteral("b"));
    QCOMPARE(game.inspector.minb(), 2.25 / 60);
}

void RelogTest::negativeBonus_takesSecondsCountingDown_andAddsThemCountingUp()
{
    for (const bool countUp : { false, true }) {
        Game game;
        game.bonuses(QStringLiteral("-5"), QStringLiteral("1"));
        if (countUp)
            game.play(QStringLiteral("incr"));
        game.play(QStringLiteral("liga"));
        game.play(QStringLiteral("p"));
        game.ticks(4);
        game.play(QStringLiteral("b"));
        const double used = 1.0 / 60;
        QCOMPARE(game.inspector.minb(), countUp ? used + 5.0 / 60 : 20 - used - 5.0 / 60);
    }
}

void RelogTest::countDownLoss_withAlert_stopsTheClockAndSounds_data()
{
    QTest::addColumn<bool>("white");
    QTest::addColumn<QString>("message");
    QTest::newRow("White") << true << QStringLiteral("As brancas perderam por tempo");
    QTest::newRow("Black") << false << QStringLiteral("As pretas perderam por tempo");
}

void RelogTest::countDownLoss_withAlert_stopsTheClockAndSounds()
{
    QFETCH(bool, white);
    QFETCH(QString, message);
    Game game;
    game.presets(1, 1);
    game.play(QStringLiteral("bipi"));
    game.play(QStringLiteral("liga"));
    game.play(white ? QStringLiteral("p") : QStringLiteral("b"));
    QLabel *label = white ? game.tempob() : game.tempop();
    QString shownWhileOpen;
    bool timerWhileOpen = true;
    int soundsWhileOpen = 0;
    game.boxes.whileOpen = [&] {
        shownWhileOpen = label->text();
        timerWhileOpen = game.Timer1().isEnabled();
        soundsWhileOpen = game.sound.plays;
    };

    game.ticks(240);
    QVERIFY(game.boxes.shown.isEmpty() || game.boxes.shown.size() == 1);
    game.ticks(2);
    QCOMPARE(game.boxes.shown.size(), 1);
    QCOMPARE(game.boxes.shown.first().text, message);
    QCOMPARE(game.boxes.shown.first().caption, QStringLiteral("Alerta sonoro"));
    QCOMPARE(game.boxes.shown.first().icon, MessageBoxes::Icon::Warning);
    QVERIFY(!timerWhileOpen);
    QCOMPARE(soundsWhileOpen, 1);
    QVERIFY(shownWhileOpen != QStringLiteral("0:00:00") || shownWhileOpen == label->text());
    QCOMPARE(label->text(), QStringLiteral("0:00:00"));
    QCOMPARE(white ? game.inspector.minb() : game.inspector.minp(), 0.0);
    checkState(game, State::LostWithAlert);
    game.ticks(100);
    QCOMPARE(game.boxes.shown.size(), 1);
    QCOMPARE(game.sound.plays, 1);
}

void RelogTest::countUpLoss_withAlert_holdsTheLimit()
{
    Game game;
    game.presets(1, 10);
    game.play(QStringLiteral("incr"));
    game.play(QStringLiteral("bipi"));
    game.play(QStringLiteral("liga"));
    game.play(QStringLiteral("p"));
    game.ticks(239);
    QCOMPARE(game.tempob()->text(), QStringLiteral("0:00:59"));
    QVERIFY(game.boxes.shown.isEmpty());
    game.ticks(2);
    QCOMPARE(game.boxes.shown.size(), 1);
    QCOMPARE(game.boxes.shown.first().text, QStringLiteral("As brancas perderam por tempo"));
    QCOMPARE(game.inspector.minb(), 1.0);
    QCOMPARE(game.tempob()->text(), QStringLiteral("0:01:00"));
    QCOMPARE(game.ajusteb()->value(), 1);
    checkState(game, State::LostWithAlert);
}

void RelogTest::lossWithoutAlert_goesOnSilently()
{
    Game game;
    game.presets(1, 5);
    game.bonuses(QStringLiteral("3"), QStringLiteral("0"));
    game.play(QStringLiteral("liga"));
    game.play(QStringLiteral("p"));
    game.ticks(250);
    QVERIFY(game.boxes.shown.isEmpty());
    QCOMPARE(game.sound.plays, 0);
    QCOMPARE(game.tempob()->text(), QStringLiteral("0:00:00"));
    QCOMPARE(game.inspector.minb(), 0.0);
    checkState(game, State::LostWithoutAlert);
    QVERIFY(game.screenSaver.inhibited);

    // White's press earns its bonus; when White's clock runs again, it moves from there.
    game.play(QStringLiteral("b"));
    QCOMPARE(game.inspector.minb(), 3.0 / 60);
    game.ticks(1);
    game.play(QStringLiteral("p"));
    game.ticks(1);
    QCOMPARE(game.tempob()->text(), QStringLiteral("0:00:02"));
    checkState(game, State::LostWithoutAlert);
}

void RelogTest::lostWithAlert_pressesSwitchAndAddBonus_butNoClockRuns()
{
    Game game;
    game.presets(1, 5);
    game.bonuses(QStringLiteral("3"), QStringLiteral("4"));
    game.play(QStringLiteral("bipi"));
    game.play(QStringLiteral("liga"));
    game.play(QStringLiteral("p"));
    game.ticks(250);
    const double black = game.inspector.minp();
    game.play(QStringLiteral("b"));
    QCOMPARE(game.botaob()->text(), QStringLiteral("-"));
    QCOMPARE(game.botaop()->text(), QStringLiteral("I"));
    QCOMPARE(game.inspector.vezb(), False);
    QCOMPARE(game.inspector.minb(), 3.0 / 60);
    game.ticks(20);
    QCOMPARE(game.inspector.minp(), black);
    game.play(QStringLiteral("p"));
    QCOMPARE(game.inspector.minp(), black + 4.0 / 60);
    QCOMPARE(game.inspector.vezb(), True);
    checkState(game, State::LostWithAlert);
}

void RelogTest::overshootCountingDown_stands_andShowsTheLimit()
{
    Game game;
    game.presets(1, 1);
    game.bonuses(QStringLiteral("5"), QStringLiteral("5"));
    game.play(QStringLiteral("liga"));
    game.play(QStringLiteral("p"));
    game.ticks(4); // White moves in one second
    game.play(QStringLiteral("b"));
    QCOMPARE(game.inspector.minb(), 1 + 4.0 / 60);
    game.ticks(4);
    game.play(QStringLiteral("p")); // White's clock runs again above its limit
    game.ticks(4);
    QCOMPARE(game.inspector.minb(), 1 + 3.0 / 60);
    QCOMPARE(game.tempob()->text(), QStringLiteral("0:01:00"));
    QCOMPARE(game.ajusteb()->value(), 1);
    QVERIFY(game.boxes.shown.isEmpty());
    checkState(game, State::RunningWhite);
    game.ticks(16); // four more seconds: back inside
    QCOMPARE(game.tempob()->text(), QStringLiteral("0:00:59"));
}

void RelogTest::overshootCountingUp_stands_andShowsZero()
{
    Game game;
    game.presets(1, 1);
    game.bonuses(QStringLiteral("5"), QStringLiteral("5"));
    game.play(QStringLiteral("incr"));
    game.play(QStringLiteral("bipi"));
    game.play(QStringLiteral("liga"));
    game.play(QStringLiteral("p"));
    game.ticks(4);
    game.play(QStringLiteral("b"));
    QCOMPARE(game.inspector.minb(), -4.0 / 60);
    game.play(QStringLiteral("p"));
    game.ticks(4);
    QCOMPARE(game.inspector.minb(), -3.0 / 60);
    QCOMPARE(game.tempob()->text(), QStringLiteral("0:00:00"));
    QCOMPARE(game.ajusteb()->value(), 0);
    QVERIFY(game.boxes.shown.isEmpty());
    checkState(game, State::RunningWhite);
}

void RelogTest::pause_focusesTheResumingButton()
{
    for (const bool resumeWithBotaop : { true, false }) {
        Game game;
        game.bonuses(QStringLiteral("2"), QStringLiteral("2"));
        game.play(QStringLiteral("liga"));
        game.play(QStringLiteral("p"));
        game.ticks(4);
        game.play(QStringLiteral("pausa"));
        QCOMPARE(game.relog.focusWidget(), game.botaop());
        checkState(game, State::Paused);
        const double white = game.inspector.minb();
        const double black = game.inspector.minp();
        game.ticks(40);
        QCOMPARE(game.inspector.minb(), white);
        game.play(resumeWithBotaop ? QStringLiteral("p") : QStringLiteral("b"));
        QCOMPARE(game.inspector.minb(), white); // no bonus
        QCOMPARE(game.inspector.minp(), black);
        checkState(game, resumeWithBotaop ? State::RunningWhite : State::RunningBlack);
    }

    Game game;
    game.play(QStringLiteral("liga"));
    game.play(QStringLiteral("b"));
    game.ticks(1);
    game.play(QStringLiteral("pausa"));
    QCOMPARE(game.relog.focusWidget(), game.botaob());
}

void RelogTest::switchingOff_bringsThePresetsBackTo20()
{
    Game game;
    game.presets(45, 30);
    game.play(QStringLiteral("incr"));
    game.bonuses(QStringLiteral("4"), QStringLiteral("6"));
    game.play(QStringLiteral("liga"));
    game.play(QStringLiteral("p"));
    game.ticks(12);
    game.play(QStringLiteral("desliga"));
    QCOMPARE(game.tempob()->text(), QStringLiteral("0:20:00"));
    QCOMPARE(game.tempop()->text(), QStringLiteral("0:20:00"));
    for (QScrollBar *bar : { game.ajusteb(), game.ajustep() }) {
        QCOMPARE(bar->value(), 20);
        QCOMPARE(bar->minimum(), 1);
        QCOMPARE(bar->maximum(), 150);
    }
    QCOMPARE(game.relog.focusWidget(), game.bipi());
    QCOMPARE(game.inspector.ajustando(), True);
    QCOMPARE(game.botaob()->text(), QStringLiteral("I")); // as they were left
    QCOMPARE(game.pausa()->value(), 0);
    checkState(game, State::Off);
    game.ajustep()->setValue(22);
    QCOMPARE(game.tempop()->text(), QStringLiteral("0:22:00"));
    game.ajustep()->setValue(20);

    game.play(QStringLiteral("liga"));
    QVERIFY(game.incr()->value());
    QCOMPARE(game.inspector.bonusb(), -4);
    QCOMPARE(game.inspector.bonusp(), -6);
    QCOMPARE(game.ajusteb()->maximum(), 20);
    QCOMPARE(game.ajustep()->maximum(), 20);
    QCOMPARE(game.tempob()->text(), QStringLiteral("0:00:00"));
    QCOMPARE(game.pausa()->value(), 1);
    checkState(game, State::Paused);
}

// --- True time ----------------------------------------------------------------------------------

void RelogTest::stall_theRunningSideCatchesUp()
{
    Game game;
    game.presets(5, 5);
    game.play(QStringLiteral("liga"));
    game.play(QStringLiteral("p"));
    game.ticks(1);
    QCOMPARE(game.tempob()->text(), QStringLiteral("0:04:59"));
    game.clock.jump(3s); // the process was stopped for three seconds
    QCOMPARE(game.tempob()->text(), QStringLiteral("0:04:56"));
    QCOMPARE(game.inspector.minb(), 5 - 13 * Tick);
    QCOMPARE(game.inspector.minp(), 5.0);
}

void RelogTest::stall_endsItsBurstAtALossWithAlert()
{
    Game game;
    game.presets(1, 1);
    game.play(QStringLiteral("bipi"));
    game.play(QStringLiteral("liga"));
    game.play(QStringLiteral("p"));
    int ticks = 0;
    connect(&game.Timer1(), &TickSource::Timer, &game.relog, [&] { ++ticks; });
    game.clock.jump(90s);
    QCOMPARE(game.boxes.shown.size(), 1);
    QVERIFY(ticks >= 240 && ticks <= 241);
    QCOMPARE(game.inspector.minb(), 0.0);
    QCOMPARE(game.tempob()->text(), QStringLiteral("0:00:00"));
    checkState(game, State::LostWithAlert);
}

void RelogTest::pressBetweenTwoTicks_chargesTheFraction_andCountsTheNextSideAfresh()
{
    Game game;
    game.presets(5, 5);
    game.bonuses(QStringLiteral("2"), QStringLiteral("2"));
    game.play(QStringLiteral("liga"));
    game.play(QStringLiteral("p"));
    game.clock.advance(2600ms); // ten ticks and 100 ms
    game.play(QStringLiteral("b"));
    QCOMPARE(game.inspector.minb(), 5 - 2.6 / 60 + 2.0 / 60);
    game.clock.advance(249ms);
    QCOMPARE(game.inspector.minp(), 5.0);
    game.clock.advance(1ms);
    QCOMPARE(game.inspector.minp(), 5 - Tick);
    // White ran 2.6 s and Black 0.25 s: neither is charged the other's time.
    QCOMPARE(game.inspector.minb(), 5 - 0.6 / 60);
}

void RelogTest::pauseBetweenTwoTicks_chargesTheFraction()
{
    Game game;
    game.play(QStringLiteral("liga"));
    game.play(QStringLiteral("b"));
    game.clock.advance(1100ms);
    game.play(QStringLiteral("pausa"));
    QCOMPARE(game.inspector.minp(), 20 - 1.1 / 60);
    game.clock.advance(5s);
    game.play(QStringLiteral("b")); // resumes Black's clock
    game.clock.advance(249ms);
    QCOMPARE(game.inspector.minp(), 20 - 1.1 / 60);
    game.clock.advance(1ms);
    QCOMPARE(game.inspector.minp(), 20 - 1.35 / 60);
}

void RelogTest::pressDuringABusyLoop_runsTheDueTicksFirst()
{
    Game game;
    game.play(QStringLiteral("liga"));
    game.play(QStringLiteral("p"));
    int ticks = 0;
    connect(&game.Timer1(), &TickSource::Timer, &game.relog, [&] { ++ticks; });
    game.clock.stall(1100ms); // the press is handled before the late wake-up
    game.play(QStringLiteral("b"));
    QCOMPARE(ticks, 4);
    QCOMPARE(game.inspector.minb(), 20 - 1.1 / 60 + 1.0 / 60);
    QCOMPARE(game.tempob()->text(), QStringLiteral("0:19:59"));
    game.clock.wakeDue();
    QCOMPARE(ticks, 4);
}

void RelogTest::chargePastZero_holdsAtZero_andTheNextTickLoses()
{
    Game game;
    game.presets(1, 1);
    game.bonuses(QStringLiteral("0"), QStringLiteral("0"));
    game.play(QStringLiteral("bipi"));
    game.play(QStringLiteral("liga"));
    game.play(QStringLiteral("p"));
    game.ticks(100);
    game.inspector.minb() = 0.1 / 60; // as a negative bonus could leave it
    game.clock.advance(200ms); // White's last 0.1 s ran out 100 ms ago
    game.play(QStringLiteral("pausa"));
    QCOMPARE(game.inspector.minb(), 0.0);
    QVERIFY(game.boxes.shown.isEmpty());
    game.play(QStringLiteral("p")); // resumes White at exactly 0
    game.ticks(1);
    QCOMPARE(game.boxes.shown.size(), 1);
    QCOMPARE(game.boxes.shown.first().text, QStringLiteral("As brancas perderam por tempo"));
    checkState(game, State::LostWithAlert);
}

void RelogTest::pauseThatFindsALossAmongTheDueTicks_isUndone()
{
    for (const bool alert : { true, false }) {
        Game game;
        game.presets(1, 1);
        if (alert)
            game.play(QStringLiteral("bipi"));
        game.play(QStringLiteral("liga"));
        game.play(QStringLiteral("p"));
        game.clock.stall(70s);
        game.play(QStringLiteral("pausa"));
        QCOMPARE(game.boxes.shown.size(), alert ? 1 : 0);
        checkState(game, alert ? State::LostWithAlert : State::LostWithoutAlert);
    }
}

void RelogTest::screenSaver_isKeptAwakeOnlyWhileAClockRuns()
{
    Game game;
    game.screenSaver.calls.clear();
    game.play(QStringLiteral("liga"));
    QVERIFY(game.screenSaver.calls.isEmpty());
    game.play(QStringLiteral("p"));
    QCOMPARE(game.screenSaver.calls, QStringList { "inhibit" });
    game.play(QStringLiteral("b"));
    QCOMPARE(game.screenSaver.calls, QStringList { "inhibit" });
    game.play(QStringLiteral("pausa"));
    QCOMPARE(game.screenSaver.calls, (QStringList { "inhibit", "release" }));
    game.play(QStringLiteral("p"));
    game.play(QStringLiteral("desliga"));
    QCOMPARE(game.screenSaver.calls, (QStringList { "inhibit", "release", "inhibit", "release" }));
    game.play(QStringLiteral("liga"));
    game.play(QStringLiteral("p"));
    QVERIFY(game.screenSaver.inhibited);
    game.relog.close();
    QVERIFY(!game.screenSaver.inhibited);
}

QTEST_MAIN(RelogTest)
#include "tst_relog.moc"

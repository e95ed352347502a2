#include "mainwindow_inspector.h"
#include "mainwindowfixture.h"
#include "randomsession.h"
#include "textbox.h"
#include "typednumbers.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <array>
#include <cmath>

using session::readNumber;
using session::roundToInt16;
using zul::MainWindowInspector;
using zul::TextBox;

namespace {

constexpr int DefaultActionsPerSeed = 8000;
const QList<std::uint32_t> DefaultSeeds { 1, 2, 3, 4, 5, 6, 7, 8, 9 };

const QString Welcome = QStringLiteral("Bem-vindo ao Rating ZUL.");
const char *const BoxNames[] = { "Text1", "Text2", "Text3", "Text4", "Text5", "Text6" };
enum Box { T1, T2, T3, T4, T5, T6, Boxes };

// A whole number as the list and the average box show it; a negative one keeps its sign.
QString shownWhole(double whole)
{
    return QString::number(whole, 'f', 0);
}

// The rating "Calcular rating" must show, from the worksheet's values: the band coefficient, the
// logistic expectation and the new rating, or the first rating with "Não tenho", never below 0.
QString expectedRating(bool firstRating, double previous, int games, double points, double average)
{
    double rating = 0;
    if (firstRating) {
        const double n = games;
        rating = ((points - (n - points)) * 400) / n + average;
    } else {
        const int k = previous > 2350 ? 10 : previous > 2200 ? 15 : previous > 1900 ? 30 : 45;
        const double d = std::fabs(previous - average) / 400;
        double expected = 1 / (std::pow(10.0, d) + 1);
        if (previous > average)
            expected = 1 - expected;
        rating = (points - games * expected) * k + previous;
    }
    if (rating < 0)
        rating = 0;
    return QString::number(std::floor(rating), 'f', 0);
}

bool isEdit(const QString &action)
{
    const QString what = session::verb(action);
    if (what == u"type" || what == u"paste" || what == u"clear")
        return true;
    if (what != u"key")
        return false;
    const QString key = session::argument(action);
    return key == u"Backspace" || key == u"Delete" || key == u"Space";
}

// One main window on fake services, played a script action by action, with what the worksheet
// promises checked after each action: its own record of every slot, of the exact mean and of the
// result box, kept from the actions alone.
class MainSession {
public:
    MainSession()
    {
        fixture.open();
        for (int box = 0; box < Boxes; ++box) {
            boxes[box] = fixture.control<TextBox>(BoxNames[box]);
            QObject::connect(boxes[box], &TextBox::Change, &probes, [this, box] { changeRan(box); });
        }
        scrollBar = fixture.control<QScrollBar>("HScroll1");
    }

    // Plays one action, then checks; gives the first broken promise.
    std::optional<QString> play(const QString &action)
    {
        // An entry types over what the box holds, as a user corrects a field.
        if (session::verb(action) == u"entry") {
            if (std::optional<QString> broken = play(QStringLiteral("key Ctrl+A")))
                return broken;
            return play(QStringLiteral("type ") + session::argument(action));
        }
        // Each typed character is an action of its own, checked on its own.
        if (session::verb(action) == u"type" && session::argument(action).size() > 1) {
            for (const QChar typed : session::argument(action)) {
                if (std::optional<QString> broken = play(QStringLiteral("type ") + typed))
                    return broken;
            }
            return std::nullopt;
        }
        const Before before = snapshot();
        if (std::optional<QString> refused = perform(action))
            return refused;
        std::optional<QString> broken = check(action, before);
        // ZUL_SESSION_TRACE=1 follows a replay action by action.
        static const bool trace = qEnvironmentVariableIsSet("ZUL_SESSION_TRACE");
        if (trace) {
            QStringList shown;
            for (const TextBox *box : boxes)
                shown << u'"' + box->text() + u'"';
            qInfo("%-20s %s, slot %d of %d, focus %s", qPrintable(action), qPrintable(shown.join(u' ')),
                scrollBar->value(), scrollBar->maximum(), qPrintable(before.focus));
        }
        return broken;
    }

    // The next action a user might take from here.
    QString next(session::Dice &dice) const;
    QString plausibleEntry(session::Dice &dice, const QString &box) const;

    // How often the session reached what it is to exercise, to show that it did.
    QString reached() const
    {
        return QStringLiteral("checks %8; ratings calculated %1 (first ratings %2; new ratings by band k = 10, 15, 30, "
                              "45: %9, %10, %11, %12; previous rating equal to the average %13), averages %3, lists "
                              "cleared %4, \"Novo\" %5, Enter in Text4 %6, checks with the list open %7")
            .arg(counts[RatingsCalculated])
            .arg(counts[FirstRatings])
            .arg(counts[Averages])
            .arg(counts[Cleared])
            .arg(counts[News])
            .arg(counts[EntersInText4])
            .arg(counts[WithListOpen])
            .arg(counts[Checks])
            .arg(counts[Band10])
            .arg(counts[Band15])
            .arg(counts[Band30])
            .arg(counts[Band45])
            .arg(counts[EqualToAverage]);
    }

    MainWindowFixture fixture;

private:
    struct Before {
        std::array<QString, Boxes> texts;
        QString focus;
        bool listOpen = false;
        int slot = 0;
        int lastSlot = 0;
        bool enabled[3] = {}; // Command1, Command2, Command3
        bool notenho = false;
    };

    Before snapshot()
    {
        Before before;
        for (int box = 0; box < Boxes; ++box) {
            before.texts[box] = boxes[box]->text();
            lastSeen[box] = before.texts[box];
            changes[box] = 0;
        }
        unchangedChanges.clear();
        const QWidget *focus = QApplication::focusWidget();
        before.focus = focus ? focus->objectName() : QString();
        before.listOpen = boxes[T4]->isEnabled();
        before.slot = scrollBar->value();
        before.lastSlot = scrollBar->maximum();
        before.enabled[0] = control("Command1")->isEnabled();
        before.enabled[1] = control("Command2")->isEnabled();
        before.enabled[2] = control("Command3")->isEnabled();
        before.notenho = fixture.control<QAbstractButton>("Check1")->isChecked();
        return before;
    }

    void changeRan(int box)
    {
        ++changes[box];
        if (boxes[box]->text() == lastSeen[box])
            unchangedChanges << QLatin1String(BoxNames[box]) + QStringLiteral(" ran Change with its text unchanged (\"")
                    + lastSeen[box] + QStringLiteral("\")");
        lastSeen[box] = boxes[box]->text();
    }

    QWidget *control(const QString &name) const { return fixture.control(qPrintable(name)); }
    QWidget *keyTarget() const
    {
        QWidget *focus = QApplication::focusWidget();
        return focus ? focus : fixture.window.get();
    }

    static void pressKey(QWidget *target, const QString &name)
    {
        const QKeyCombination combination = session::key(name)[0];
        QTest::keyClick(target, combination.key(), combination.keyboardModifiers());
    }

    std::optional<QString> perform(const QString &action)
    {
        const QString what = session::verb(action);
        const QString argument = session::argument(action);
        if (what == u"click") {
            QWidget *target = control(argument);
            QTest::mouseClick(target, Qt::LeftButton, {}, target->rect().center());
        } else if (what == u"scrollclick") {
            // A click along the scroll bar, in thousandths of its width: its arrows, its trough, its
            // slider.
            const int x = std::clamp(argument.toInt() * scrollBar->width() / 1000, 1, scrollBar->width() - 2);
            QTest::mouseClick(scrollBar, Qt::LeftButton, {}, QPoint(x, scrollBar->height() / 2));
        } else if (what == u"type") {
            // Typing goes into a box; a blank typed on a focused button would press it, which the
            // script says with "key Space" instead.
            if (QWidget *target = keyTarget(); qobject_cast<TextBox *>(target))
                QTest::keyClicks(target, argument);
        } else if (what == u"key") {
            pressKey(keyTarget(), argument);
        } else if (what == u"clear") {
            QWidget *target = keyTarget();
            pressKey(target, QStringLiteral("Ctrl+A"));
            pressKey(target, QStringLiteral("Delete"));
        } else if (what == u"paste") {
            QGuiApplication::clipboard()->setText(argument);
            pressKey(keyTarget(), QStringLiteral("Ctrl+V"));
        } else if (what == u"tamper" || what == u"silent") {
            // For the sessions' own tests only: a box's text changed behind the window's back, as
            // a fault would leave it, so that the checks are seen to catch it. After "tamper" the
            // check of the Change runs is left out, so that the checks after it are seen too.
            const QStringList words = argument.split(u' ');
            const QSignalBlocker silence(control(words.at(0)));
            static_cast<TextBox *>(control(words.at(0)))->setText(words.value(1));
        } else if (what == u"emit") {
            // For the sessions' own tests only: a box's Change run with its text as it was.
            Q_EMIT static_cast<TextBox *>(control(argument))->Change();
        } else {
            return QStringLiteral("unknown action: ") + action;
        }
        return std::nullopt;
    }

    // Which push button the action pressed, if any: clicked while enabled, or Enter or Space on
    // it while it had the focus.
    static QString pressed(const QString &action, const Before &before)
    {
        const QString what = session::verb(action);
        const QString argument = session::argument(action);
        QString button;
        if (what == u"click")
            button = argument;
        else if (what == u"key" && (argument == u"Return" || argument == u"Enter" || argument == u"Space"))
            button = before.focus;
        for (int at = 0; at < 3; ++at) {
            if (button == QStringLiteral("Command%1").arg(at + 1))
                return before.enabled[at] ? button : QString();
        }
        return QString();
    }

    std::optional<QString> check(const QString &action, const Before &before);

    std::array<TextBox *, Boxes> boxes {};
    QScrollBar *scrollBar = nullptr;
    QObject probes;
    std::array<QString, Boxes> lastSeen;
    std::array<int, Boxes> changes {};
    QStringList unchangedChanges;

    enum Count {
        RatingsCalculated,
        FirstRatings,
        Averages,
        Cleared,
        News,
        EntersInText4,
        WithListOpen,
        Checks,
        Band10,
        Band15,
        Band30,
        Band45,
        EqualToAverage,
        Counts
    };
    std::array<int, Counts> counts {};

    // What the actions alone say the window holds.
    std::array<int, zul::frmMain::ListSlots> slots {};
    std::optional<double> exactMean;
    QString result;
};

#define EXPECT(condition, message)                                                                                     \
    do {                                                                                                               \
        if (!(condition))                                                                                              \
            return QString(message);                                                                                   \
    } while (false)

std::optional<QString> MainSession::check(const QString &action, const Before &before)
{
    const MainWindowInspector fields(*fixture.window);
    std::array<QString, Boxes> texts;
    for (int box = 0; box < Boxes; ++box)
        texts[box] = boxes[box]->text();
    const bool listOpen = boxes[T4]->isEnabled();
    const bool notenho = fixture.control<QAbstractButton>("Check1")->isChecked();

    // Change runs when a text changes, and only then; closing the list empties Text4 silently.
    if (!unchangedChanges.isEmpty())
        return unchangedChanges.first();
    for (int box = 0; box < Boxes && session::verb(action) != u"tamper"; ++box) {
        const bool silentClose = box == T4 && before.listOpen && !listOpen;
        EXPECT(texts[box] == before.texts[box] || changes[box] > 0 || silentClose,
            QLatin1String(BoxNames[box]) + QStringLiteral(" changed from \"") + before.texts[box]
                + QStringLiteral("\" to \"") + texts[box] + QStringLiteral("\" without running Change"));
    }

    // The record, from what the action did.
    const QString button = pressed(action, before);
    const bool novo = action == u"key Ctrl+N";
    if (novo || button == u"Command3")
        slots.fill(0);
    if (isEdit(action) && before.focus == u"Text4" && before.listOpen)
        slots[std::size_t(before.slot)] = roundToInt16(readNumber(texts[T4]));
    if (isEdit(action) && before.focus == u"Text6")
        result = texts[T6];
    if (novo) {
        exactMean.reset();
        result.clear();
    }
    if (texts[T5] != before.texts[T5])
        exactMean.reset();
    if (button == u"Command1") {
        double sum = 0;
        for (int slot = 1; slot <= before.lastSlot; ++slot)
            sum += slots[std::size_t(slot)];
        const double mean = sum / before.lastSlot;
        EXPECT(texts[T5] == shownWhole(std::floor(mean)),
            QStringLiteral("\"Calcular média\" showed \"") + texts[T5] + QStringLiteral("\" for the mean ")
                + QString::number(mean, 'g', 17));
        if (texts[T5] == before.texts[T5])
            exactMean = mean;
    }

    // The worksheet's values are those of its boxes.
    const double previous = readNumber(texts[T1]);
    const int games = roundToInt16(readNumber(texts[T2]));
    const double points = readNumber(texts[T3], true);
    const double average = exactMean.value_or(readNumber(texts[T5]));
    EXPECT(fields.ratingAnterior() == previous,
        QStringLiteral("ratingAnterior is %1 while Text1 reads %2").arg(fields.ratingAnterior()).arg(previous));
    EXPECT(fields.jogos() == games, QStringLiteral("jogos is %1 while Text2 reads %2").arg(fields.jogos()).arg(games));
    EXPECT(fields.pontos() == points,
        QStringLiteral("pontos is %1 while Text3 reads %2").arg(fields.pontos()).arg(points));
    EXPECT(fields.media() == average,
        QStringLiteral("media is %1 while it should be %2").arg(fields.media(), 0, 'g', 17).arg(average, 0, 'g', 17));

    // The four flags, and the command they enable.
    for (const zul::Flag flag : { fields.okRating(), fields.okJogos(), fields.okPontos(), fields.okMedia() })
        EXPECT(flag == zul::True || flag == zul::False, QStringLiteral("a flag holds %1").arg(flag));
    EXPECT(bool(fields.okRating()) == (notenho || previous > 0), QStringLiteral("okRating is wrong"));
    EXPECT(bool(fields.okJogos()) == (games > 0 && !(notenho && games < 16)), QStringLiteral("okJogos is wrong"));
    // While the list is open, the last of the games and points boxes to change set okPontos.
    if (games > 0)
        EXPECT(bool(fields.okPontos()) == (points <= games), QStringLiteral("okPontos is wrong"));
    EXPECT(bool(fields.okMedia()) == (average > 0), QStringLiteral("okMedia is wrong"));
    const bool ready = fields.okRating() && fields.okJogos() && fields.okPontos() && fields.okMedia();
    EXPECT(control("Command2")->isEnabled() == ready,
        QStringLiteral("\"Calcular rating\" is %1 with the flags %2")
            .arg(ready ? "disabled" : "enabled", ready ? "all true" : "not all true"));
    // Habilita shows the flags as the four ticks; every handler that changes a flag calls it.
    const bool habilitaRan = changes[T1] + changes[T2] + changes[T3] + changes[T5] > 0 || button == u"Command1"
        || notenho != before.notenho;
    if (habilitaRan) {
        const char *const ticks[] = { "Check2", "Check3", "Check4", "Check5" };
        const zul::Flag flags[] = { fields.okRating(), fields.okJogos(), fields.okPontos(), fields.okMedia() };
        for (int at = 0; at < 4; ++at)
            EXPECT(fixture.control<QAbstractButton>(ticks[at])->isChecked() == bool(flags[at]),
                QLatin1String(ticks[at]) + QStringLiteral(" does not show its flag"));
    }
    EXPECT(boxes[T1]->isEnabled() == !notenho, QStringLiteral("Text1 is enabled while \"Não tenho\" is ticked"));

    // The list is open exactly while the games count is positive, at a slot within it.
    EXPECT(listOpen == (games > 0),
        QStringLiteral("the list is %1 with %2 games").arg(listOpen ? "open" : "closed").arg(games));
    for (const char *name : { "HScroll1", "Command1", "Command3" })
        EXPECT(control(QLatin1String(name))->isEnabled() == listOpen,
            QLatin1String(name) + QStringLiteral(" is not %1 with the list").arg(listOpen ? "enabled" : "disabled"));
    const int slot = scrollBar->value();
    if (listOpen) {
        EXPECT(scrollBar->minimum() == 1 && scrollBar->maximum() == games && slot >= 1 && slot <= games,
            QStringLiteral("the scroll bar stands at %1 of %2..%3 with %4 games")
                .arg(slot)
                .arg(scrollBar->minimum())
                .arg(scrollBar->maximum())
                .arg(games));
        EXPECT(fixture.control<QLabel>("Label4")->text() == QStringLiteral("Rating do adversário %1:").arg(slot),
            QStringLiteral("Label4 reads \"") + fixture.control<QLabel>("Label4")->text()
                + QStringLiteral("\" at slot %1").arg(slot));
        EXPECT(fields.adv()[std::size_t(slot)] == roundToInt16(readNumber(texts[T4])),
            QStringLiteral("slot %1 holds %2 while Text4 shows \"").arg(slot).arg(fields.adv()[std::size_t(slot)])
                + texts[T4] + u'"');
    } else {
        EXPECT(texts[T4].isEmpty(),
            QStringLiteral("Text4 shows \"") + texts[T4] + QStringLiteral("\" with the list closed"));
    }
    // Every opening of the list for a new count stands at slot 1; a slot the list moved to shows
    // its rating, or nothing for 0.
    const auto shownSlot
        = [this](int at) { return slots[std::size_t(at)] == 0 ? QString() : shownWhole(slots[std::size_t(at)]); };
    if (listOpen && texts[T2] != before.texts[T2])
        EXPECT(slot == 1 && texts[T4] == shownSlot(1),
            QStringLiteral("the list opened at slot %1 showing \"").arg(slot) + texts[T4] + u'"');
    else if (listOpen && before.listOpen && slot != before.slot)
        EXPECT(texts[T4] == shownSlot(slot),
            QStringLiteral("slot %1 shows \"").arg(slot) + texts[T4]
                + QStringLiteral("\" for the rating %1").arg(slots[std::size_t(slot)]));

    // A box's length binds what the user types and pastes; what the worksheet shows there fits too.
    for (int box = T1; box <= T5; ++box)
        EXPECT(texts[box].size() <= boxes[box]->maxLength(),
            QLatin1String(BoxNames[box]) + QStringLiteral(" holds \"") + texts[box]
                + QStringLiteral("\", beyond its length"));

    // Every typed rating stays in its slot, whatever the count did meanwhile.
    EXPECT(fields.adv()[0] == 0, QStringLiteral("slot 0 was written"));
    for (int at = 1; at < zul::frmMain::ListSlots; ++at)
        EXPECT(fields.adv()[std::size_t(at)] == slots[std::size_t(at)],
            QStringLiteral("slot %1 holds %2, typed %3")
                .arg(at)
                .arg(fields.adv()[std::size_t(at)])
                .arg(slots[std::size_t(at)]));

    // Enter in Text4 moves to the next slot, or from the last one on to "Calcular média".
    if (action == u"key Return" && before.focus == u"Text4" && before.listOpen) {
        const QWidget *focus = QApplication::focusWidget();
        if (before.slot < before.lastSlot)
            EXPECT(
                slot == before.slot + 1 && focus == boxes[T4], QStringLiteral("Enter did not move to the next slot"));
        else
            EXPECT(slot == before.slot && focus == control("Command1"),
                QStringLiteral("Enter at the last slot did not move on to \"Calcular média\""));
    }
    if (button == u"Command1" && control("Command2")->isEnabled())
        EXPECT(QApplication::focusWidget() == control("Command2"),
            QStringLiteral("\"Calcular rating\" did not take the focus after \"Calcular média\""));

    // The result: replaced only by "Calcular rating", from the formula, and emptied by "Novo".
    if (button == u"Command2") {
        result = expectedRating(notenho, previous, games, points, average);
        ++counts[RatingsCalculated];
        counts[FirstRatings] += notenho ? 1 : 0;
        if (!notenho) {
            ++counts[previous > 2350 ? Band10 : previous > 2200 ? Band15 : previous > 1900 ? Band30 : Band45];
            counts[EqualToAverage] += previous == average ? 1 : 0;
        }
    }
    counts[Averages] += button == u"Command1" ? 1 : 0;
    counts[Cleared] += button == u"Command3" ? 1 : 0;
    counts[News] += novo ? 1 : 0;
    counts[EntersInText4] += action == u"key Return" && before.focus == u"Text4" && before.listOpen ? 1 : 0;
    counts[WithListOpen] += listOpen ? 1 : 0;
    ++counts[Checks];
    EXPECT(texts[T6] == result,
        QStringLiteral("Text6 shows \"") + texts[T6] + QStringLiteral("\" where \"") + result
            + QStringLiteral("\" was due"));

    if (novo) {
        for (int box = 0; box < Boxes; ++box)
            EXPECT(texts[box].isEmpty(), QLatin1String(BoxNames[box]) + QStringLiteral(" is not empty after \"Novo\""));
        EXPECT(!notenho && QApplication::focusWidget() == boxes[T1] && fixture.window->statusText() == Welcome,
            QStringLiteral("\"Novo\" left \"Não tenho\", the focus or the hint wrong"));
    }
    return std::nullopt;
}

QString typedCharacters(session::Dice &dice, int count)
{
    static const QString others = QStringLiteral(".,-+eE aZ");
    QString text;
    for (int at = 0; at < count; ++at) {
        if (dice.chance(0.7))
            text += QChar(u'0' + dice.below(10));
        else if (dice.chance(0.8))
            text += others.at(dice.below(int(others.size())));
        else
            text += QChar(u'a' + dice.below(26));
    }
    return text;
}

// What a player would type into a box: ratings, counts and points of a tournament, with the
// bands' edges and a rating equal to the average now and then.
QString MainSession::plausibleEntry(session::Dice &dice, const QString &box) const
{
    static const QList<int> edges { 1900, 1901, 2200, 2201, 2350, 2351 };
    if (box == u"Text2")
        return QString::number(dice.chance(0.5) ? dice.between(1, 15) : dice.between(16, 40));
    if (box == u"Text3") {
        const int games = std::max(1, fixture.window ? int(readNumber(boxes[T2]->text())) : 9);
        const double points = dice.between(0, 2 * games + 2) / 2.0;
        return QString::number(points);
    }
    if (box == u"Text5" && dice.chance(0.2))
        return boxes[T1]->text();
    if ((box == u"Text1" || box == u"Text5") && dice.chance(0.15))
        return QString::number(dice.pick(edges));
    return QString::number(dice.between(1000, 2800));
}

QString MainSession::next(session::Dice &dice) const
{
    const QWidget *focus = QApplication::focusWidget();
    const QString name = focus ? focus->objectName() : QString();
    const bool inBox = qobject_cast<const TextBox *>(focus) != nullptr;
    const bool onButton = qobject_cast<const QPushButton *>(focus) != nullptr;
    const bool onBar = focus == scrollBar;

    // A ready worksheet is calculated more often than a user would, as that is where the formula
    // is checked.
    const bool ready = fixture.control("Command2")->isEnabled();
    enum {
        Type,
        EditKey,
        ClickBox,
        Clear,
        Paste,
        Tick,
        ClickTick,
        ScrollClick,
        BarKey,
        Enter,
        ClickButton,
        Tab,
        Novo,
        Calculate
    };
    const QList<int> weights { inBox ? 40 : 2, inBox ? 12 : 2, 16, inBox ? 3 : 1, 1, 3, 1, 5, onBar ? 14 : 1,
        name == u"Text4" || onButton ? 14 : 2, 6, 3, 1, ready ? 10 : 0 };
    switch (dice.weighted(weights)) {
    case Type:
        if (inBox && dice.chance(0.25))
            return QStringLiteral("entry ") + plausibleEntry(dice, name);
        return QStringLiteral("type ") + typedCharacters(dice, dice.between(1, 3));
    case EditKey:
        return QStringLiteral("key ")
            + dice.pick(QStringList { "Backspace", "Backspace", "Delete", "Home", "End", "Left", "Right", "Space" });
    case ClickBox:
        return QStringLiteral("click ")
            + dice.pick(
                QStringList { "Text1", "Text2", "Text2", "Text3", "Text4", "Text4", "Text4", "Text5", "Text6" });
    case Clear:
        return QStringLiteral("clear");
    case Paste:
        if (dice.chance(0.5))
            return QStringLiteral("paste ") + typedCharacters(dice, dice.between(5, 300));
        return QStringLiteral("paste ") + QString::number(dice.between(0, 99999));
    case Tick:
        return QStringLiteral("click Check1");
    case ClickTick:
        return QStringLiteral("click Check") + QString::number(dice.between(2, 5));
    case ScrollClick:
        return QStringLiteral("scrollclick ") + QString::number(dice.between(0, 1000));
    case BarKey:
        return QStringLiteral("key ")
            + dice.pick(QStringList { "Left", "Right", "Right", "PageUp", "PageDown", "Home", "End" });
    case Enter:
        return QStringLiteral("key ") + dice.pick(QStringList { "Return", "Return", "Enter", "Space" });
    case ClickButton:
        return QStringLiteral("click Command") + QString::number(dice.between(1, 3));
    case Tab:
        return QStringLiteral("key ") + dice.pick(QStringList { "Tab", "Tab", "Backtab" });
    case Novo:
        return QStringLiteral("key Ctrl+N");
    default:
        return QStringLiteral("click Command2");
    }
}

// Plays a script on a fresh window; the first broken promise, with the action it followed.
std::optional<session::Failure> replay(const QStringList &script)
{
    MainSession played;
    for (qsizetype at = 0; at < script.size(); ++at) {
        if (std::optional<QString> broken = played.play(script.at(at)))
            return session::Failure { at, *broken };
    }
    return std::nullopt;
}

} // namespace

// The main window driven by seeded random user actions, every promise of the worksheet checked
// after each one.
class MainSessionTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void randomSessions_data();
    void randomSessions();
    void scripts_data();
    void scripts();
    void checks_catchWhatAFaultLeaves_data();
    void checks_catchWhatAFaultLeaves();
    void shrinking_findsTheShortestFailingScript();
};

void MainSessionTest::randomSessions_data()
{
    session::addSeedRows(DefaultSeeds);
}

void MainSessionTest::randomSessions()
{
    QFETCH(std::uint32_t, seed);
    const int actions = session::actionsPerSeed(DefaultActionsPerSeed);
    qInfo("seed %u, %d actions", seed, actions);
    session::Dice dice(seed);
    QStringList script;
    std::optional<session::Failure> failure;
    {
        MainSession played;
        for (int at = 0; at < actions && !failure; ++at) {
            script << played.next(dice);
            if (std::optional<QString> broken = played.play(script.last()))
                failure = session::Failure { at, *broken };
        }
        qInfo("%s", qPrintable(played.reached()));
    }
    if (failure)
        QFAIL(qPrintable(session::report(seed, script, *failure, replay)));
}

// Scripts that sessions once failed on, and the issue's own cases, played with every check.
void MainSessionTest::scripts_data()
{
    QTest::addColumn<QStringList>("script");
    // clang-format off
    QTest::newRow("a fourth digit in a full games box") << QStringList { "click Text2", "type 100", "click Text4", "type 1800", "key Return", "type 1900", "click Text2", "key Home", "type 5", "click Command1" };
    QTest::newRow("correcting the count keeps the ratings") << QStringList { "click Text2", "type 3", "click Text4", "type 1800", "key Return", "type 1900", "click Text2", "key Backspace", "type 31", "click Text4", "key Right", "click Command1" };
    QTest::newRow("the whole worksheet by keyboard") << QStringList { "click Text1", "type 2000", "key Tab", "key Tab", "type 9", "key Tab", "type 5", "key Tab", "type 2100", "key Return", "type 2100", "click Command1", "key Return" };
    QTest::newRow("a first rating") << QStringList { "click Check1", "click Text2", "type 20", "click Text3", "type 12", "click Text5", "type 1800", "click Command2" };
    QTest::newRow("a paste into a full box, then Novo") << QStringList { "click Text3", "type 12", "paste 123456789", "click Text2", "type 5", "click Text4", "paste 2000000", "key Ctrl+N" };
    QTest::newRow("the scroll bar at either end") << QStringList { "click Text2", "type 12", "click Text4", "type 1500", "scrollclick 990", "key End", "type 1600", "key Home", "scrollclick 500", "click Command3" };
    // clang-format on
}

void MainSessionTest::scripts()
{
    QFETCH(QStringList, script);
    if (const std::optional<session::Failure> failure = replay(script))
        QFAIL(qPrintable(session::described(script, *failure)));
}

void MainSessionTest::checks_catchWhatAFaultLeaves_data()
{
    QTest::addColumn<QStringList>("script");
    QTest::addColumn<QString>("caught");
    // clang-format off
    QTest::newRow("a Change without a change") << QStringList { "click Text3", "type 4", "emit Text3" } << "Text3 ran Change with its text unchanged (\"4\")";
    QTest::newRow("a change without Change") << QStringList { "click Text5", "type 4", "silent Text5 5" } << "Text5 changed from \"4\" to \"5\" without running Change";
    QTest::newRow("a stale games count") << QStringList { "click Text2", "type 5", "tamper Text2 7" } << "jogos is 5 while Text2 reads 7";
    QTest::newRow("a stale rating") << QStringList { "click Text1", "type 2000", "tamper Text1 1999" } << "ratingAnterior is 2000 while Text1 reads 1999";
    QTest::newRow("a slot that lost its rating") << QStringList { "click Text2", "type 2", "click Text4", "type 1800", "tamper Text4 1801" } << "slot 1 holds 1800 while Text4 shows \"1801\"";
    QTest::newRow("a result changed behind the worksheet") << QStringList { "click Text6", "type 1", "tamper Text6 2" } << "Text6 shows \"2\" where \"1\" was due";
    // clang-format on
}

// A check that cannot fail proves nothing: each of these leaves what a fault would leave.
void MainSessionTest::checks_catchWhatAFaultLeaves()
{
    QFETCH(QStringList, script);
    QFETCH(QString, caught);
    const std::optional<session::Failure> failure = replay(script);
    QVERIFY(failure);
    QCOMPARE(failure->at, script.size() - 1);
    QCOMPARE(failure->message, caught);
}

// A player that fails whenever "b" comes somewhere after "a": the shortest failing script is
// those two alone, however long the script it starts from.
void MainSessionTest::shrinking_findsTheShortestFailingScript()
{
    const session::Player play = [](const QStringList &script) -> std::optional<session::Failure> {
        bool seenA = false;
        for (qsizetype at = 0; at < script.size(); ++at) {
            seenA = seenA || script.at(at) == u"a";
            if (seenA && script.at(at) == u"b")
                return session::Failure { at, QStringLiteral("b after a") };
        }
        return std::nullopt;
    };
    QStringList script;
    for (int at = 0; at < 500; ++at)
        script << QStringLiteral("x%1").arg(at);
    script.insert(123, QStringLiteral("a"));
    script.insert(400, QStringLiteral("b"));
    script << QStringLiteral("b");
    QCOMPARE(session::shrink(script, play), (QStringList { "a", "b" }));
    QCOMPARE(session::shrink(QStringList { "x", "y" }, play), (QStringList { "x", "y" }));
}

QTEST_MAIN(MainSessionTest)
#include "tst_mainsession.moc"

#include "checkbox.h"
#include "enterpressesbutton.h"
#include "fittedlabel.h"
#include "pointerhints.h"
#include "scrollbar.h"
#include "textbox.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

using namespace zul;

// The behaviour of the controls that every window relies on: which code changes run a handler,
// nested and at once; what a maximum length binds; where pointer moves go.
class ControlsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void textChange_runsNestedOnlyWhenTheTextDiffers();
    void textChange_runsForAnEditOnlyWhenTheTextDiffers_data();
    void textChange_runsForAnEditOnlyWhenTheTextDiffers();
    void scrollBarChange_runsNestedOnlyWhenTheValueDiffers();
    void scrollBarKeys_goTheWayTheValuesGrow_data();
    void scrollBarKeys_goTheWayTheValuesGrow();
    void checkBoxClick_runsOnUserAndCodeChanges();
    void optionButtonClick_runsWhenSelected();
    void optionButton_enabledAgain_isATabStopAgain();

    void maxLength_bindsWhatIsTyped_data();
    void maxLength_bindsWhatIsTyped();
    void maxLength_bindsWhatIsPasted();
    void maxLength_leavesCodeSetTextWhole();
    void maxLength_holdsAfterATextSetWithSignalsBlocked();

    void keyPress_seesTheCodeAndPassesTheKeyOn();
    void keyPress_zeroSwallowsTheKey();

    void pointerMoves_goWhereTheWindowExpects();

    void fittedLabel_showsItsTextWholeInItsWidth();
    void fittedLabel_keepsOneFaceForTheTextsItWillShow();

    void enter_pressesTheFocusedButtonOnly_data();
    void enter_pressesTheFocusedButtonOnly();
    void enter_inADialog_pressesNoButtonThatQtChose();
    void enter_inADialog_keepsTheWindowsOwnDefault();
};

void ControlsTest::textChange_runsNestedOnlyWhenTheTextDiffers()
{
    TextBox box;
    QStringList seen;
    connect(&box, &TextBox::Change, &box, [&] { seen << box.text(); });

    box.setText(QStringLiteral("12"));
    // The handler has run before the setting statement returns.
    QCOMPARE(seen, QStringList { QStringLiteral("12") });
    box.setText(QStringLiteral("12"));
    QCOMPARE(seen.size(), 1);
    box.setText(QString());
    QCOMPARE(seen, (QStringList { QStringLiteral("12"), QString() }));
}

// Each row starts from a box holding "before" with the cursor at its end, then does the keys:
// text to type, or one of Home, Backspace, SelectAll, Paste:<text>.
void ControlsTest::textChange_runsForAnEditOnlyWhenTheTextDiffers_data()
{
    QTest::addColumn<int>("maxLength");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QString>("after");
    QTest::addColumn<int>("changes");

    // clang-format off
    QTest::newRow("a fourth digit into a full box") << 3 << "100" << QStringList { "5" } << "100" << 0;
    QTest::newRow("a letter into a full box")       << 4 << "1900" << QStringList { "x" } << "1900" << 0;
    QTest::newRow("Home, then a refused digit")     << 3 << "100" << QStringList { "Home", "7" } << "100" << 0;
    QTest::newRow("a paste into a full box")        << 4 << "1900" << QStringList { "Paste:12" } << "1900" << 0;
    QTest::newRow("a selection typed over alike")   << 4 << "5" << QStringList { "SelectAll", "5" } << "5" << 0;
    QTest::newRow("Backspace in an empty box")      << 4 << "" << QStringList { "Backspace" } << "" << 0;
    QTest::newRow("a key that fits")                << 4 << "190" << QStringList { "0" } << "1900" << 1;
    QTest::newRow("two keys, two changes")          << 4 << "19" << QStringList { "00" } << "1900" << 2;
    QTest::newRow("a refused key, then Backspace")  << 3 << "100" << QStringList { "5", "Backspace" } << "10" << 1;
    QTest::newRow("no limit takes every key")       << 0 << "1000" << QStringList { "5" } << "10005" << 1;
    // clang-format on
}

void ControlsTest::textChange_runsForAnEditOnlyWhenTheTextDiffers()
{
    QFETCH(int, maxLength);
    QFETCH(QString, before);
    QFETCH(QStringList, keys);
    QFETCH(QString, after);
    QFETCH(int, changes);

    TextBox box;
    box.setMaxLength(maxLength);
    box.setText(before);
    QStringList seen;
    connect(&box, &TextBox::Change, &box, [&] { seen << box.text(); });

    for (const QString &key : keys) {
        if (key == u"Home")
            QTest::keyClick(&box, Qt::Key_Home);
        else if (key == u"Backspace")
            QTest::keyClick(&box, Qt::Key_Backspace);
        else if (key == u"SelectAll")
            QTest::keyClick(&box, Qt::Key_A, Qt::ControlModifier);
        else if (key.startsWith(u"Paste:")) {
            QGuiApplication::clipboard()->setText(key.mid(6));
            box.paste();
        } else
            QTest::keyClicks(&box, key);
    }
    QCOMPARE(box.text(), after);
    QCOMPARE(seen.size(), changes);
    // Each Change saw a text that differs from the one before it.
    QString previous = before;
    for (const QString &text : std::as_const(seen)) {
        QVERIFY(text != previous);
        previous = text;
    }
}

void ControlsTest::scrollBarChange_runsNestedOnlyWhenTheValueDiffers()
{
    QScrollBar bar(Qt::Horizontal);
    bar.setRange(1, 9);
    QSignalSpy change(&bar, &QScrollBar::valueChanged);

    bar.setValue(1);
    QCOMPARE(change.count(), 0);
    bar.setValue(4);
    QCOMPARE(change.count(), 1);
    QCOMPARE(change.last().first().toInt(), 4);
}

void ControlsTest::scrollBarKeys_goTheWayTheValuesGrow_data()
{
    QTest::addColumn<Qt::Orientation>("orientation");
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("value");

    // From 10, steps of 1, pages of 5.
    // clang-format off
    QTest::newRow("horizontal, Left") << Qt::Horizontal << Qt::LeftToRight << int(Qt::Key_Left) << 9;
    QTest::newRow("horizontal, Right") << Qt::Horizontal << Qt::LeftToRight << int(Qt::Key_Right) << 11;
    QTest::newRow("horizontal, Up") << Qt::Horizontal << Qt::LeftToRight << int(Qt::Key_Up) << 9;
    QTest::newRow("horizontal, Down") << Qt::Horizontal << Qt::LeftToRight << int(Qt::Key_Down) << 11;
    QTest::newRow("horizontal, Page Up") << Qt::Horizontal << Qt::LeftToRight << int(Qt::Key_PageUp) << 5;
    QTest::newRow("horizontal, Page Down") << Qt::Horizontal << Qt::LeftToRight << int(Qt::Key_PageDown) << 15;
    QTest::newRow("horizontal, Home") << Qt::Horizontal << Qt::LeftToRight << int(Qt::Key_Home) << 1;
    QTest::newRow("horizontal, End") << Qt::Horizontal << Qt::LeftToRight << int(Qt::Key_End) << 20;
    QTest::newRow("right to left, Left") << Qt::Horizontal << Qt::RightToLeft << int(Qt::Key_Left) << 11;
    QTest::newRow("right to left, Right") << Qt::Horizontal << Qt::RightToLeft << int(Qt::Key_Right) << 9;
    QTest::newRow("vertical, Up") << Qt::Vertical << Qt::LeftToRight << int(Qt::Key_Up) << 9;
    QTest::newRow("vertical, Down") << Qt::Vertical << Qt::LeftToRight << int(Qt::Key_Down) << 11;
    // clang-format on
}

// The keys move the thumb the way the arrow at that end of the bar does.
void ControlsTest::scrollBarKeys_goTheWayTheValuesGrow()
{
    QFETCH(Qt::Orientation, orientation);
    QFETCH(Qt::LayoutDirection, direction);
    QFETCH(int, key);
    QFETCH(int, value);
    ScrollBar bar(orientation);
    bar.setLayoutDirection(direction);
    bar.setRange(1, 20);
    bar.setPageStep(5);
    bar.setValue(10);
    QTest::keyClick(&bar, Qt::Key(key));
    QCOMPARE(bar.value(), value);
}

void ControlsTest::checkBoxClick_runsOnUserAndCodeChanges()
{
    CheckBox box(QStringLiteral("Não tenho"));
    box.resize(120, 30);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QList<int> valuesSeen;
    connect(&box, &CheckBox::Click, &box, [&] { valuesSeen << box.value(); });

    QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(8, box.height() / 2));
    QCOMPARE(valuesSeen, QList<int> { 1 });
    box.setValue(0);
    QCOMPARE(valuesSeen, (QList<int> { 1, 0 }));
    box.setValue(0);
    QCOMPARE(valuesSeen.size(), 2);
}

void ControlsTest::optionButtonClick_runsWhenSelected()
{
    QWidget group;
    auto *on = new OptionButton(QString(), &group);
    auto *off = new OptionButton(QString(), &group);
    off->setValue(true);
    QSignalSpy onClick(on, &OptionButton::Click);
    QSignalSpy offClick(off, &OptionButton::Click);

    on->setValue(true);
    QCOMPARE(onClick.count(), 1);
    QCOMPARE(offClick.count(), 0);
    QVERIFY(!off->value());
    off->setValue(true);
    QCOMPARE(offClick.count(), 1);
}

// An on/off switch: one of its two buttons enabled at a time. Tab must always find the enabled
// one, though the focus last sat on the other.
void ControlsTest::optionButton_enabledAgain_isATabStopAgain()
{
    QWidget window;
    auto *before = new QPushButton(QStringLiteral("antes"), &window);
    auto *on = new OptionButton(QString(), &window);
    auto *off = new OptionButton(QString(), &window);
    auto *after = new QPushButton(QStringLiteral("depois"), &window);
    off->setValue(true);
    off->setEnabled(false);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));

    for (int round = 0; round < 2; ++round) {
        OptionButton *usable = round == 0 ? on : off;
        OptionButton *unusable = round == 0 ? off : on;
        before->setFocus();
        QTest::keyClick(before, Qt::Key_Tab);
        QCOMPARE(window.focusWidget(), usable);
        // The switch flips: the focused button goes out of use, the other comes into it.
        usable->setValue(true);
        usable->setEnabled(false);
        unusable->setEnabled(true);
        after->setFocus();
        QTest::keyClick(after, Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(window.focusWidget(), unusable);
    }
}

void ControlsTest::maxLength_bindsWhatIsTyped_data()
{
    QTest::addColumn<int>("maxLength");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");

    QTest::newRow("within") << 4 << QStringLiteral("2000") << QStringLiteral("2000");
    QTest::newRow("beyond") << 4 << QStringLiteral("20001") << QStringLiteral("2000");
    QTest::newRow("three") << 3 << QStringLiteral("1e10") << QStringLiteral("1e1");
    QTest::newRow("no limit") << 0 << QStringLiteral("123456") << QStringLiteral("123456");
}

void ControlsTest::maxLength_bindsWhatIsTyped()
{
    QFETCH(int, maxLength);
    QFETCH(QString, typed);
    QFETCH(QString, shown);

    TextBox box;
    box.setMaxLength(maxLength);
    QTest::keyClicks(&box, typed);
    QCOMPARE(box.text(), shown);
}

void ControlsTest::maxLength_bindsWhatIsPasted()
{
    TextBox box;
    box.setMaxLength(4);
    QTest::keyClicks(&box, QStringLiteral("19"));
    QTest::keyClick(&box, Qt::Key_Home);
    QGuiApplication::clipboard()->setText(QStringLiteral("345678"));
    box.paste();
    // The pasted text is cut to the room left, at the cursor.
    QCOMPARE(box.text(), QStringLiteral("3419"));
    QCOMPARE(box.cursorPosition(), 2);
}

void ControlsTest::maxLength_leavesCodeSetTextWhole()
{
    TextBox box;
    box.setMaxLength(4);
    box.setText(QStringLiteral("24377"));
    QCOMPARE(box.text(), QStringLiteral("24377"));

    // A box already past its limit takes no further characters, but still takes deletions.
    QTest::keyClick(&box, Qt::Key_End);
    QTest::keyClicks(&box, QStringLiteral("9"));
    QCOMPARE(box.text(), QStringLiteral("24377"));
    QTest::keyClick(&box, Qt::Key_Backspace);
    QCOMPARE(box.text(), QStringLiteral("2437"));
}

void ControlsTest::maxLength_holdsAfterATextSetWithSignalsBlocked()
{
    TextBox box;
    box.setMaxLength(4);
    box.blockSignals(true);
    box.setText(QStringLiteral("1234"));
    box.blockSignals(false);
    QTest::keyClick(&box, Qt::Key_Home);
    QTest::keyClicks(&box, QStringLiteral("5"));
    QCOMPARE(box.text(), QStringLiteral("1234"));
}

void ControlsTest::keyPress_seesTheCodeAndPassesTheKeyOn()
{
    TextBox box;
    QList<int> codes;
    box.setKeyPressHandler([&](int &keyAscii) { codes << keyAscii; });

    QTest::keyClicks(&box, QStringLiteral("7"));
    QTest::keyClick(&box, Qt::Key_Return);
    QCOMPARE(codes, (QList<int> { '7', 13 }));
    QCOMPARE(box.text(), QStringLiteral("7"));
}

void ControlsTest::keyPress_zeroSwallowsTheKey()
{
    TextBox box;
    box.setKeyPressHandler([](int &keyAscii) {
        if (keyAscii == 'x')
            keyAscii = 0;
    });
    QTest::keyClicks(&box, QStringLiteral("1x2"));
    QCOMPARE(box.text(), QStringLiteral("12"));
}

void ControlsTest::pointerMoves_goWhereTheWindowExpects()
{
    QWidget window;
    window.resize(300, 100);
    auto *enabledBox = new TextBox(&window);
    enabledBox->setGeometry(10, 10, 50, 20);
    auto *disabledButton = new QPushButton(QStringLiteral("Limpar"), &window);
    disabledButton->setGeometry(70, 10, 50, 20);
    disabledButton->setEnabled(false);
    auto *quietButton = new QPushButton(QStringLiteral("quiet"), &window);
    quietButton->setGeometry(130, 10, 50, 20);
    auto *label = new QLabel(QStringLiteral("Rating anterior:"), &window);
    label->setGeometry(190, 10, 100, 20);

    QStringList moves;
    PointerHints hints(&window, [&] { moves << QStringLiteral("surface"); });
    hints.watch(enabledBox, [&] { moves << QStringLiteral("box"); });
    hints.watch(disabledButton, [&] { moves << QStringLiteral("button"); });
    hints.watch(quietButton);

    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    const auto moveTo = [&](QPoint at) {
        moves.clear();
        QTest::mouseMove(&window, at);
        return moves;
    };
    QCOMPARE(moveTo(QPoint(20, 20)), QStringList { QStringLiteral("box") });
    QCOMPARE(moveTo(QPoint(25, 20)), QStringList { QStringLiteral("box") });
    QCOMPARE(moveTo(QPoint(80, 20)), QStringList { QStringLiteral("surface") });
    QCOMPARE(moveTo(QPoint(140, 20)), QStringList());
    QCOMPARE(moveTo(QPoint(200, 20)), QStringList());
    QCOMPARE(moveTo(QPoint(150, 70)), QStringList { QStringLiteral("surface") });

    disabledButton->setEnabled(true);
    QCOMPARE(moveTo(QPoint(85, 20)), QStringList { QStringLiteral("button") });
    enabledBox->setEnabled(false);
    QCOMPARE(moveTo(QPoint(20, 20)), QStringList { QStringLiteral("surface") });
}

namespace {
int textWidth(const QLabel &label)
{
    return QFontMetrics(label.font()).horizontalAdvance(label.text());
}
} // namespace

void ControlsTest::fittedLabel_showsItsTextWholeInItsWidth()
{
    QWidget window;
    QFont face = window.font();
    face.setPointSizeF(9);
    window.setFont(face);
    FittedLabel label(QStringLiteral("Bem-vindo."), &window);
    label.resize(330, 18);
    window.show(); // a hidden widget hears of its resizing only when shown
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(label.font().pointSizeF(), 9.0);

    label.setText(QStringLiteral("Digite a média dos ratings dos adversários, ou clique em 'Calcular média'."));
    QVERIFY(label.font().pointSizeF() < 9.0);
    QVERIFY(label.font().pointSizeF() >= FittedLabel::SmallestPointSize);
    QVERIFY(textWidth(label) <= label.width());
    // Made wider, it needs less shrinking; a short text takes the window's face back.
    const double narrow = label.font().pointSizeF();
    label.resize(420, 18);
    QVERIFY(label.font().pointSizeF() > narrow);
    QVERIFY(textWidth(label) <= label.width());
    label.setText(QStringLiteral("Calcula o seu novo rating."));
    QCOMPARE(label.font().pointSizeF(), 9.0);
    // A text that cannot fit even at the smallest face shows at that face.
    label.resize(20, 18);
    QCOMPARE(label.font().pointSizeF(), FittedLabel::SmallestPointSize);
}

void ControlsTest::fittedLabel_keepsOneFaceForTheTextsItWillShow()
{
    FittedLabel label(QStringLiteral("Rating do adversário 1:"));
    label.resize(QFontMetrics(label.font()).horizontalAdvance(QStringLiteral("Rating do adversário 1:")) + 2, 18);
    QStringList captions;
    for (int slot = 1; slot < 1000; ++slot)
        captions << QStringLiteral("Rating do adversário %1:").arg(slot);
    label.setWidestTexts(captions);
    const double face = label.font().pointSizeF();
    for (int slot : { 1, 47, 120, 999 }) {
        label.setText(captions.at(slot - 1));
        QCOMPARE(label.font().pointSizeF(), face);
        QVERIFY2(textWidth(label) <= label.width(), qPrintable(label.text()));
    }
}

// A window of two buttons and a box, as a plain window (no dialog) has them.
struct ButtonsWindow {
    QWidget window;
    QPushButton *first = new QPushButton(QStringLiteral("Calcular média"), &window);
    QPushButton *second = new QPushButton(QStringLiteral("Limpar"), &window);
    TextBox *box = new TextBox(&window);
    QStringList pressed;

    ButtonsWindow()
    {
        first->setGeometry(10, 10, 100, 25);
        second->setGeometry(10, 40, 100, 25);
        box->setGeometry(10, 70, 100, 25);
        QObject::connect(first, &QPushButton::clicked, &window, [this] { pressed << QStringLiteral("first"); });
        QObject::connect(second, &QPushButton::clicked, &window, [this] { pressed << QStringLiteral("second"); });
        EnterPressesButton::install(&window);
    }
};

void ControlsTest::enter_pressesTheFocusedButtonOnly_data()
{
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("autoRepeat");
    QTest::addColumn<QStringList>("pressed");

    // clang-format off
    QTest::newRow("Return on a button")        << "first" << int(Qt::Key_Return) << 0 << false << QStringList { "first" };
    QTest::newRow("keypad Enter on a button")  << "second" << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << false << QStringList { "second" };
    QTest::newRow("Space still presses")       << "first" << int(Qt::Key_Space) << 0 << false << QStringList { "first" };
    QTest::newRow("Return in the box")         << "box" << int(Qt::Key_Return) << 0 << false << QStringList {};
    QTest::newRow("a held Return repeats not") << "first" << int(Qt::Key_Return) << 0 << true << QStringList {};
    QTest::newRow("Ctrl+Return is no press")   << "first" << int(Qt::Key_Return) << int(Qt::ControlModifier) << false << QStringList {};
    // clang-format on
}

void ControlsTest::enter_pressesTheFocusedButtonOnly()
{
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(bool, autoRepeat);
    QFETCH(QStringList, pressed);

    ButtonsWindow buttons;
    buttons.window.show();
    QVERIFY(QTest::qWaitForWindowActive(&buttons.window));
    const QHash<QString, QWidget *> controls { { QStringLiteral("first"), buttons.first },
        { QStringLiteral("second"), buttons.second }, { QStringLiteral("box"), buttons.box } };
    QWidget *target = controls.value(focus);
    target->setFocus();
    if (autoRepeat) {
        // The first press of a held key was already handled; what follows are its repeats.
        QKeyEvent repeat(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers), QString(), true);
        QApplication::sendEvent(target, &repeat);
    } else {
        QTest::keyClick(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    }
    QCOMPARE(buttons.pressed, pressed);
}

void ControlsTest::enter_inADialog_pressesNoButtonThatQtChose()
{
    QDialog dialog;
    auto *box = new TextBox(&dialog);
    auto *player = new QPushButton(QStringLiteral("-"), &dialog);
    player->move(0, 40);
    int presses = 0;
    connect(player, &QPushButton::clicked, &dialog, [&] { ++presses; });
    EnterPressesButton::install(&dialog);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));

    QVERIFY(!player->isDefault());
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Return);
    QCOMPARE(presses, 0);
    QVERIFY(dialog.isVisible());
    // Focused, it takes Enter, and no longer holds the default when the focus moves on.
    player->setFocus();
    QTest::keyClick(player, Qt::Key_Return);
    QCOMPARE(presses, 1);
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Return);
    QCOMPARE(presses, 1);
}

void ControlsTest::enter_inADialog_keepsTheWindowsOwnDefault()
{
    QDialog dialog;
    auto *ok = new QPushButton(QStringLiteral("OK"), &dialog);
    auto *other = new QPushButton(QStringLiteral("&System Info..."), &dialog);
    other->move(0, 40);
    auto *box = new TextBox(&dialog);
    box->move(0, 80);
    ok->setDefault(true);
    QStringList pressed;
    connect(ok, &QPushButton::clicked, &dialog, [&] { pressed << QStringLiteral("ok"); });
    connect(other, &QPushButton::clicked, &dialog, [&] { pressed << QStringLiteral("other"); });
    EnterPressesButton::install(&dialog);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));

    box->setFocus();
    QTest::keyClick(box, Qt::Key_Return);
    other->setFocus();
    QTest::keyClick(other, Qt::Key_Return);
    QCOMPARE(pressed, (QStringList { QStringLiteral("ok"), QStringLiteral("other") }));
    QVERIFY(ok->isDefault());
}

QTEST_MAIN(ControlsTest)
#include "tst_controls.moc"

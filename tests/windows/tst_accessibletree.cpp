// What a screen reader reads: every window's accessible tree, walked as an assistive technology
// walks it, from the window down. A control that takes the focus must say what it is, by its
// name (its caption, or an accessible name where it has none) or by its description.

#include "allwindows.h"

#include <QAccessible>
#include <QStandardPaths>

namespace {

QString described(QAccessibleInterface *node)
{
    const QObject *object = node->object();
    const QString name = object && !object->objectName().isEmpty() ? object->objectName() : QStringLiteral("?");
    return QStringLiteral("%1 (%2)").arg(name).arg(int(node->role()), 0, 16);
}

// The focusable controls of the tree, each with its name and description.
void walk(QAccessibleInterface *node, QStringList &unnamed, QStringList &named, int depth = 0)
{
    if (!node || !node->isValid() || depth > 50)
        return;
    const QAccessible::State state = node->state();
    if (state.focusable && !state.invisible) {
        const QString name = node->text(QAccessible::Name).trimmed();
        const QString description = node->text(QAccessible::Description).trimmed();
        if (name.isEmpty() && description.isEmpty())
            unnamed << described(node);
        else
            named << described(node) + QStringLiteral(": ") + name + QStringLiteral(" / ") + description;
    }
    for (int child = 0; child < node->childCount(); ++child)
        walk(node->child(child), unnamed, named, depth + 1);
}

} // namespace

class AccessibleTreeTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void everyFocusableControlSaysWhatItIs_data();
    void everyFocusableControlSaysWhatItIs();
    void theOpponentSlotScrollBar();
    void theAboutIconTakesNoFocus();
};

void AccessibleTreeTest::everyFocusableControlSaysWhatItIs_data()
{
    QTest::addColumn<QString>("window");
    for (const QString &name : AllWindows::names())
        QTest::newRow(qPrintable(name)) << name;
}

void AccessibleTreeTest::everyFocusableControlSaysWhatItIs()
{
    QFETCH(QString, window);
    AllWindows windows;
    QWidget *shown = windows.window(window);
    // The main window's list opens for a games count; its slot controls are focusable then.
    if (window == QStringLiteral("main"))
        windows.main.typeInto("Text2", QStringLiteral("9"));
    QStringList unnamed;
    QStringList named;
    walk(QAccessible::queryAccessibleInterface(shown), unnamed, named);
    QVERIFY2(!named.isEmpty(), "the walk found no focusable control at all");
    QVERIFY2(unnamed.isEmpty(), qPrintable(QStringLiteral("no name or description: ") + unnamed.join(u", ")));
}

void AccessibleTreeTest::theOpponentSlotScrollBar()
{
    AllWindows windows;
    windows.main.typeInto("Text2", QStringLiteral("9"));
    QAccessibleInterface *bar = QAccessible::queryAccessibleInterface(windows.main.control("HScroll1"));
    QVERIFY(bar);
    QCOMPARE(bar->text(QAccessible::Name), QStringLiteral("Adversário"));
}

void AccessibleTreeTest::theAboutIconTakesNoFocus()
{
    AllWindows windows;
    QCOMPARE(childControl<QWidget>(windows.about.get(), "picIcon")->focusPolicy(), Qt::NoFocus);
}

QTEST_MAIN(AccessibleTreeTest)
#include "tst_accessibletree.moc"

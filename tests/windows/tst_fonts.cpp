// Every window under a desktop font of 16 points, set before the windows are made and changed
// while they are open: no caption, title or shown number is cut. The windows laid out to the
// pixel keep their design font; those with layouts grow with the font.

#include "allwindows.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStandardPaths>
#include <QStyle>
#include <QStyleOption>
#include <QTableView>
#include <optional>

namespace {

// How much of the widget's width and height its one-line text needs: its advance, and the height
// of its ink.
QSize neededForText(const QWidget *widget, const QString &text)
{
    const QFontMetrics metrics = widget->fontMetrics();
    QString shown = text;
    shown.remove(u'&');
    return QSize(metrics.horizontalAdvance(shown), metrics.tightBoundingRect(shown).height());
}

bool showsText(const QWidget *widget)
{
    return qobject_cast<const QLabel *>(widget) || qobject_cast<const QLineEdit *>(widget)
        || qobject_cast<const QAbstractButton *>(widget);
}

QStringList cutTexts(QWidget *window)
{
    QStringList cut;
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        if (widget->window() != window || !widget->isVisibleTo(window))
            continue;
        // A table's headings, each in its column.
        if (auto *table = qobject_cast<QTableView *>(widget)) {
            for (int column = 0; column < table->model()->columnCount(); ++column) {
                const QString heading = table->model()->headerData(column, Qt::Horizontal).toString();
                const int needed = table->horizontalHeader()->fontMetrics().horizontalAdvance(heading);
                if (table->horizontalHeader()->sectionSize(column) < needed)
                    cut << QStringLiteral("heading \"%1\" needs %2 in %3")
                               .arg(heading)
                               .arg(needed)
                               .arg(table->horizontalHeader()->sectionSize(column));
            }
            continue;
        }
        QString text;
        QSize room = widget->contentsRect().size();
        if (auto *label = qobject_cast<QLabel *>(widget)) {
            if (label->wordWrap() || label->text().isEmpty())
                continue;
            text = label->text();
        } else if (auto *box = qobject_cast<QLineEdit *>(widget)) {
            text = box->text();
            QStyleOptionFrame option;
            option.initFrom(box);
            room = box->style()->subElementRect(QStyle::SE_LineEditContents, &option, box).size()
                - QSize(4, 0); // the line edit's own side margins
        } else if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
            text = button->text();
            // A box or a round button stands beside the caption; a push button frames it.
            QStyleOptionButton option;
            option.initFrom(button);
            option.text = text;
            if (qobject_cast<QCheckBox *>(button))
                room = button->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, button).size();
            else if (qobject_cast<QRadioButton *>(button))
                room = button->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, button).size();
            else
                room = button->size() - QSize(6, 4);
        } else {
            continue;
        }
        if (text.isEmpty())
            continue;
        // Nor is a text covered by a control beside it (a pixel's overlap at a row's edge covers no
        // text), or by the window's edge.
        if (!widget->parentWidget()->rect().contains(widget->geometry()))
            cut << QStringLiteral("%1 \"%2\" runs off its window").arg(widget->objectName(), text);
        for (const QWidget *other : widget->parentWidget()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            if (other != widget && other->isVisibleTo(window) && showsText(other)
                && other->geometry().adjusted(0, 2, 0, -2).intersects(widget->geometry().adjusted(0, 2, 0, -2)))
                cut << QStringLiteral("%1 \"%2\" under %3").arg(widget->objectName(), text, other->objectName());
        }
        const QSize needed = neededForText(widget, text);
        if (needed.width() > room.width() || needed.height() > room.height())
            cut << QStringLiteral("%1 \"%2\" needs %3x%4 in %5x%6")
                       .arg(widget->objectName(), text)
                       .arg(needed.width())
                       .arg(needed.height())
                       .arg(room.width())
                       .arg(room.height());
    }
    return cut;
}

// Every window, with the worksheet begun, in the given face: set before the windows open or
// while they are open. The application's face is given back afterwards, whatever the test did.
class WindowsInAFace {
public:
    WindowsInAFace(const QFont &face, bool whileOpen)
    {
        if (!whileOpen)
            QApplication::setFont(face);
        m_windows.emplace();
        m_windows->main.typeInto("Text1", QStringLiteral("2000"));
        m_windows->main.typeInto("Text2", QStringLiteral("9"));
        if (whileOpen) {
            QApplication::setFont(face);
            // The font change reaches every widget, then their layouts, each by posted events.
            for (int round = 0; round < 3; ++round)
                QCoreApplication::processEvents();
        }
    }
    ~WindowsInAFace()
    {
        m_windows.reset();
        QApplication::setFont(m_before);
    }
    Q_DISABLE_COPY_MOVE(WindowsInAFace)

    AllWindows *operator->() { return &*m_windows; }

private:
    const QFont m_before = QApplication::font();
    std::optional<AllWindows> m_windows;
};

} // namespace

class FontsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void noTextIsCut_data();
    void noTextIsCut();
    void columnsShareOneFace_data();
    void columnsShareOneFace();
};

void FontsTest::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
}

void FontsTest::noTextIsCut_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<bool>("whileOpen");
    for (const bool whileOpen : { false, true }) {
        for (const QString &name : AllWindows::names())
            QTest::newRow(qPrintable(name + (whileOpen ? QStringLiteral(", changed while open") : QString())))
                << name << whileOpen;
    }
}

void FontsTest::noTextIsCut()
{
    QFETCH(QString, window);
    QFETCH(bool, whileOpen);
    QFont large = QApplication::font();
    large.setPointSize(16);
    WindowsInAFace windows(large, whileOpen);
    const QStringList cut = cutTexts(windows->window(window));
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u'\n')));
}

void FontsTest::columnsShareOneFace_data()
{
    QTest::addColumn<int>("points");
    QTest::addColumn<bool>("whileOpen");
    QTest::addColumn<QStringList>("column");
    const QStringList captions { QStringLiteral("Label1"), QStringLiteral("Label2"), QStringLiteral("Label3"),
        QStringLiteral("Label5"), QStringLiteral("Label7") };
    const QStringList buttons { QStringLiteral("Command1"), QStringLiteral("Command2") };
    // 0: the design face, where the column keeps the face it inherits.
    for (const int points : { 0, 12, 16 }) {
        for (const bool whileOpen : { false, true }) {
            const QString when = whileOpen ? QStringLiteral(", changed while open") : QString();
            const QString face = points > 0 ? QStringLiteral("%1 pt").arg(points) : QStringLiteral("design face");
            QTest::newRow(qPrintable(QStringLiteral("row captions, %1%2").arg(face, when)))
                << points << whileOpen << captions;
            QTest::newRow(qPrintable(QStringLiteral("buttons, %1%2").arg(face, when)))
                << points << whileOpen << buttons;
        }
    }
}

// The controls of one column of the main window read in one face, and none of them is cut.
void FontsTest::columnsShareOneFace()
{
    QFETCH(int, points);
    QFETCH(bool, whileOpen);
    QFETCH(QStringList, column);
    QFont large = QApplication::font();
    if (points > 0)
        large.setPointSize(points);
    WindowsInAFace windows(large, whileOpen);
    QWidget *main = windows->window(QStringLiteral("main"));
    QStringList faces;
    for (const QString &name : column) {
        const auto *control = main->findChild<QWidget *>(name);
        QVERIFY2(control, qPrintable(name));
        faces << QStringLiteral("%1 %2").arg(name).arg(control->font().pointSizeF());
    }
    const double first = main->findChild<QWidget *>(column.first())->font().pointSizeF();
    for (const QString &name : column)
        QVERIFY2(main->findChild<QWidget *>(name)->font().pointSizeF() == first, qPrintable(faces.join(u',')));
    if (points == 0)
        QCOMPARE(first, large.pointSizeF());
    QStringList cut;
    for (const QString &line : cutTexts(main)) {
        for (const QString &name : column) {
            if (line.startsWith(name + u' '))
                cut << line;
        }
    }
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u'\n')));
}

QTEST_MAIN(FontsTest)
#include "tst_fonts.moc"

// Every window under Fusion with a light and with a dark palette: each text that an enabled
// control shows keeps a contrast of 4.5:1 against what it is drawn on, the games table's marked
// cells included.

#include "allwindows.h"
#include "contrast.h"
#include "darkpalette.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QStandardPaths>
#include <QStyleFactory>
#include <QTableView>
#include <QTableWidget>

namespace {

bool showsText(const QWidget *widget)
{
    if (const auto *label = qobject_cast<const QLabel *>(widget))
        return !label->text().isEmpty();
    if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
        return !button->text().isEmpty();
    if (const auto *group = qobject_cast<const QGroupBox *>(widget))
        return !group->title().isEmpty();
    return qobject_cast<const QLineEdit *>(widget) != nullptr;
}

} // namespace

class ThemesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void everyTextReads_data();
    void everyTextReads();
    void markedCellsRead_data();
    void markedCellsRead();
    void markedPlayersRead_data() { markedCellsRead_data(); }
    void markedPlayersRead();
};

void ThemesTest::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
}

void ThemesTest::everyTextReads_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<bool>("dark");
    for (const bool dark : { false, true }) {
        for (const QString &name : AllWindows::names())
            QTest::newRow(qPrintable(name + (dark ? QStringLiteral(", dark") : QStringLiteral(", light"))))
                << name << dark;
    }
}

void ThemesTest::everyTextReads()
{
    QFETCH(QString, window);
    QFETCH(bool, dark);
    QApplication::setPalette(dark ? darkPalette() : QApplication::style()->standardPalette());
    AllWindows windows;
    QStringList faint;
    int texts = 0;
    for (QWidget *widget : windows.window(window)->findChildren<QWidget *>()) {
        if (widget->window() != windows.window(window) || !widget->isVisibleTo(widget->window()) || !widget->isEnabled()
            || !showsText(widget))
            continue;
        ++texts;
        const QPalette &palette = widget->palette();
        const double ratio
            = zul::contrastRatio(palette.color(widget->foregroundRole()), palette.color(widget->backgroundRole()));
        if (ratio < zul::ReadableContrast)
            faint << QStringLiteral("%1 %2:1").arg(widget->objectName()).arg(ratio, 0, 'f', 1);
    }
    QVERIFY(texts > 0);
    QVERIFY2(faint.isEmpty(), qPrintable(faint.join(u", ")));
}

void ThemesTest::markedCellsRead_data()
{
    QTest::addColumn<bool>("dark");
    QTest::newRow("light") << false;
    QTest::newRow("dark") << true;
}

void ThemesTest::markedCellsRead()
{
    QFETCH(bool, dark);
    QApplication::setPalette(dark ? darkPalette() : QApplication::style()->standardPalette());
    AllWindows windows;
    auto *games = childControl<QTableWidget>(windows.fide.get(), "grdGames");
    // A rating that does not read marks its cell; the empty results mark theirs.
    games->item(0, 0)->setText(QStringLiteral("abc"));
    int marked = 0;
    for (int row = 0; row < games->rowCount(); ++row) {
        for (int column = 0; column < 2; ++column) {
            const QVariant background = games->item(row, column)->data(Qt::BackgroundRole);
            if (!background.isValid())
                continue;
            ++marked;
            const double ratio
                = zul::contrastRatio(games->palette().color(QPalette::Text), background.value<QBrush>().color());
            QVERIFY2(ratio >= zul::ReadableContrast, qPrintable(QStringLiteral("%1:1").arg(ratio)));
        }
    }
    QVERIFY(marked >= 4);
}

// The tournament's players whose lines do not read are marked, and their texts read on the mark.
void ThemesTest::markedPlayersRead()
{
    QFETCH(bool, dark);
    QApplication::setPalette(dark ? darkPalette() : QApplication::style()->standardPalette());
    AllWindows windows;
    QVERIFY(windows.tournament->openFile(AllWindows::troubledTournamentFile()));
    auto *players = childControl<QTableView>(windows.tournament.get(), "grdPlayers");
    int marked = 0;
    for (int row = 0; row < players->model()->rowCount(); ++row) {
        const QVariant background = players->model()->index(row, 0).data(Qt::BackgroundRole);
        if (!background.isValid())
            continue;
        ++marked;
        const double ratio
            = zul::contrastRatio(players->palette().color(QPalette::Text), background.value<QBrush>().color());
        QVERIFY2(ratio >= zul::ReadableContrast, qPrintable(QStringLiteral("%1:1").arg(ratio)));
    }
    QVERIFY(marked >= 4);
}

QTEST_MAIN(ThemesTest)
#include "tst_themes.moc"

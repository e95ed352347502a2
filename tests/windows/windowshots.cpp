// Shows one window of the program on the real display, as its menu entry shows it but without a
// modal loop, on a worked case, for scripts/screenshots to take its picture under a theme, a
// font or a scale factor that the program itself does not choose. Not a test.
// Usage: windowshots main|about|fide|manual|shortcuts|clock|tournament|ratinglist [--dark] [--points N]

#include "allwindows.h"
#include "darkpalette.h"
#include "designfont.h"
#include "ownercentring.h"
#include "translations.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStyleFactory>
#include <QTableWidget>
#include <cstdio>

namespace {

// 2000, 9 games, 5 points against nine opponents: the README's case.
void workTheCase(AllWindows &windows)
{
    const auto box = [&windows](const char *name) { return windows.main.control<QLineEdit>(name); };
    box("Text1")->setText(QStringLiteral("2000"));
    box("Text2")->setText(QStringLiteral("9"));
    box("Text3")->setText(QStringLiteral("5"));
    auto *slot = windows.main.control<QScrollBar>("HScroll1");
    const int ratings[] = { 2050, 2150, 2100, 2000, 2200, 2100, 2080, 2120, 2100 };
    for (int at = 0; at < 9; ++at) {
        slot->setValue(at + 1);
        box("Text4")->setText(QString::number(ratings[at]));
    }
    windows.main.control<QPushButton>("Command1")->click();
    windows.main.control<QPushButton>("Command2")->click();
    windows.fide->Form_Load(2000, false, { 2050, 2150, 2100, 2000, 2200, 2100, 2080, 2120, 2100 });
    auto *games = childControl<QTableWidget>(windows.fide.get(), "grdGames");
    const char *results[] = { "1", "0.5", "0", "1", "0", "1", "0.5", "1", "x" };
    for (int row = 0; row < games->rowCount(); ++row)
        games->item(row, 1)->setText(QString::fromLatin1(results[row]));
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(zul::AppInfo::windowClass());
    zul::installTranslations(app);
    QApplication::setFont(zul::designFont());
    const QStringList arguments = QCoreApplication::arguments();
    const QString shown = arguments.value(1);
    if (!AllWindows::names().contains(shown)) {
        std::fprintf(
            stderr, "Usage: windowshots %s [--dark] [--points N]\n", qPrintable(AllWindows::names().join(u'|')));
        return 2;
    }
    if (arguments.contains(QStringLiteral("--dark"))) {
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        QApplication::setPalette(darkPalette());
    }
    // A desktop whose theme imposes its own face, as large as asked.
    if (const qsizetype at = arguments.indexOf(QStringLiteral("--points")); at > 0) {
        QFont font = QApplication::font();
        font.setPointSizeF(arguments.value(at + 1).toDouble());
        QApplication::setFont(font);
    }
    AllWindows windows;
    workTheCase(windows);
    for (QWidget *window : windows.windows()) {
        if (window != windows.window(shown))
            window->hide();
    }
    QWidget *window = windows.window(shown);
    if (window != windows.main.window.get()) {
        // As showModal places it: fitted to the screen, centred on the main window.
        zul::fitToOwnerScreen(window, windows.main.window.get());
        zul::centreOnOwner(window, windows.main.window.get());
    }
    window->show();
    window->raise();
    window->activateWindow();
    return app.exec();
}

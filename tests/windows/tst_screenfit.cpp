// Every window opened as its menu entry opens it, on a laptop-sized screen (1280 x 720 available
// pixels) and on 1280 x 1024 at a scale factor of 2 (ZUL_SCREEN_CONFIG and QT_SCALE_FACTOR set by
// CTest): each window stands wholly on the screen, and each of its buttons, boxes and ticks is
// within the window or within a part that scrolls to it.

#include "allwindows.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QLineEdit>
#include <QScreen>
#include <QStandardPaths>
#include <QTimer>
#include <functional>

namespace {

// Controls that the user must reach: each lies inside its window, or inside a scrolled part.
QStringList unreachable(QWidget *window)
{
    QStringList lost;
    for (QWidget *control : window->findChildren<QWidget *>()) {
        if (control->window() != window || !control->isVisibleTo(window))
            continue;
        if (!qobject_cast<QAbstractButton *>(control) && !qobject_cast<QLineEdit *>(control))
            continue;
        bool scrolled = false;
        for (QWidget *up = control->parentWidget(); up && up != window; up = up->parentWidget())
            scrolled = scrolled || qobject_cast<QAbstractScrollArea *>(up) != nullptr;
        if (scrolled)
            continue;
        const QRect place(control->mapTo(window, QPoint()), control->size());
        if (!window->rect().contains(place))
            lost << control->objectName();
    }
    return lost;
}

} // namespace

class ScreenFitTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void everyWindowFits_data();
    void everyWindowFits();
};

void ScreenFitTest::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    qInfo("available: %dx%d device-independent pixels", available.width(), available.height());
    QVERIFY(available.width() <= 1280 && available.height() <= 720);
}

void ScreenFitTest::everyWindowFits_data()
{
    QTest::addColumn<QString>("window");
    for (const QString &name : AllWindows::names())
        QTest::newRow(qPrintable(name)) << name;
}

void ScreenFitTest::everyWindowFits()
{
    QFETCH(QString, window);
    AllWindows windows;
    for (QWidget *other : windows.windows()) {
        if (other != windows.main.window.get())
            other->hide();
    }
    QWidget *shown = windows.window(window);
    const QRect available = shown->screen()->availableGeometry();
    QRect frame;
    QStringList lost;
    // Read while the window runs its modal loop, as the user sees it, then close it.
    QTimer::singleShot(0, shown, [&] {
        frame = shown->frameGeometry();
        lost = unreachable(shown);
        shown->close();
    });
    if (window == QStringLiteral("main")) {
        QCoreApplication::processEvents();
    } else if (window == QStringLiteral("about")) {
        windows.about->showModal();
    } else if (window == QStringLiteral("fide")) {
        windows.fide->showModal(2000, false, { 2050, 2150, 2100, 2000, 2200, 2100, 2080, 2120, 2100 });
    } else if (window == QStringLiteral("manual")) {
        windows.manual->showModal();
    } else if (window == QStringLiteral("shortcuts")) {
        windows.shortcuts->showModal();
    } else if (window == QStringLiteral("clock")) {
        windows.clock->showModal();
    } else if (window == QStringLiteral("tournament")) {
        windows.files.toOpen << AllWindows::tournamentFile();
        windows.tournament->showModal();
    } else {
        windows.ratingListWindow->showModal();
    }
    QVERIFY2(available.contains(frame),
        qPrintable(QStringLiteral("%1x%2 at %3,%4 on %5x%6")
                       .arg(frame.width())
                       .arg(frame.height())
                       .arg(frame.x())
                       .arg(frame.y())
                       .arg(available.width())
                       .arg(available.height())));
    QVERIFY2(lost.isEmpty(), qPrintable(QStringLiteral("out of reach: ") + lost.join(u", ")));
}

QTEST_MAIN(ScreenFitTest)
#include "tst_screenfit.moc"

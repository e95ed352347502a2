#include "ownercentring.h"

#include <QTest>

using namespace zul;

// Where a dialog's frame goes: centred on its owner's frame, and kept on the screen it fits on.
class OwnerCentringTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void centredFramePlace_data();
    void centredFramePlace();
    void fittedClientSize_data();
    void fittedClientSize();
};

void OwnerCentringTest::centredFramePlace_data()
{
    QTest::addColumn<QRect>("owner");
    QTest::addColumn<QSize>("frame");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QPoint>("expected");

    const QRect screen(0, 0, 1280, 1024);
    // The main window's and the clock's frames under openbox.
    const QRect main(400, 400, 385, 275);
    const QSize clock(572, 283);

    // clang-format off
    QTest::newRow("larger than its owner")   << main << clock << screen << QPoint(306, 396);
    QTest::newRow("smaller than its owner")  << main << QSize(185, 75) << screen << QPoint(500, 500);
    QTest::newRow("owner at the top-left")   << QRect(7, 7, 385, 275) << clock << screen << QPoint(0, 3);
    QTest::newRow("owner at the bottom-right") << QRect(1000, 900, 385, 275) << clock << screen << QPoint(708, 741);
    QTest::newRow("screen with a panel on top") << QRect(7, 7, 385, 275) << clock << QRect(0, 30, 1280, 994) << QPoint(0, 30);
    QTest::newRow("owner on a second screen") << QRect(1400, 400, 385, 275) << clock << QRect(1280, 0, 1920, 1080) << QPoint(1306, 396);
    QTest::newRow("too wide for the screen") << QRect(0, 400, 385, 275) << QSize(1400, 283) << screen << QPoint(-508, 396);
    QTest::newRow("no screen known")         << QRect(-300, -300, 385, 275) << clock << QRect() << QPoint(-394, -304);
    // clang-format on
}

void OwnerCentringTest::centredFramePlace()
{
    QFETCH(QRect, owner);
    QFETCH(QSize, frame);
    QFETCH(QRect, available);
    QFETCH(QPoint, expected);

    QCOMPARE(zul::centredFramePlace(owner, frame, available), expected);
}

// A resizable window shrinks so that its frame, not only its client area, fits the screen.
void OwnerCentringTest::fittedClientSize_data()
{
    QTest::addColumn<QSize>("wanted");
    QTest::addColumn<QMargins>("frame");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QSize>("expected");
    const QMargins openbox(1, 22, 1, 5);
    // clang-format off
    QTest::newRow("fits")                       << QSize(720, 640) << openbox << QRect(0, 0, 1280, 1024) << QSize(720, 640);
    QTest::newRow("too tall for a laptop")      << QSize(720, 722) << openbox << QRect(0, 0, 1280, 720)  << QSize(720, 693);
    QTest::newRow("too wide and tall at scale 2") << QSize(720, 722) << openbox << QRect(0, 0, 640, 512) << QSize(638, 485);
    QTest::newRow("a panel takes the top")      << QSize(720, 722) << openbox << QRect(0, 32, 1366, 736) << QSize(720, 709);
    QTest::newRow("no frame yet")               << QSize(720, 722) << QMargins() << QRect(0, 0, 1280, 720) << QSize(720, 720);
    QTest::newRow("no screen known")            << QSize(720, 722) << openbox << QRect()                 << QSize(720, 722);
    // clang-format on
}

void OwnerCentringTest::fittedClientSize()
{
    QFETCH(QSize, wanted);
    QFETCH(QMargins, frame);
    QFETCH(QRect, available);
    QFETCH(QSize, expected);
    QCOMPARE(zul::fittedClientSize(wanted, frame, available), expected);
}

QTEST_GUILESS_MAIN(OwnerCentringTest)
#include "tst_ownercentring.moc"

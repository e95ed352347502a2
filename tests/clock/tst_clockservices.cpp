#include "realclockservices.h"
#include "screensaverinhibitor.h"

#include <QDBusConnection>
#include <QDBusServer>
#include <QTest>

using namespace zul;

// Stands in for the desktop's org.freedesktop.ScreenSaver, over a peer-to-peer connection.
class FakeScreenSaverService : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.ScreenSaver")

public:
    QStringList calls;
    uint nextCookie = 41;

public Q_SLOTS:
    uint Inhibit(const QString &application, const QString &reason)
    {
        calls << QStringLiteral("Inhibit %1: %2").arg(application, reason);
        return ++nextCookie;
    }
    void UnInhibit(uint cookie) { calls << QStringLiteral("UnInhibit %1").arg(cookie); }
};

// The real services, where a test can reach them without waiting on real time: the screen-saver
// calls against a stand-in service and their silence without one. The steady clock's wake-ups
// are measured by the real-window benchmark instead.
class ClockServicesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void screenSaver_inhibitsAndReleasesWithItsCookie();
    void screenSaver_releasedBeforeTheReply_releasesOnArrival();
    void screenSaver_withoutASessionBus_carriesOnSilently();
    void realServices_useTheMessageBoxesTheyAreGiven();

private:
    struct Peer;
};

struct ClockServicesTest::Peer {
    QDBusServer server { QStringLiteral("unix:tmpdir=/tmp") };
    FakeScreenSaverService service;
    std::optional<QDBusConnection> client;

    Peer()
    {
        QObject::connect(&server, &QDBusServer::newConnection, &service, [this](const QDBusConnection &connection) {
            QDBusConnection(connection)
                .registerObject(
                    QStringLiteral("/org/freedesktop/ScreenSaver"), &service, QDBusConnection::ExportAllSlots);
        });
        client = QDBusConnection::connectToPeer(server.address(), QStringLiteral("screensaver-peer"));
    }
    ~Peer() { QDBusConnection::disconnectFromPeer(QStringLiteral("screensaver-peer")); }
};

void ClockServicesTest::screenSaver_inhibitsAndReleasesWithItsCookie()
{
    Peer peer;
    QVERIFY(peer.client->isConnected());
    DBusScreenSaverInhibitor inhibitor(*peer.client, nullptr);
    inhibitor.inhibit();
    inhibitor.inhibit(); // a repeat asks nothing more
    QTRY_COMPARE(peer.service.calls.size(), 1);
    QCOMPARE(
        peer.service.calls.first(), QStringLiteral("Inhibit Cálculo do Rating ZUL: Relógio de xadrez em andamento"));
    QTRY_VERIFY(inhibitor.isInhibiting()); // the reply has brought the cookie
    inhibitor.release();
    inhibitor.release();
    QTRY_COMPARE(peer.service.calls.size(), 2);
    QCOMPARE(peer.service.calls.at(1), QStringLiteral("UnInhibit 42"));
}

void ClockServicesTest::screenSaver_releasedBeforeTheReply_releasesOnArrival()
{
    Peer peer;
    DBusScreenSaverInhibitor inhibitor(*peer.client, nullptr);
    inhibitor.inhibit();
    inhibitor.release();
    QTRY_COMPARE(peer.service.calls.size(), 2);
    QCOMPARE(peer.service.calls.at(1), QStringLiteral("UnInhibit 42"));
    QVERIFY(!inhibitor.isInhibiting());
}

void ClockServicesTest::screenSaver_withoutASessionBus_carriesOnSilently()
{
    // The test runs with a session bus address that leads nowhere.
    DBusScreenSaverInhibitor inhibitor;
    inhibitor.inhibit();
    QVERIFY(!inhibitor.isInhibiting());
    inhibitor.release();
    inhibitor.inhibit();
}

void ClockServicesTest::realServices_useTheMessageBoxesTheyAreGiven()
{
    QtMessageBoxes boxes;
    RealClockServices withBoxes(boxes);
    QCOMPARE(&withBoxes.services().messageBoxes, static_cast<MessageBoxes *>(&boxes));
    RealClockServices ownBoxes;
    QVERIFY(&ownBoxes.services().messageBoxes != static_cast<MessageBoxes *>(&boxes));
}

QTEST_MAIN(ClockServicesTest)
#include "tst_clockservices.moc"

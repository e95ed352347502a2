#include "realclockservices.h"
#include "screensaverinhibitor.h"

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusServer>
#include <QTest>
#include <dlfcn.h>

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

// Answers every call as the bus does when no screen-saver service runs on it.
class AbsentScreenSaverService : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.ScreenSaver")

public:
    QStringList calls;

public Q_SLOTS:
    uint Inhibit(const QString &, const QString &)
    {
        calls << QStringLiteral("Inhibit");
        sendErrorReply(
            QDBusError::ServiceUnknown, QStringLiteral("The name org.freedesktop.ScreenSaver was not provided"));
        return 0;
    }
    void UnInhibit(uint) { calls << QStringLiteral("UnInhibit"); }
};

// The real services, where a test can reach them without waiting on real time: the screen-saver
// calls against a stand-in service and their silence without one. The steady clock's wake-ups
// are measured by the real-window benchmark instead.
namespace {

bool isLoaded(const char *library)
{
    void *handle = ::dlopen(library, RTLD_NOW | RTLD_NOLOAD);
    if (handle)
        ::dlclose(handle);
    return handle != nullptr;
}

} // namespace

class ClockServicesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void screenSaver_inhibitsAndReleasesWithItsCookie();
    void screenSaver_releasedBeforeTheReply_releasesOnArrival();
    void screenSaver_withoutASessionBus_carriesOnSilently();
    void screenSaver_withoutTheService_asksAgainAndReleasesNothing();
    void alertSound_withoutASoundServer_carriesOn();
    void realServices_useTheMessageBoxesTheyAreGiven();

private:
    template<typename Service = FakeScreenSaverService> struct Peer;
};

template<typename Service> struct ClockServicesTest::Peer {
    QDBusServer server { QStringLiteral("unix:tmpdir=/tmp") };
    Service service;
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
    Peer<> peer;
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
    Peer<> peer;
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

void ClockServicesTest::screenSaver_withoutTheService_asksAgainAndReleasesNothing()
{
    Peer<AbsentScreenSaverService> peer;
    DBusScreenSaverInhibitor inhibitor(*peer.client, nullptr);
    // Once the refusal has come back, the next running clock asks again.
    QTRY_VERIFY((inhibitor.inhibit(), peer.service.calls.size() >= 2));
    QVERIFY(!inhibitor.isInhibiting());
    inhibitor.release();
    // A round trip on the same connection: once it is back, anything sent before it has arrived.
    const QDBusPendingCall roundTrip = peer.client->asyncCall(
        QDBusMessage::createMethodCall(QString(), QStringLiteral("/org/freedesktop/ScreenSaver"),
            QStringLiteral("org.freedesktop.ScreenSaver"), QStringLiteral("Inhibit"))
        << QString() << QString());
    QTRY_VERIFY(roundTrip.isFinished());
    QVERIFY(!peer.service.calls.contains(QStringLiteral("UnInhibit")));
}

void ClockServicesTest::alertSound_withoutASoundServer_carriesOn()
{
    // The test runs with no sound server and no sound device to reach; the box that follows the
    // sound must not wait on it.
    CanberraAlertSound sound;
    // libcanberra comes with the first sound, not with the program's start.
    QVERIFY(!isLoaded("libcanberra.so.0"));
    sound.play();
    QVERIFY(isLoaded("libcanberra.so.0"));
    sound.play();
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

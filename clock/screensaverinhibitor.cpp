#include "screensaverinhibitor.h"

#include "appinfo.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

namespace zul {

namespace {

const QString Service = QStringLiteral("org.freedesktop.ScreenSaver");
const QString Path = QStringLiteral("/org/freedesktop/ScreenSaver");
const QString Interface = QStringLiteral("org.freedesktop.ScreenSaver");

} // namespace

DBusScreenSaverInhibitor::DBusScreenSaverInhibitor(QObject *parent)
    : QObject(parent)
{
}

DBusScreenSaverInhibitor::DBusScreenSaverInhibitor(const QDBusConnection &bus, QObject *parent)
    : QObject(parent)
    , m_bus(bus)
{
}

DBusScreenSaverInhibitor::~DBusScreenSaverInhibitor()
{
    release();
}

QDBusConnection DBusScreenSaverInhibitor::bus() const
{
    return m_bus ? *m_bus : QDBusConnection::sessionBus();
}

void DBusScreenSaverInhibitor::inhibit()
{
    m_wanted = true;
    if (m_holding || m_pending)
        return;
    QDBusConnection bus = this->bus();
    if (!bus.isConnected())
        return;
    QDBusMessage call = QDBusMessage::createMethodCall(Service, Path, Interface, QStringLiteral("Inhibit"));
    call << AppInfo::title() << QStringLiteral("Relógio de xadrez em andamento");
    m_pending = true;
    auto *watcher = new QDBusPendingCallWatcher(bus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher *finished) {
        finished->deleteLater();
        m_pending = false;
        const QDBusPendingReply<std::uint32_t> reply = *finished;
        if (reply.isError())
            return; // no such service: nothing to keep awake
        m_cookie = reply.value();
        m_holding = true;
        // The clock may have stopped while the call was on its way.
        if (!m_wanted)
            unInhibit();
    });
}

void DBusScreenSaverInhibitor::release()
{
    m_wanted = false;
    if (m_holding)
        unInhibit();
}

void DBusScreenSaverInhibitor::unInhibit()
{
    m_holding = false;
    QDBusMessage call = QDBusMessage::createMethodCall(Service, Path, Interface, QStringLiteral("UnInhibit"));
    call << m_cookie;
    bus().call(call, QDBus::NoBlock);
}

} // namespace zul

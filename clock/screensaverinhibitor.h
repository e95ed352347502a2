#pragma once

#include <QDBusConnection>
#include <QObject>
#include <cstdint>
#include <optional>

namespace zul {

// Keeps the screen awake while a clock runs. Both calls may be repeated: only a change counts.
class ScreenSaverInhibitor {
public:
    virtual ~ScreenSaverInhibitor() = default;
    virtual void inhibit() = 0;
    virtual void release() = 0;
};

// The freedesktop org.freedesktop.ScreenSaver Inhibit and UnInhibit calls on the session bus.
// The calls are asynchronous; without a session bus or without the service the clock carries on
// silently.
class DBusScreenSaverInhibitor : public QObject, public ScreenSaverInhibitor {
    Q_OBJECT

public:
    // The session bus, connected at the first request.
    explicit DBusScreenSaverInhibitor(QObject *parent = nullptr);
    // Another connection; for tests.
    DBusScreenSaverInhibitor(const QDBusConnection &bus, QObject *parent);
    ~DBusScreenSaverInhibitor() override;

    void inhibit() override;
    void release() override;

    // Whether the service holds a request of ours.
    bool isInhibiting() const { return m_holding; }

private:
    QDBusConnection bus() const;
    void unInhibit();

    std::optional<QDBusConnection> m_bus;

    bool m_wanted = false; // what the clock last asked for
    bool m_pending = false; // an Inhibit call awaits its reply
    bool m_holding = false; // the service holds our cookie
    std::uint32_t m_cookie = 0;
};

} // namespace zul

#pragma once

#include <QObject>
#include <cstdint>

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
    explicit DBusScreenSaverInhibitor(QObject *parent = nullptr);
    ~DBusScreenSaverInhibitor() override;

    void inhibit() override;
    void release() override;

private:
    void unInhibit();

    bool m_wanted = false; // what the clock last asked for
    bool m_pending = false; // an Inhibit call awaits its reply
    bool m_holding = false; // the service holds our cookie
    std::uint32_t m_cookie = 0;
};

} // namespace zul

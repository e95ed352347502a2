#pragma once

#include "iniedit.h"

#include <QByteArray>
#include <QMap>
#include <QString>
#include <chrono>
#include <memory>
#include <optional>

class QSettings;

namespace zul {

// The per-user store of texts under application, section and key.
class SettingsStore {
public:
    virtual ~SettingsStore() = default;

    // The stored text, or the default when there is no such entry; nothing when the store
    // itself cannot be read.
    virtual std::optional<QString> getSetting(
        const QString &application, const QString &section, const QString &key, const QString &defaultText)
        = 0;
    // Creates or replaces the entries in one write; false when the store cannot be written. What
    // could not be written is still read back for the rest of the run and goes with the next
    // save; an empty list writes only that.
    virtual bool saveSettings(const QString &application, const QString &section, const SettingsEntries &entries) = 0;
    bool saveSetting(const QString &application, const QString &section, const QString &key, const QString &text)
    {
        return saveSettings(application, section, { { key, text } });
    }
    // Why the last save failed, in words for the user.
    virtual QString problem() const = 0;
};

// One INI file per application in the user's configuration folder, in QSettings' format and
// place. Reading goes through QSettings, once per run; writing does not, because QSettings waits
// for its lock without end: a save takes the lock for at most lockWait, writes the file once
// through a new file put in its place, and changes only the lines of its own entries. A file that
// is a pipe, a device or a link to one is never opened. The folder is named by the environment's
// bytes, which need not be UTF-8.
class UserSettingsStore : public SettingsStore {
public:
    static constexpr std::chrono::milliseconds DefaultLockWait { 300 };

    // Tests give a folder of their own so that the user's settings are never touched.
    explicit UserSettingsStore(const QString &folder = QString(), std::chrono::milliseconds lockWait = DefaultLockWait);
    ~UserSettingsStore() override;

    std::optional<QString> getSetting(
        const QString &application, const QString &section, const QString &key, const QString &defaultText) override;
    bool saveSettings(const QString &application, const QString &section, const SettingsEntries &entries) override;
    QString problem() const override { return m_problem; }

    // Where the application's entries are kept, as Qt's file classes reach it.
    QString filePath(const QString &application) const;

private:
    struct Application;
    Application &application(const QString &name);
    // Nothing when the file is there but is no ordinary file.
    std::unique_ptr<QSettings> open(const QString &application) const;
    QString folderPath(bool create) const;
    // The file's name as the user knows it, for messages.
    QString shownPath(const QString &application) const;
    bool write(const QString &application, Application &entries);

    QString m_folder;
    QByteArray m_folderBytes; // the user's configuration folder, when no folder was given
    std::chrono::milliseconds m_lockWait;
    mutable int m_folderHandle = -1;
    QMap<QString, std::shared_ptr<Application>> m_applications;
    QString m_problem;
};

} // namespace zul

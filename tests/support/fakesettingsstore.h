#pragma once

#include "settingsstore.h"

#include <QMap>
#include <QStringList>

// An in-memory store that can also refuse to be read or written, as a broken settings file does.
class FakeSettingsStore : public zul::SettingsStore {
public:
    std::optional<QString> getSetting(
        const QString &application, const QString &section, const QString &key, const QString &defaultText) override
    {
        reads << key;
        if (unreadable)
            return std::nullopt;
        return entries.value(path(application, section, key), defaultText);
    }

    // One save is one write of the store, whatever number of entries it holds.
    bool saveSettings(const QString &application, const QString &section, const zul::SettingsEntries &saved) override
    {
        ++saves;
        for (const auto &[key, text] : saved)
            writes << key;
        if (unwritable)
            return false;
        for (const auto &[key, text] : saved)
            entries.insert(path(application, section, key), text);
        return true;
    }

    QString problem() const override { return unwritable ? QStringLiteral("o disco está cheio") : QString(); }

    static QString path(const QString &application, const QString &section, const QString &key)
    {
        return application + u'/' + section + u'/' + key;
    }

    QMap<QString, QString> entries;
    QStringList reads;
    QStringList writes;
    int saves = 0;
    bool unreadable = false;
    bool unwritable = false;
};

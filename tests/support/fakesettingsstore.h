#pragma once

#include "settingsstore.h"

#include <QMap>
#include <QStringList>

// An in-memory store that can also refuse to be read or written, as a broken settings file does.
class FakeSettingsStore : public zul::SettingsStore {
public:
    std::optional<QString> getSetting(const QString &application, const QString &section, const QString &key,
                                      const QString &defaultText) override
    {
        reads << key;
        if (unreadable)
            return std::nullopt;
        return entries.value(path(application, section, key), defaultText);
    }

    bool saveSetting(const QString &application, const QString &section, const QString &key,
                     const QString &text) override
    {
        writes << key;
        if (unwritable)
            return false;
        entries.insert(path(application, section, key), text);
        return true;
    }

    static QString path(const QString &application, const QString &section, const QString &key)
    {
        return application + u'/' + section + u'/' + key;
    }

    QMap<QString, QString> entries;
    QStringList reads;
    QStringList writes;
    bool unreadable = false;
    bool unwritable = false;
};

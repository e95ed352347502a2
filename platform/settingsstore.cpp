#include "settingsstore.h"

#include <QDir>
#include <QSettings>

namespace zul {

UserSettingsStore::UserSettingsStore(const QString &folder)
    : m_folder(folder)
{
}

std::unique_ptr<QSettings> UserSettingsStore::open(const QString &application) const
{
    if (m_folder.isEmpty())
        return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, application);
    return std::make_unique<QSettings>(
        QDir(m_folder).filePath(application + QStringLiteral(".conf")), QSettings::IniFormat);
}

std::optional<QString> UserSettingsStore::getSetting(
    const QString &application, const QString &section, const QString &key, const QString &defaultText)
{
    const auto settings = open(application);
    const QVariant value = settings->value(section + u'/' + key, defaultText);
    if (settings->status() != QSettings::NoError)
        return std::nullopt;
    return value.toString();
}

bool UserSettingsStore::saveSetting(
    const QString &application, const QString &section, const QString &key, const QString &text)
{
    const auto settings = open(application);
    if (settings->status() != QSettings::NoError || !settings->isWritable())
        return false;
    settings->setValue(section + u'/' + key, text);
    settings->sync();
    return settings->status() == QSettings::NoError;
}

} // namespace zul

#include "linuxregistry.h"

#include <QStandardPaths>
#include <algorithm>

namespace zul {

namespace {

// Registry names ignore case.
bool sameName(const QByteArray &a, const char *b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace

const QStringList &LinuxRegistry::toolNames()
{
    static const QStringList names { QStringLiteral("kinfocenter"), QStringLiteral("hardinfo"),
        QStringLiteral("gnome-system-monitor") };
    return names;
}

LinuxRegistry::LinuxRegistry(const QStringList &searchPaths)
    : m_searchPaths(searchPaths)
{
}

std::int32_t LinuxRegistry::openKey(
    RegistryRoot root, const QByteArray &keyPath, std::uint32_t, std::uint32_t, RegistryKey &key)
{
    if (root != HKEY_LOCAL_MACHINE || !sameName(keyPath, "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO"))
        return RegistryNotFound;
    key = m_nextKey++;
    m_openKeys.insert(key);
    return RegistrySuccess;
}

std::int32_t LinuxRegistry::queryValue(
    RegistryKey key, const QByteArray &valueName, std::uint32_t &type, std::span<char> buffer, std::uint32_t &size)
{
    if (!m_openKeys.contains(key))
        return RegistryInvalidKey;
    if (!sameName(valueName, "PATH"))
        return RegistryNotFound;
    const QString tool = findTool();
    if (tool.isEmpty())
        return RegistryNotFound;

    // A text value carries its terminating zero, which QByteArray keeps after its data.
    const QByteArray path = tool.toLocal8Bit();
    const auto needed = static_cast<std::uint32_t>(path.size() + 1);
    size = needed;
    if (needed > buffer.size())
        return RegistryMoreData;
    std::copy_n(path.constData(), needed, buffer.begin());
    type = REG_SZ;
    return RegistrySuccess;
}

std::int32_t LinuxRegistry::closeKey(RegistryKey key)
{
    return m_openKeys.remove(key) ? RegistrySuccess : RegistryInvalidKey;
}

QString LinuxRegistry::findTool() const
{
    for (const QString &name : toolNames()) {
        const QString path = QStandardPaths::findExecutable(name, m_searchPaths);
        if (!path.isEmpty())
            return path;
    }
    return QString();
}

} // namespace zul

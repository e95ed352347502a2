#pragma once

#include "registry.h"

#include <QSet>
#include <QStringList>

namespace zul {

// The registry as Linux can answer it: the one value the About window asks for first, the
// system-information tool's path, names the desktop's own tool when one is installed; every
// other key and value is not found.
class LinuxRegistry : public Registry {
public:
    // Looked for in this order; the first one found wins.
    static const QStringList &toolNames();

    // searchPaths empty: the folders of PATH. Tests give their own folders.
    explicit LinuxRegistry(const QStringList &searchPaths = {});

    std::int32_t openKey(RegistryRoot root, const QByteArray &keyPath, std::uint32_t options, std::uint32_t access,
        RegistryKey &key) override;
    std::int32_t queryValue(RegistryKey key, const QByteArray &valueName, std::uint32_t &type, std::span<char> buffer,
        std::uint32_t &size) override;
    std::int32_t closeKey(RegistryKey key) override;

private:
    QString findTool() const;

    QStringList m_searchPaths;
    QSet<RegistryKey> m_openKeys;
    RegistryKey m_nextKey = 1;
};

} // namespace zul

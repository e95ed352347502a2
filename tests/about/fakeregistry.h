#pragma once

#include "registry.h"

#include <QHash>
#include <QList>
#include <algorithm>

// Holds any key, value, type and data, and records how it was asked.
class FakeRegistry : public zul::Registry {
public:
    struct Value {
        std::uint32_t type = zul::REG_SZ;
        QByteArray data;
    };
    struct Open {
        zul::RegistryRoot root;
        QByteArray keyPath;
        std::uint32_t options;
        std::uint32_t access;
    };

    void addKey(const QByteArray &keyPath, zul::RegistryRoot root = zul::HKEY_LOCAL_MACHINE)
    {
        m_keys[{ root, keyPath }];
    }
    void setValue(const QByteArray &keyPath, const QByteArray &name, std::uint32_t type, const QByteArray &data,
        zul::RegistryRoot root = zul::HKEY_LOCAL_MACHINE)
    {
        m_keys[{ root, keyPath }][name] = { type, data };
    }

    // A text value as it is stored, with its terminating zero.
    static QByteArray text(const QByteArray &value) { return value + '\0'; }

    std::int32_t openKey(zul::RegistryRoot root, const QByteArray &keyPath, std::uint32_t options, std::uint32_t access,
        zul::RegistryKey &key) override
    {
        opens.append({ root, keyPath, options, access });
        // As a user without write rights on the machine's keys sees it.
        if (refuseWriteAccess && (access & zul::RegistryWriteAccess) != 0)
            return zul::RegistryAccessDenied;
        if (!m_keys.contains({ root, keyPath }))
            return zul::RegistryNotFound;
        key = m_nextKey++;
        m_open.insert(key, { root, keyPath });
        return zul::RegistrySuccess;
    }

    std::int32_t queryValue(zul::RegistryKey key, const QByteArray &valueName, std::uint32_t &type,
        std::span<char> buffer, std::uint32_t &size) override
    {
        queried.append(valueName);
        if (!m_open.contains(key))
            return zul::RegistryInvalidKey;
        const auto &values = m_keys[m_open.value(key)];
        if (!values.contains(valueName))
            return zul::RegistryNotFound;
        const Value &value = values.value(valueName);
        size = static_cast<std::uint32_t>(value.data.size());
        if (size > buffer.size())
            return zul::RegistryMoreData;
        std::copy_n(value.data.constData(), size, buffer.begin());
        type = value.type;
        return zul::RegistrySuccess;
    }

    std::int32_t closeKey(zul::RegistryKey key) override
    {
        return m_open.remove(key) ? zul::RegistrySuccess : zul::RegistryInvalidKey;
    }

    qsizetype keysLeftOpen() const { return m_open.size(); }

    bool refuseWriteAccess = false;
    QList<Open> opens;
    QList<QByteArray> queried;

private:
    using KeyName = std::pair<zul::RegistryRoot, QByteArray>;
    QHash<KeyName, QHash<QByteArray, Value>> m_keys;
    QHash<zul::RegistryKey, KeyName> m_open;
    zul::RegistryKey m_nextKey = 100;
};

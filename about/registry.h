#pragma once

#include <QByteArray>
#include <cstdint>
#include <span>

namespace zul {

// A registry root as the About window passes it. Only this layer reads the value, so it is the
// layer's own handle and no platform's.
using RegistryRoot = std::uint32_t;
constexpr RegistryRoot HKEY_LOCAL_MACHINE = 2;

// A key opened by Registry::openKey, valid until closeKey.
using RegistryKey = std::uint32_t;

// The value types that the About window tells apart; every other type is treated alike.
enum RegistryValueType : std::uint32_t {
    REG_SZ = 1, // text ending in a zero byte
    REG_DWORD = 4, // 32-bit number, least significant byte first
};

// Rights asked for when opening a key; a lookup needs only the read rights.
enum RegistryAccess : std::uint32_t {
    RegistryQueryValue = 0x0001,
    RegistrySetValue = 0x0002,
    RegistryCreateSubkey = 0x0004,
    RegistryEnumerateSubkeys = 0x0008,
    RegistryNotify = 0x0010,
    RegistryCreateLink = 0x0020,
    RegistryReadControl = 0x20000,
};
constexpr std::uint32_t RegistryReadAccess
    = RegistryReadControl | RegistryQueryValue | RegistryEnumerateSubkeys | RegistryNotify;
constexpr std::uint32_t RegistryWriteAccess = RegistrySetValue | RegistryCreateSubkey | RegistryCreateLink;

// Results of the operations: 0 is success, anything else a failure.
enum RegistryResult : std::int32_t {
    RegistrySuccess = 0,
    RegistryNotFound = 2,
    RegistryAccessDenied = 5,
    RegistryInvalidKey = 6,
    RegistryMoreData = 234, // the data does not fit the buffer
};

// A read-only view of a hierarchical store of typed values. Names are 8-bit texts in the
// system's encoding.
class Registry {
public:
    virtual ~Registry() = default;

    // On success key holds a handle that must be given back to closeKey.
    virtual std::int32_t openKey(
        RegistryRoot root, const QByteArray &keyPath, std::uint32_t options, std::uint32_t access, RegistryKey &key)
        = 0;

    // On success the value's data is at the start of buffer, type is filled and size is the
    // number of bytes of data. Data longer than the buffer gives RegistryMoreData and leaves the
    // buffer alone, with size the number of bytes needed.
    virtual std::int32_t queryValue(
        RegistryKey key, const QByteArray &valueName, std::uint32_t &type, std::span<char> buffer, std::uint32_t &size)
        = 0;

    virtual std::int32_t closeKey(RegistryKey key) = 0;
};

} // namespace zul

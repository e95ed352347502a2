#pragma once

#include <QString>
#include <cstdint>

namespace zul {

// What the program says of itself: the title that captions its message boxes and names its
// settings, and the version that the About window shows.
struct AppInfo {
    static QString title() { return QStringLiteral("Cálculo do Rating ZUL"); }
    static constexpr std::int16_t major = 2;
    static constexpr std::int16_t minor = 3;
    static constexpr std::int16_t revision = 3;
};

} // namespace zul

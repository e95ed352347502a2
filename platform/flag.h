#pragma once

#include <cstdint>

namespace zul {

// A flag holds true as -1 and false as 0, as the worksheet and the clock have always kept them.
using Flag = std::int16_t;
constexpr Flag True = -1;
constexpr Flag False = 0;

constexpr Flag toFlag(bool value)
{
    return value ? True : False;
}

} // namespace zul

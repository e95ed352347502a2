#include "splitkeyboard.h"

namespace zul {

namespace {

// Linux input codes of the main block, row by row, split between the 5 and the 6, the T and the
// Y, the G and the H, the B and the N. Escape and the modifiers stay commands.
constexpr int LeftKeys[] {
    41, 2, 3, 4, 5, 6, // `, 1 .. 5
    15, 16, 17, 18, 19, 20, // Tab, Q .. T
    58, 30, 31, 32, 33, 34, // Caps Lock, A .. G
    42, 86, 44, 45, 46, 47, 48, // left Shift, the ABNT2/ISO key beside it, Z .. B
};
constexpr int RightKeys[] {
    7, 8, 9, 10, 11, 12, 13, 14, // 6 .. 0, -, =, Backspace
    21, 22, 23, 24, 25, 26, 27, 28, // Y .. P, [, ], Enter
    35, 36, 37, 38, 39, 40, 43, // H .. L, ;, ', the key of \ (ABNT2: ])
    49, 50, 51, 52, 53, 89, 54, // N, M, comma, dot, slash, the ABNT2 key of /, right Shift
};
constexpr quint32 XKeyCodeOffset = 8;

template<size_t N> bool contains(const int (&codes)[N], int code)
{
    for (int c : codes) {
        if (c == code)
            return true;
    }
    return false;
}

} // namespace

std::optional<KeyboardHalf> keyboardHalf(quint32 nativeScanCode)
{
    if (nativeScanCode < XKeyCodeOffset)
        return std::nullopt;
    const int code = int(nativeScanCode - XKeyCodeOffset);
    if (contains(LeftKeys, code))
        return KeyboardHalf::Left;
    if (contains(RightKeys, code))
        return KeyboardHalf::Right;
    return std::nullopt;
}

} // namespace zul

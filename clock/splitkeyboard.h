#pragma once

// "Teclado dividido": which half of the keyboard a key lies in, by its physical position (the
// X11 and Wayland key code, the Linux input code plus 8), so that it is the same key on an ABNT2
// and on a US layout. The keys of the middle (the space bar) and beyond the main block belong to
// neither half.

#include <QtGlobal>
#include <optional>

namespace zul {

enum class KeyboardHalf { Left, Right };

std::optional<KeyboardHalf> keyboardHalf(quint32 nativeScanCode);

} // namespace zul

#pragma once

#include <QCoreApplication>
#include <span>

namespace zul {

// One key that one window answers, as the shortcuts window lists it: source texts, which
// ShortcutList::tr gives in the program's language.
struct KeyShortcut {
    const char *window;
    const char *keys;
    const char *action;
};

// Every key of every window, window by window.
class ShortcutList {
    Q_DECLARE_TR_FUNCTIONS(ShortcutList)

public:
    static std::span<const KeyShortcut> all();
};

} // namespace zul

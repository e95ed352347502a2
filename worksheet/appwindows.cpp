#include "appwindows.h"

namespace zul {

void AppWindows::showClock(QWidget *) { }

void AppWindows::showAbout(QWidget *) { }

} // namespace zul

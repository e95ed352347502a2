#include "designfont.h"

#include <QApplication>

namespace zul {

QFont designFont()
{
    QFont font = QApplication::font();
    font.setPointSize(DesignPointSize);
    return font;
}

} // namespace zul

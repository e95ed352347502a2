#include "scaledlayout.h"

#include <QWidget>
#include <algorithm>
#include <cmath>

namespace zul {

void ScaledLayout::record(QWidget *window)
{
    m_window = window;
    m_size = window->size();
    m_windowFont = window->font();
    m_controls.clear();
    const QList<QWidget *> children = window->findChildren<QWidget *>();
    for (QWidget *child : children) {
        if (child->isWindow())
            continue;
        Design design { child, child->geometry(), std::nullopt };
        if (child->testAttribute(Qt::WA_SetFont))
            design.font = child->font();
        m_controls.append(design);
    }
}

double ScaledLayout::factorFor(QSize size) const
{
    if (m_size.isEmpty())
        return 1.0;
    return std::max(1.0, std::min(double(size.width()) / m_size.width(), double(size.height()) / m_size.height()));
}

namespace {

QFont scaled(QFont font, double factor)
{
    font.setPointSizeF(font.pointSizeF() * factor);
    return font;
}

int scaled(int value, double factor)
{
    return int(std::lround(value * factor));
}

} // namespace

void ScaledLayout::apply(double factor)
{
    if (!m_window)
        return;
    m_window->setFont(factor == 1.0 ? m_windowFont : scaled(m_windowFont, factor));
    const QPoint margin((m_window->width() - scaled(m_size.width(), factor)) / 2,
        (m_window->height() - scaled(m_size.height(), factor)) / 2);
    for (const Design &design : std::as_const(m_controls)) {
        if (!design.widget)
            continue;
        if (factor == 1.0) {
            design.widget->setGeometry(design.geometry);
        } else {
            const QRect &g = design.geometry;
            QRect place(
                scaled(g.x(), factor), scaled(g.y(), factor), scaled(g.width(), factor), scaled(g.height(), factor));
            if (design.widget->parentWidget() == m_window)
                place.translate(margin);
            design.widget->setGeometry(place);
        }
        if (design.font)
            design.widget->setFont(factor == 1.0 ? *design.font : scaled(*design.font, factor));
    }
}

} // namespace zul

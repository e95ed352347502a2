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

const ScaledLayout::Design *ScaledLayout::designOf(const QWidget *widget) const
{
    for (const Design &design : m_controls) {
        if (design.widget == widget)
            return &design;
    }
    return nullptr;
}

double ScaledLayout::factorFor(QSize size, const QWidget *part) const
{
    const Design *design = part ? designOf(part) : nullptr;
    const QSize whole = design ? design->geometry.size() : m_size;
    if (whole.isEmpty())
        return 1.0;
    return std::max(1.0, std::min(double(size.width()) / whole.width(), double(size.height()) / whole.height()));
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

void ScaledLayout::apply(double factor, const QWidget *part)
{
    if (!m_window)
        return;
    m_window->setFont(factor == 1.0 ? m_windowFont : scaled(m_windowFont, factor));
    const Design *partDesign = part ? designOf(part) : nullptr;
    const QRect whole = partDesign ? partDesign->geometry : QRect(QPoint(0, 0), m_size);
    const QPoint margin = QPoint((m_window->width() - scaled(whole.width(), factor)) / 2,
                              (m_window->height() - scaled(whole.height(), factor)) / 2)
        - QPoint(scaled(whole.x(), factor), scaled(whole.y(), factor));
    for (const Design &design : std::as_const(m_controls)) {
        if (!design.widget || (part && design.widget != part && !part->isAncestorOf(design.widget)))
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

#include "lineshape.h"

#include "twips.h"

#include <QPainter>

namespace zul {

LineShape::LineShape(QWidget *parent, int x1, int y1, int x2, int y2)
    : QWidget(parent)
    , m_from(twipsPoint(x1, y1))
    , m_to(twipsPoint(x2, y2))
{
    // A line is decoration: the pointer and the focus pass through it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    place();
}

void LineShape::setPenStyle(Qt::PenStyle style)
{
    m_style = style;
    update();
}

void LineShape::setLineWidth(int pixels)
{
    m_width = pixels;
    place();
}

void LineShape::setColor(const QColor &color)
{
    m_color = color;
    update();
}

void LineShape::place()
{
    const QRect span = QRect(m_from, m_to).normalized().adjusted(0, 0, m_width, m_width);
    setGeometry(span);
    update();
}

void LineShape::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QPen pen(m_color, m_width, m_style, Qt::FlatCap);
    painter.setPen(pen);
    // The line runs between its points within the span they were given, stretched with the span
    // when the window grows its controls.
    const QRect span = QRect(m_from, m_to).normalized().adjusted(0, 0, m_width, m_width);
    const double sx = double(width()) / span.width();
    const double sy = double(height()) / span.height();
    const QPointF offset(m_width / 2, m_width / 2);
    auto at = [&](QPoint p) { return QPointF((p.x() - span.x()) * sx, (p.y() - span.y()) * sy) + offset; };
    painter.drawLine(at(m_from), at(m_to));
}

} // namespace zul

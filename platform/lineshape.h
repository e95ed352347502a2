#pragma once

#include <QColor>
#include <QWidget>

namespace zul {

// A drawn line between two points of its container, given in twips like every other control.
class LineShape : public QWidget {
    Q_OBJECT

public:
    LineShape(QWidget *parent, int x1, int y1, int x2, int y2);

    void setPenStyle(Qt::PenStyle style);
    void setLineWidth(int pixels);
    void setColor(const QColor &color);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void place();

    QPoint m_from;
    QPoint m_to;
    Qt::PenStyle m_style = Qt::SolidLine;
    int m_width = 1;
    QColor m_color = Qt::black;
};

} // namespace zul

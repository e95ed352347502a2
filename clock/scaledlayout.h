#pragma once

// A window laid out to the pixel, grown as a whole: every control keeps its design place and
// font scaled by one factor, centred in the window, so that the clock's digits grow with it. At
// the factor 1 every place and font is the design's again, exactly.

#include <QFont>
#include <QList>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <optional>

class QWidget;

namespace zul {

class ScaledLayout {
public:
    // Takes the window's controls as they stand now, as their design.
    void record(QWidget *window);
    // The factor for the window's size: the largest that fits the design in it, never below 1.
    double factorFor(QSize size) const;
    void apply(double factor);

private:
    struct Design {
        QPointer<QWidget> widget;
        QRect geometry;
        std::optional<QFont> font; // only where the control has a font of its own
    };

    QPointer<QWidget> m_window;
    QSize m_size;
    QFont m_windowFont;
    QList<Design> m_controls;
};

} // namespace zul

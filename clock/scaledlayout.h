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
    // The factor for the window's size: the largest that fits the design (or one part of it) in
    // it, never below 1.
    double factorFor(QSize size, const QWidget *part = nullptr) const;
    // Grows the whole window, or only one part of it (one of the window's own children), centred
    // in the window; the rest is left as it stands.
    void apply(double factor, const QWidget *part = nullptr);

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

    const Design *designOf(const QWidget *widget) const;
};

} // namespace zul

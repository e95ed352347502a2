#pragma once

#include <QScrollBar>

namespace zul {

// A scroll bar whose arrow keys go the way its values grow, as the arrows at its ends do. Qt
// inverts a scroll bar's keys so that Up and Down follow a vertical bar's growth downward, and
// the inversion turns Left and Right of a horizontal bar the wrong way round: here Left steps to
// the smaller value and Right to the larger (mirrored in a right-to-left layout).
class ScrollBar : public QScrollBar {
    Q_OBJECT

public:
    explicit ScrollBar(Qt::Orientation orientation, QWidget *parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent *event) override;
};

} // namespace zul

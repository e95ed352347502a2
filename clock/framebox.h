#pragma once

#include <QGroupBox>

namespace zul {

// A frame as the design draws one: its caption sits on its top line, so that the controls that
// the design placed below the caption stand inside the frame. (Qt's own styles draw the caption
// above the line, which would cut through the first row of controls.)
class FrameBox : public QGroupBox {
    Q_OBJECT

public:
    explicit FrameBox(const QString &caption, QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace zul

#pragma once

#include <QString>

class QWidget;

namespace zul {

// Modal message boxes with a single OK button. A box without a caption of its own carries the
// application title.
class MessageBoxes {
public:
    enum class Icon { None, Warning };

    virtual ~MessageBoxes() = default;

    // Returns once the user has closed the box.
    virtual void show(QWidget *owner, const QString &text, const QString &caption = QString(), Icon icon = Icon::None)
        = 0;
};

class QtMessageBoxes : public MessageBoxes {
public:
    void show(QWidget *owner, const QString &text, const QString &caption, Icon icon) override;
};

} // namespace zul

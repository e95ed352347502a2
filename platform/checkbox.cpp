#include "checkbox.h"

#include <QEvent>

namespace zul {

CheckBox::CheckBox(const QString &caption, QWidget *parent)
    : QCheckBox(caption, parent)
{
    connect(this, &QCheckBox::toggled, this, &CheckBox::Click);
}

OptionButton::OptionButton(const QString &caption, QWidget *parent)
    : QRadioButton(caption, parent)
{
    connect(this, &QRadioButton::toggled, this, [this](bool selected) {
        if (selected)
            Q_EMIT Click();
    });
}

void OptionButton::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::EnabledChange && isEnabled())
        setFocusPolicy(Qt::FocusPolicy(focusPolicy() | Qt::TabFocus));
    QRadioButton::changeEvent(event);
}

} // namespace zul

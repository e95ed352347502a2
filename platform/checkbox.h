#pragma once

#include <QCheckBox>
#include <QRadioButton>

namespace zul {

// A check box whose Click runs whenever its value changes, by the user or by code (Qt's clicked
// fires only for the user), and whose value reads 0 (clear) or 1 (ticked).
class CheckBox : public QCheckBox {
    Q_OBJECT

public:
    explicit CheckBox(const QString &caption = QString(), QWidget *parent = nullptr);

    int value() const { return isChecked() ? 1 : 0; }
    void setValue(int value) { setChecked(value != 0); }

Q_SIGNALS:
    void Click();
};

// An option button whose Click runs when it becomes the selected one of its group, by the user
// or by code. Qt keeps one Tab stop per group, the button that last had the focus, and takes it
// from the others; a button that becomes enabled takes its Tab stop back, so that a group whose
// focused button is then disabled (an on/off switch) is never out of the keyboard's reach.
class OptionButton : public QRadioButton {
    Q_OBJECT

public:
    explicit OptionButton(const QString &caption = QString(), QWidget *parent = nullptr);

    bool value() const { return isChecked(); }
    void setValue(bool value) { setChecked(value); }

Q_SIGNALS:
    void Click();

protected:
    void changeEvent(QEvent *event) override;
};

} // namespace zul

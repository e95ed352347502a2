#pragma once

#include <QLabel>
#include <QStringList>

namespace zul {

// A one-line label that shows its whole text in the width it was given: where the desktop's font
// makes the text wider than that, the label's font shrinks, a quarter point at a time and no
// smaller than 6 points, until it fits; a text that fits takes the inherited font back. Layouts
// here are fixed while fonts differ from desktop to desktop, and a cut caption or hint reads wrong.
class FittedLabel : public QLabel {
    Q_OBJECT

public:
    explicit FittedLabel(const QString &text = QString(), QWidget *parent = nullptr);

    // Hides QLabel::setText, so that every text is fitted as it is set.
    void setText(const QString &text);

    // Texts the label will show later. The font is chosen for the widest of them, so that it stays
    // the same from one of these texts to the next. Only the widest few are kept, one of each width.
    void setWidestTexts(const QStringList &texts);

    static constexpr double SmallestPointSize = 6.0;

    // The label takes the width that its layout gives it, however long its text.
    QSize minimumSizeHint() const override;

protected:
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void fit();
    int neededWidth(const QFont &font) const;

    QStringList m_widest;
    bool m_fitting = false;
};

} // namespace zul

#include "fittedlabel.h"

#include <QEvent>
#include <QFontMetrics>
#include <QMap>

namespace zul {

FittedLabel::FittedLabel(const QString &text, QWidget *parent)
    : QLabel(text, parent)
{
}

void FittedLabel::setText(const QString &text)
{
    QLabel::setText(text);
    fit();
}

void FittedLabel::setWidestTexts(const QStringList &texts)
{
    // Widths grow with the font's size nearly in proportion, so the texts widest now, within a
    // margin, stay the widest at any size; texts of one width stand for each other.
    setFont(QFont());
    const QFontMetrics metrics(font());
    QMap<int, QString> byWidth;
    for (const QString &text : texts)
        byWidth.insert(metrics.horizontalAdvance(text), text);
    m_widest.clear();
    if (!byWidth.isEmpty()) {
        const int widest = byWidth.lastKey();
        for (auto at = byWidth.lowerBound(widest - widest / 20); at != byWidth.end(); ++at)
            m_widest << at.value();
    }
    fit();
}

QSize FittedLabel::minimumSizeHint() const
{
    return QSize(0, QLabel::minimumSizeHint().height());
}

void FittedLabel::changeEvent(QEvent *event)
{
    QLabel::changeEvent(event);
    // The inherited font changed (the desktop's, say): fit again from it.
    if (event->type() == QEvent::FontChange && !m_fitting)
        fit();
}

void FittedLabel::resizeEvent(QResizeEvent *event)
{
    fit();
    QLabel::resizeEvent(event);
}

int FittedLabel::neededWidth(const QFont &font) const
{
    const QFontMetrics metrics(font);
    int needed = metrics.horizontalAdvance(text());
    for (const QString &widest : m_widest)
        needed = std::max(needed, metrics.horizontalAdvance(widest));
    return needed;
}

void FittedLabel::fit()
{
    if (m_fitting)
        return;
    m_fitting = true;
    // Start from the font the label inherits: an empty font sets nothing of its own.
    setFont(QFont());
    const int room = contentsRect().width() - 2 * margin();
    QFont font = this->font();
    bool shrunk = false;
    while (neededWidth(font) > room && font.pointSizeF() - 0.25 >= SmallestPointSize) {
        font.setPointSizeF(font.pointSizeF() - 0.25);
        shrunk = true;
    }
    if (shrunk)
        setFont(font);
    m_fitting = false;
}

} // namespace zul

#include "fittedcontrols.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOption>
#include <QWidget>
#include <algorithm>

namespace zul {

namespace {

// What a control needs beside its text: a line edit's frame and margins, a push button's frame,
// a check box's box.
QSize chrome(const QWidget *control)
{
    if (const auto *box = qobject_cast<const QLineEdit *>(control)) {
        QStyleOptionFrame option;
        option.initFrom(box);
        const QRect contents = box->style()->subElementRect(QStyle::SE_LineEditContents, &option, box);
        // The style's contents rectangle, less the two pixels a line edit keeps at each side.
        return box->size() - contents.size() + QSize(4, 0);
    }
    if (qobject_cast<const QPushButton *>(control))
        return QSize(12, 4);
    if (const auto *button = qobject_cast<const QAbstractButton *>(control)) {
        QStyleOptionButton option;
        option.initFrom(button);
        const QRect contents = button->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, button);
        return QSize(contents.left() + 2, 0);
    }
    return QSize(0, 0);
}

QString shownText(const QWidget *control)
{
    if (const auto *label = qobject_cast<const QLabel *>(control))
        return label->text();
    if (const auto *button = qobject_cast<const QAbstractButton *>(control))
        return button->text();
    return QString();
}

QSize textSize(const QFont &font, QString text)
{
    const QFontMetrics metrics(font);
    text.remove(u'&');
    return QSize(metrics.horizontalAdvance(text), metrics.height());
}

} // namespace

FittedControls::FittedControls(QWidget *window)
    : QObject(window)
    , m_window(window)
{
    window->installEventFilter(this);
}

void FittedControls::fitText(QWidget *control, const QString &widest, int maxWidth)
{
    QRect designed = control->geometry();
    if (maxWidth > 0)
        designed.setWidth(std::min(designed.width(), maxWidth));
    m_controls.push_back({ control, designed, Fitted::Way::Text, widest, maxWidth > 0 ? maxWidth : designed.width() });
    fit(m_controls.back());
}

void FittedControls::holdHeight(QWidget *bar, QWidget *content)
{
    m_controls.push_back({ bar, bar->geometry(), Fitted::Way::Hold, QString(), 0, content });
    fit(m_controls.back());
}

void FittedControls::shareFace(const std::vector<QWidget *> &column)
{
    const int shared = m_columns++;
    for (Fitted &fitted : m_controls) {
        if (fitted.way == Fitted::Way::Text && std::find(column.begin(), column.end(), fitted.control) != column.end())
            fitted.column = shared;
    }
    fitColumn(shared);
}

void FittedControls::fit()
{
    if (m_fitting)
        return;
    m_fitting = true;
    for (const Fitted &fitted : m_controls) {
        if (fitted.column < 0)
            fit(fitted);
    }
    for (int column = 0; column < m_columns; ++column)
        fitColumn(column);
    m_fitting = false;
    Q_EMIT refitted();
}

void FittedControls::fit(const Fitted &fitted)
{
    switch (fitted.way) {
    case Fitted::Way::Text:
        place(fitted, fittedFont(fitted));
        break;
    case Fitted::Way::Hold:
        fitted.control->setFixedHeight(std::max(fitted.designed.height(), fitted.content->sizeHint().height()));
        break;
    }
}

void FittedControls::fitColumn(int column)
{
    // The smallest of the faces each control would take alone is one that every one of them fits.
    std::vector<const Fitted *> members;
    QFont shared;
    for (const Fitted &fitted : m_controls) {
        if (fitted.column != column)
            continue;
        const QFont font = fittedFont(fitted);
        if (members.empty() || font.pointSizeF() < shared.pointSizeF())
            shared = font;
        members.push_back(&fitted);
    }
    for (const Fitted *fitted : members)
        place(*fitted, shared);
}

// The face the control inherits, shrunk until its widest text fits its room.
QFont FittedControls::fittedFont(const Fitted &fitted) const
{
    QWidget *control = fitted.control;
    const QString widest = fitted.widest.isEmpty() ? shownText(control) : fitted.widest;
    const int around = chrome(control).width();
    // Start from the face the control inherits: an empty font sets nothing of its own.
    control->setFont(QFont());
    QFont font = control->font();
    while (textSize(font, widest).width() + around > fitted.maxWidth && font.pointSizeF() - 0.25 >= SmallestPointSize)
        font.setPointSizeF(font.pointSizeF() - 0.25);
    return font;
}

// The control in the given face, grown about its centre line as tall as its text and as wide as
// its text up to its room.
void FittedControls::place(const Fitted &fitted, const QFont &font) const
{
    QWidget *control = fitted.control;
    control->setFont(QFont());
    if (font.pointSizeF() != control->font().pointSizeF())
        control->setFont(font);
    const QString widest = fitted.widest.isEmpty() ? shownText(control) : fitted.widest;
    const QSize needed = textSize(font, widest) + chrome(control);
    QRect place = fitted.designed;
    place.setWidth(std::clamp(needed.width(), fitted.designed.width(), fitted.maxWidth));
    if (needed.height() > place.height()) {
        place.setHeight(needed.height());
        place.moveTop(fitted.designed.center().y() - needed.height() / 2);
    }
    control->setGeometry(place);
}

bool FittedControls::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window && event->type() == QEvent::FontChange)
        fit();
    return QObject::eventFilter(watched, event);
}

} // namespace zul

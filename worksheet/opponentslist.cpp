// The opponents' list: one slot per game, shown one at a time in Text4 and averaged into Text5.

#include "conversions.h"
#include "fittedlabel.h"
#include "frmmain.h"
#include "ratingformulas.h"
#include "textbox.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <span>

namespace zul {

namespace {

// A rating as the list shows it. A negative one keeps its minus sign, so that showing a slot
// and reading it back never turns -1500 into 1500.
QString ratingText(double whole)
{
    return whole < 0 ? numberText(whole) : displayDigits(whole);
}

} // namespace

// Every slot, not only those up to the count: slots beyond it keep their ratings for a count that
// grows again, and "Limpar" and "Novo" must not let those come back.
void frmMain::Command3_Click()
{
    for (i = 1; i < ListSlots; ++i)
        adv[std::size_t(i)] = 0;
    Text4->setText(QString());
}

QString frmMain::slotCaption(int slot)
{
    return tr("Rating do adversário") + numberText(slot) + u':';
}

void frmMain::HScroll1_Change()
{
    const int slot = HScroll1->value();
    Label4->setText(slotCaption(slot));
    if (adv[std::size_t(slot)] == 0)
        Text4->setText(QString());
    else
        Text4->setText(ratingText(adv[std::size_t(slot)]));
}

void frmMain::Text4_Change()
{
    const QString text = Text4->text();
    const int index = HScroll1->value();
    adv[std::size_t(index)] = roundToShort(leadingNumber(text));
}

void frmMain::Text4_KeyPress(int &keyAscii)
{
    if (keyAscii != 13)
        return;
    if (HScroll1->value() < HScroll1->maximum())
        HScroll1->setValue(HScroll1->value() + 1);
    else
        Command1->setFocus();
}

void frmMain::Command1_Click()
{
    const int n = HScroll1->maximum();
    media = opponentsMean(std::span<const std::int16_t>(adv).subspan(1, std::size_t(n)));
    // When the text is already shown, no Change runs and the exact mean stays in use.
    Text5->setText(ratingText(floorOf(media)));
    okMedia = toFlag(media > 0);
    Habilita();
    if (Command2->isEnabled())
        Command2->setFocus();
}

} // namespace zul

// The worksheet's own handlers: readiness flags, Habilita and the rating calculation.

#include "checkbox.h"
#include "conversions.h"
#include "frmmain.h"
#include "ratingformulas.h"
#include "textbox.h"

#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>

namespace zul {

void frmMain::Habilita()
{
    Command2->setEnabled(okRating && okJogos && okPontos && okMedia);
    Check2->setValue(okRating ? 1 : 0);
    Check3->setValue(okJogos ? 1 : 0);
    Check4->setValue(okPontos ? 1 : 0);
    Check5->setValue(okMedia ? 1 : 0);
}

void frmMain::Text1_Change()
{
    ratingAnterior = leadingNumber(Text1->text());
    okRating = toFlag(ratingAnterior > 0);
    Habilita();
}

void frmMain::Text2_Change()
{
    jogos = roundToShort(leadingNumber(Text2->text()));
    if (jogos > 0) {
        // Open the list for this many games at slot 1. The slots keep what was typed into them:
        // correcting the count (30, 3, 31) must not throw the ratings away.
        HScroll1->setEnabled(true);
        HScroll1->setMaximum(jogos);
        HScroll1->setMinimum(1);
        HScroll1->setValue(1);
        Text4->setEnabled(true);
        // When the value stood at 1 already, no Change ran: show slot 1 all the same.
        HScroll1_Change();
        Command1->setEnabled(true);
        Command3->setEnabled(true);
        okJogos = toFlag(!(Check1->value() == 1 && jogos < 16));
        okPontos = toFlag(double(jogos) >= pontos);
    } else {
        HScroll1->setEnabled(false);
        {
            // The box empties without storing 0: the slot's rating comes back when the list
            // opens again.
            const QSignalBlocker keepTheSlot(Text4);
            Text4->setText(QString());
        }
        Text4->setEnabled(false);
        Command1->setEnabled(false);
        Command3->setEnabled(false);
        okJogos = False;
    }
    Habilita();
}

void frmMain::Text3_Change()
{
    // Half points are typed "4,5" as often as "4.5".
    pontos = leadingNumberOrComma(Text3->text());
    okPontos = toFlag(!(pontos > jogos));
    Habilita();
}

void frmMain::Text5_Change()
{
    media = leadingNumber(Text5->text());
    okMedia = toFlag(media > 0);
    Habilita();
}

void frmMain::Check1_Click()
{
    if (Check1->value() == 1) {
        Text1->setEnabled(false);
        okRating = True;
        okJogos = toFlag(jogos > 15);
    } else {
        Text1->setEnabled(true);
        ratingAnterior = leadingNumber(Text1->text());
        okRating = toFlag(ratingAnterior > 0);
        if (jogos > 0)
            okJogos = True;
    }
    Habilita();
}

void frmMain::Command2_Click()
{
    if (Check1->value() == 1) {
        novoRating = firstRating(jogos, pontos, media);
    } else {
        k = bandCoefficient(ratingAnterior);
        esperado = expectedScore(ratingAnterior, media);
        novoRating = newRating(ratingAnterior, jogos, pontos, k, esperado);
    }
    if (novoRating < 0)
        novoRating = 0;
    Text6->setText(displayDigits(floorOf(novoRating)));
}

void frmMain::mnuFileNew_Click()
{
    okRating = False;
    okJogos = False;
    okPontos = False;
    okMedia = False;
    Text1->setText(QString());
    Text2->setText(QString());
    Text3->setText(QString());
    Text4->setText(QString());
    Text5->setText(QString());
    Text6->setText(QString());
    Check1->setValue(0);
    Command3_Click();
    Text1->setFocus();
    showHint(tr("Bem-vindo ao Rating ZUL."));
}

} // namespace zul

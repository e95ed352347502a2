#include "tiebreakparts.h"

#include "numberlocale.h"

#include <algorithm>

namespace zul::tournament::tiebreak {

QString points(double value)
{
    return TieBreaks::valueText({ true, value }, decimalSeparator());
}

QString roundKindText(const RoundFacts &fact)
{
    switch (fact.kind) {
    case RoundKind::PairingBye:
        return Texts::tr("bye do emparceiramento");
    case RoundKind::ForfeitWin:
        return Texts::tr("vitória por W.O.");
    case RoundKind::ForfeitLoss:
        return Texts::tr("derrota por W.O.");
    case RoundKind::FullPointBye:
        return Texts::tr("bye de um ponto");
    case RoundKind::RequestedBye:
        return Texts::tr("bye de meio ponto pedido");
    case RoundKind::Absent:
        return Texts::tr("ausência (bye de zero ponto)");
    case RoundKind::FreeRound:
        return Texts::tr("folga do todos contra todos, sem ponto");
    case RoundKind::NotYetPlayed:
        return Texts::tr("ainda não jogada");
    case RoundKind::Unlinked:
        return Texts::tr("partida que as duas linhas não confirmam");
    case RoundKind::Played:
        break;
    }
    return Texts::tr("partida jogada");
}

QString resultWord(const RoundFacts &fact)
{
    return fact.halves == 2 ? Texts::tr("venceu")
        : fact.halves == 1  ? Texts::tr("empatou com")
                            : Texts::tr("perdeu para");
}

double cutSum(std::vector<Part> &parts, const TieBreakChoice &choice)
{
    if (choice.modifier != Modifier::None && choice.count > 0) {
        std::vector<Part *> order;
        for (Part &part : parts)
            order.push_back(&part);
        std::stable_sort(order.begin(), order.end(), [](const Part *a, const Part *b) {
            if (a->voluntary != b->voluntary)
                return a->voluntary;
            return a->key < b->key;
        });
        int low = 0;
        for (Part *part : order) {
            if (low == choice.count)
                break;
            part->cut = part->voluntary ? Part::Cut::Voluntary : Part::Cut::Lowest;
            ++low;
        }
        if (choice.modifier == Modifier::Median) {
            std::stable_sort(order.begin(), order.end(), [](const Part *a, const Part *b) { return a->key > b->key; });
            int high = 0;
            for (Part *part : order) {
                if (high == choice.count)
                    break;
                if (part->cut != Part::Cut::Kept)
                    continue;
                part->cut = Part::Cut::Highest;
                ++high;
            }
        }
    }
    double sum = 0;
    for (const Part &part : parts) {
        if (part.cut == Part::Cut::Kept)
            sum += part.value;
    }
    return sum;
}

void explainParts(const std::vector<Part> &parts, QStringList *why)
{
    if (!why)
        return;
    for (const Part &part : parts) {
        QString line = Texts::tr("Rodada %1: %2 → %3").arg(part.round).arg(part.text, points(part.value));
        switch (part.cut) {
        case Part::Cut::Voluntary:
            line += Texts::tr(
                " — cortada: rodada não jogada por vontade do jogador, cortada antes das outras (art. 16.5)");
            break;
        case Part::Cut::Lowest:
            line += part.keyIsOpponent ? Texts::tr(" — cortada: o adversário de menos pontos (art. 14)")
                                       : Texts::tr(" — cortada: a menor (art. 14)");
            break;
        case Part::Cut::Highest:
            line += part.keyIsOpponent ? Texts::tr(" — cortada: o adversário de mais pontos (art. 14)")
                                       : Texts::tr(" — cortada: a maior (art. 14)");
            break;
        case Part::Cut::Kept:
            break;
        }
        *why << line;
    }
}

bool countsForOpponents(RoundKind kind)
{
    return kind != RoundKind::NotYetPlayed && kind != RoundKind::Unlinked;
}

QString opponentScoreText(const StandingsBasis &basis, int opponent, int halves)
{
    // Points may be halves, which %n cannot count: one point is a text of its own.
    if (halves == basis.halves(opponent)) {
        return halves == 2 ? Texts::tr("%1, 1 ponto").arg(basis.label(opponent))
                           : Texts::tr("%1, %2 pontos").arg(basis.label(opponent), points(halves / 2.0));
    }
    const QString inEvent = points(basis.halves(opponent) / 2.0);
    if (halves == 2)
        return Texts::tr("%1, 1 ponto (%2 no torneio; a ausência final conta como empate, art. 16.3)")
            .arg(basis.label(opponent), inEvent);
    return Texts::tr("%1, %2 pontos (%3 no torneio; a ausência final conta como empate, art. 16.3)")
        .arg(basis.label(opponent), points(halves / 2.0), inEvent);
}

QString dummyText(const StandingsBasis &basis, int row, const RoundFacts &fact, int halves, bool fore)
{
    const int own = fore ? basis.foreHalves(row) : basis.halves(row);
    if (basis.rulesText() == RulesText::Of2024 || halves == own)
        return Texts::tr("%1: adversário fictício com os pontos do próprio jogador, %2 (art. 16.4)")
            .arg(roundKindText(fact), points(halves / 2.0));
    if (fact.opponent >= 0)
        return Texts::tr("%1: adversário fictício com %2, os pontos do adversário, menores que os do próprio "
                         "jogador (%3) (art. 16.4.1)")
            .arg(roundKindText(fact), points(halves / 2.0), points(own / 2.0));
    return Texts::tr("%1: adversário fictício com %2, metade das rodadas, menos que os pontos do próprio jogador "
                     "(%3) (art. 16.4.2)")
        .arg(roundKindText(fact), points(halves / 2.0), points(own / 2.0));
}

} // namespace zul::tournament::tiebreak

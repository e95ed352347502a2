#include "boardwords.h"

#include <QCoreApplication>

namespace zul::tournament {

namespace {

// The tab's own context: these are its words, shared.
struct TableTexts {
    Q_DECLARE_TR_FUNCTIONS(zul::tournament::RoundsPanel)
};

} // namespace

QString unpairedReason(char result, bool freeRound)
{
    if (freeRound)
        return TableTexts::tr("folga, sem ponto");
    return result == 'U' ? TableTexts::tr("bye do emparceiramento, 1 ponto")
        : result == 'H'  ? TableTexts::tr("bye pedido, ½ ponto")
        : result == 'F'  ? TableTexts::tr("bye pedido, 1 ponto")
                         : TableTexts::tr("ausente");
}

QString resultShown(char result)
{
    switch (result) {
    case '1':
        return QStringLiteral("1 - 0");
    case '=':
        return QStringLiteral("½ - ½");
    case '0':
        return QStringLiteral("0 - 1");
    case '+':
        return QStringLiteral("+ - −");
    case '-':
        return QStringLiteral("− - +");
    default:
        return QString();
    }
}

} // namespace zul::tournament

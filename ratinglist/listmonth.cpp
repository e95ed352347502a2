#include "listmonth.h"

#include <QRegularExpression>

namespace zul::ratinglist {

QString monthFromName(const QString &name)
{
    static const QRegularExpression pattern(
        QStringLiteral("(?:^|[^a-z])(jan|feb|mar|apr|may|jun|jul|aug|sep|oct|nov|dec)(\\d\\d)(?:[^0-9]|$)"),
        QRegularExpression::CaseInsensitiveOption);
    static const QStringList months { "jan", "feb", "mar", "apr", "may", "jun", "jul", "aug", "sep", "oct", "nov",
        "dec" };
    const QRegularExpressionMatch match = pattern.match(name);
    if (!match.hasMatch())
        return QString();
    const int month = int(months.indexOf(match.captured(1).toLower())) + 1;
    return QStringLiteral("20%1-%2").arg(match.captured(2)).arg(month, 2, 10, QLatin1Char('0'));
}

QString monthText(const QString &month)
{
    if (month.size() != 7)
        return QString();
    return month.mid(5, 2) + u'/' + month.left(4);
}

} // namespace zul::ratinglist

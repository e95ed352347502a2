#include "tournamenttext.h"

#include <QRegularExpression>

namespace zul {

QString tournamentTimeText(std::chrono::nanoseconds time)
{
    using namespace std::chrono;
    const auto tenths = duration_cast<duration<std::int64_t, std::deci>>(std::max(time, nanoseconds(0))).count();
    const std::int64_t seconds = tenths / 10;
    if (seconds < 10)
        return QStringLiteral("0:%1.%2").arg(seconds, 2, 10, QChar(u'0')).arg(tenths % 10);
    return QStringLiteral("%1:%2:%3")
        .arg(seconds / 3600)
        .arg(seconds / 60 % 60, 2, 10, QChar(u'0'))
        .arg(seconds % 60, 2, 10, QChar(u'0'));
}

QString delaySecondsText(std::chrono::nanoseconds delay)
{
    return QString::number(
        std::chrono::ceil<std::chrono::seconds>(std::max(delay, std::chrono::nanoseconds(0))).count());
}

QString clockTimeText(std::chrono::nanoseconds time)
{
    const std::int64_t seconds
        = std::chrono::duration_cast<std::chrono::seconds>(std::max(time, std::chrono::nanoseconds(0))).count();
    return QStringLiteral("%1:%2:%3")
        .arg(seconds / 3600)
        .arg(seconds / 60 % 60, 2, 10, QChar(u'0'))
        .arg(seconds % 60, 2, 10, QChar(u'0'));
}

std::optional<std::chrono::nanoseconds> parseClockTime(const QString &text)
{
    static const QRegularExpression form(QStringLiteral("^(?:(\\d{1,2}):)?([0-5]?\\d):([0-5]\\d)$"));
    const QRegularExpressionMatch match = form.match(text.trimmed());
    if (!match.hasMatch())
        return std::nullopt;
    const int hours = match.captured(1).toInt();
    const int minutes = match.captured(2).toInt();
    const int seconds = match.captured(3).toInt();
    return std::chrono::hours(hours) + std::chrono::minutes(minutes) + std::chrono::seconds(seconds);
}

} // namespace zul

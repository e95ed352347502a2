#include "tournamenttext.h"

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

} // namespace zul

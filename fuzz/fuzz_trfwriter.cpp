// Any file the reader reads can be written again: for any bytes read, the event written in either
// layout reads back as the same event (the header, every player's fields and rounds, the records
// the program keeps, the problems with their effects and the players they touch) and, written
// again, gives the same bytes. The exceptions are told by trfReadBackDifference(): a faulty line
// kept as written, with letters beyond ASCII, that lines up by bytes once written in UTF-8, and a
// line past the longest the reader takes, which comes back cut.

#include "fuzzcheck.h"
#include "trfreader.h"
#include "trfwriter.h"

#include <QByteArray>
#include <QStringList>
#include <algorithm>

using namespace zul::tournament;

namespace {

QString roundsText(const TrfPlayer &player)
{
    QString text;
    for (const RoundEntry &entry : player.rounds)
        text += QStringLiteral("%1%2%3 ")
                    .arg(entry.opponent)
                    .arg(QLatin1Char(entry.colour))
                    .arg(QLatin1Char(entry.result));
    return text;
}

// The event as the file gives it; a points column left blank is written from the rounds. The byes
// asked ahead (240) only TRF-2026 holds.
QStringList eventText(const TrfEvent &event, bool blankPointsFilledIn, TrfLayout layout)
{
    QStringList text { event.name, event.city, event.federation, event.startDate, event.endDate, event.chiefArbiter,
        event.timeControl, event.type, event.kind, event.tieBreaks, event.deputyArbiters.join(u';'),
        event.roundDates.join(u';'), QString::number(event.announcedRounds), QString(QLatin1Char(event.initialColour)),
        QString::number(event.rounds) };
    for (const TrfPlayer &player : event.players) {
        QString points = player.points;
        bool unreadable = false;
        int halves = 0;
        for (const RoundEntry &entry : player.rounds) {
            unreadable = unreadable || entry.unreadable();
            halves += entry.halves();
        }
        if (blankPointsFilledIn && points.isEmpty() && player.asWritten.isEmpty() && !unreadable)
            points = QStringLiteral("%1.%2").arg(halves / 2).arg(halves % 2 ? 5 : 0);
        text << QStringList { QString::number(player.rank), player.sex, player.title, player.name,
            QString::number(player.rating), player.federation, QString::number(player.fideId), player.birthDate, points,
            player.place, roundsText(player), player.asWritten }
                    .join(u'|');
    }
    for (const TrfAcceleration &acceleration : event.accelerations) {
        QString points;
        for (const double each : acceleration.points)
            points += QString::number(each) + u' ';
        text << QStringLiteral("XXA %1 %2").arg(acceleration.rank).arg(points);
    }
    for (const TrfForbiddenPairs &group : event.forbiddenPairs) {
        QString ranks;
        for (const int rank : group.ranks)
            ranks += QString::number(rank) + u' ';
        text << QStringLiteral("XXP ") + ranks;
    }
    // A round's record of many players comes back on several lines: compared player by player.
    QStringList asked;
    for (const TrfAbsence &absence : event.absences) {
        for (const int rank : absence.ranks) {
            if (layout == TrfLayout::Trf2026)
                asked << QStringLiteral("240 %1 %2 %3").arg(QLatin1Char(absence.result)).arg(absence.round).arg(rank);
        }
    }
    text += asked;
    text << QStringLiteral("rate %1").arg(event.rate ? int(*event.rate) : -1);
    // Written in rank order, the records come under the same players, maybe in another order.
    QStringList kept;
    for (const TrfOtherRecord &record : event.otherRecords)
        kept << QStringLiteral("%1: %2").arg(record.afterRank).arg(record.text);
    kept.sort();
    text += kept;
    // The written file puts the lines in rank order: the same problems, maybe in another order.
    QStringList problems;
    for (const LineProblem &problem : event.problems) {
        QString touched;
        for (const int rank : problem.touchedRanks)
            touched += QString::number(rank) + u' ';
        problems << QStringLiteral("problem %1: %2").arg(int(problem.effect)).arg(touched);
    }
    problems.sort();
    return text + problems;
}

QString firstDifference(const QStringList &got, const QStringList &wanted)
{
    for (qsizetype at = 0; at < std::max(got.size(), wanted.size()); ++at) {
        const QString one = at < got.size() ? got[at] : QStringLiteral("(none)");
        const QString other = at < wanted.size() ? wanted[at] : QStringLiteral("(none)");
        if (one != other)
            return QStringLiteral("item %1: %2\n  wanted %3").arg(at).arg(fuzz::shown(one), fuzz::shown(other));
    }
    return QString();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    TrfReading reading = readTrf(bytes);
    if (std::holds_alternative<TrfRefusal>(reading))
        return 0;
    const TrfEvent &event = std::get<TrfEvent>(reading);
    const auto beyondAscii = [](const QString &text) {
        return std::any_of(text.begin(), text.end(), [](QChar c) { return c.unicode() > 0x7F; });
    };
    const bool keptBeyondAscii = std::any_of(event.players.begin(), event.players.end(),
                                     [&](const TrfPlayer &player) { return beyondAscii(player.asWritten); })
        || std::any_of(event.otherRecords.begin(), event.otherRecords.end(),
            [&](const TrfOtherRecord &record) { return beyondAscii(record.text); });
    // The reader takes a line up to its 120th round (columns 92 on, ten a round).
    constexpr qsizetype LongestLine = 91 + 120 * 10;
    const auto longLine = [](const QByteArray &text) {
        for (const QByteArray &line : text.split('\n')) {
            for (const QByteArray &part : line.split('\r')) {
                if (part.size() > LongestLine)
                    return true;
            }
        }
        return false;
    };
    const bool cutLine = longLine(bytes);
    for (const TrfLayout layout : { TrfLayout::Trf2026, TrfLayout::Trf16 }) {
        const QByteArray written = writeTrf(event, layout);
        // Only the two faulty lines may read otherwise, and the writer tells it.
        // A line in UTF-8 may pass the longest line in bytes that it was not in its own encoding.
        if (cutLine || longLine(written) || !trfReadBackDifference(event, written).isEmpty()) {
            FUZZ_REQUIRE(keptBeyondAscii || cutLine || longLine(written), trfReadBackDifference(event, written));
            continue;
        }
        TrfReading again = readTrf(written);
        FUZZ_REQUIRE(std::holds_alternative<TrfEvent>(again), std::get<TrfRefusal>(again).reason);
        const QStringList wanted = eventText(event, true, layout);
        const QStringList got = eventText(std::get<TrfEvent>(again), false, layout);
        FUZZ_REQUIRE(got == wanted, firstDifference(got, wanted));
        FUZZ_REQUIRE(
            writeTrf(std::get<TrfEvent>(again), layout) == written, QStringLiteral("written again, it differs"));
    }
    return 0;
}

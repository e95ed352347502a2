#include "trfreaderparts.h"

#include <cmath>

namespace zul::tournament::reader {

namespace {

// A pairing program's file may carry many data lines; past this many the rest are counted.
constexpr std::size_t MaxOtherRecords = 20000;
// The most 240 records the writer makes (two types a round, a hundred players a line, every
// player); past so many, the rest are kept as any other record, which has its bound.
constexpr std::size_t MaxAbsenceRecords = 2 * MaxRounds * (MaxPlayers / 100);
// The most virtual points the 250 and XXA records' fields of four columns write: "99.5".
constexpr double MaxAcceleration = 99.5;

// The numbers after the record's code, blank-separated as both layouts write them; none when a
// word is not a number.
std::optional<QStringList> wordsAfterCode(const QString &row)
{
    QStringList words = row.mid(4).split(u' ', Qt::SkipEmptyParts);
    if (words.isEmpty())
        return std::nullopt;
    return words;
}

} // namespace

char initialColour(const QString &text)
{
    const QString word = text.trimmed().toLower();
    if (word == u"w" || word == u"white" || word == u"white1")
        return 'w';
    if (word == u"b" || word == u"black" || word == u"black1")
        return 'b';
    return '-';
}

void Reader::readWholePlayer(int line, const QString &row, qsizetype cutBytes, const QString &asRead)
{
    const std::size_t problemsBefore = m_event.problems.size() + m_overflowed;
    const std::size_t playersBefore = m_pending.size();
    readPlayer(line, row, cutBytes);
    if (m_pending.size() == playersBefore)
        keepRecord(asRead);
    else if (m_event.problems.size() + m_overflowed != problemsBefore)
        m_pending.back().player.asWritten = asRead;
}

void Reader::readRecord(int line, QByteArrayView code, const QString &row)
{
    // Read before the players; one that says no count is given back as it came.
    if (code == "XXR") {
        if (m_event.announcedRounds == 0)
            keepRecord(row);
        return;
    }
    if (code == "XXC") {
        QStringList rest;
        for (const QString &word : row.mid(4).split(u' ', Qt::SkipEmptyParts)) {
            const char colour = word.size() > 1 ? initialColour(word) : '-';
            if (colour != '-')
                m_event.initialColour = colour;
            else
                rest << word;
        }
        // What else the record configures ("rank") is a pairing program's own: kept as written.
        if (!rest.isEmpty())
            keepRecord(QStringLiteral("XXC ") + rest.join(u' '));
        return;
    }
    const bool acceleration = code == "XXA" || code == "250";
    const bool forbidden = code == "XXP" || code == "260";
    if (acceleration || forbidden) {
        if (const std::optional<QStringList> words = wordsAfterCode(row)) {
            bool rankRead = false;
            const int rank = words->front().toInt(&rankRead);
            // A starting rank is four columns, as the player record has it.
            if (acceleration && rankRead && rank > 0 && rank <= MaxRank && words->size() >= 2
                && words->size() <= MaxRounds + 1) {
                TrfAcceleration entry { rank, {} };
                bool all = true;
                for (qsizetype at = 1; at < words->size() && all; ++at) {
                    QString text = words->at(at);
                    const double points = text.replace(u',', u'.').toDouble(&all);
                    // Virtual points are whole or half points that the record's four columns hold;
                    // anything else is a shape this reader does not know.
                    all = all && points >= 0 && points <= MaxAcceleration && std::floor(points * 2) == points * 2;
                    entry.points.push_back(points);
                }
                if (all) {
                    m_event.accelerations.push_back(std::move(entry));
                    return;
                }
            } else if (forbidden && words->size() >= 2 && words->size() <= qsizetype(MaxPlayers)) {
                TrfForbiddenPairs group;
                bool all = true;
                for (const QString &word : *words) {
                    const int each = word.toInt(&all);
                    if (!all || each <= 0 || each > MaxRank) {
                        all = false;
                        break;
                    }
                    group.ranks.push_back(each);
                }
                if (all && group.ranks.size() == std::size_t(words->size())) {
                    m_event.forbiddenPairs.push_back(std::move(group));
                    return;
                }
            }
        }
        // A shape this reader does not know is given back as it came.
        keepRecord(row);
        return;
    }
    if ((code == "240" && readAbsence(row)) || (code == "ZRT" && readRate(row)))
        return;
    checkRecordCode(line, code, row);
    keepRecord(row);
}

// "240 T RRR n n ...": the type, the round, the starting ranks, blank-separated.
bool Reader::readAbsence(const QString &row)
{
    const std::optional<QStringList> words = wordsAfterCode(row);
    if (!words || words->size() < 3 || words->size() > qsizetype(MaxPlayers) + 2
        || m_event.absences.size() >= MaxAbsenceRecords)
        return false;
    const QString type = words->at(0).toUpper();
    if (type != u"H" && type != u"F")
        return false;
    TrfAbsence absence;
    absence.result = type == u"H" ? 'H' : 'Z';
    bool read = false;
    absence.round = words->at(1).toInt(&read);
    if (!read || absence.round < 1 || absence.round > MaxRounds)
        return false;
    for (qsizetype at = 2; at < words->size(); ++at) {
        const int rank = words->at(at).toInt(&read);
        if (!read || rank < 1 || rank > MaxRank)
            return false;
        absence.ranks.push_back(rank);
    }
    m_event.absences.push_back(std::move(absence));
    return true;
}

bool Reader::readRate(const QString &row)
{
    const QString word = row.mid(4).trimmed().toLower();
    if (m_event.rate)
        return false;
    if (word == u"standard")
        m_event.rate = RateKind::Standard;
    else if (word == u"rapid")
        m_event.rate = RateKind::Rapid;
    else if (word == u"blitz")
        m_event.rate = RateKind::Blitz;
    return m_event.rate.has_value();
}

void Reader::keepRecord(const QString &row)
{
    if (m_event.otherRecords.size() < MaxOtherRecords) {
        m_event.otherRecords.push_back({ row, m_pending.empty() ? 0 : m_pending.back().player.rank });
        return;
    }
    if (!m_recordsDropped) {
        m_recordsDropped = true;
        problem(m_firstLine,
            ReaderTexts::tr("mais de %1 registros que o programa não usa: os seguintes não são guardados e não "
                            "voltam num arquivo gravado de novo.")
                .arg(MaxOtherRecords),
            {});
    }
}

} // namespace zul::tournament::reader

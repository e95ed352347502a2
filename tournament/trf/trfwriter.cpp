#include "trfwriter.h"

#include "trfpoints.h"
#include "trfreader.h"

#include <QCoreApplication>
#include <QSaveFile>
#include <cmath>

namespace zul::tournament {

namespace {

struct WriterTexts {
    Q_DECLARE_TR_FUNCTIONS(zul::tournament::TrfWriter)
};

// The columns of the player record, counted from 1 as FIDE's description counts them.
struct Columns {
    int from;
    int to;
    int width() const { return to - from + 1; }
};
constexpr Columns Rank { 5, 8 }, Sex { 10, 10 }, Title { 11, 13 }, Name { 15, 47 }, Rating { 49, 52 },
    Federation { 54, 56 }, FideId { 58, 68 }, Birth { 70, 79 }, Points { 81, 84 }, Place { 86, 89 };
constexpr int FirstRoundAt = 92;
constexpr int RoundWidth = 10;
// Within a round block: the opponent in its first four columns, the colour in the sixth, the
// result in the eighth; the 132 record puts a round's date where the round's block starts.
constexpr int OpponentWidth = 4, ColourOffset = 5, ResultOffset = 7, DateWidth = 8;
// The reader takes a line up to its last round, counted in bytes.
constexpr int LongestLine = FirstRoundAt - 1 + RoundWidth * 120;
// The 250/XXA and 260/XXP records: the player in 5-8, then a field of four every five columns.
constexpr int ListFrom = 5, ListStep = 5, ListWidth = 4;
// The 240 record: its type in 5, the round in 7-9, then the ranks in fields of four from 11.
constexpr int AbsenceTypeAt = 5, AbsenceRound = 7, AbsenceRoundWidth = 3, AbsenceRanksFrom = 11;
// So many ranks a line, the rest on lines of their own: a reader cuts a line past its longest.
constexpr std::size_t AbsenceRanksALine = 100;

enum class Align { Left, Right };

// Puts the value in its columns, padding the row up to them; a value too wide is cut, which
// trfWriteLosses() tells beforehand.
void put(QString &row, int from, int width, const QString &value, Align align = Align::Left)
{
    const QString fitted = value.left(width);
    const QString padded
        = align == Align::Left ? fitted.leftJustified(width, u' ') : fitted.rightJustified(width, u' ');
    if (row.size() < from - 1)
        row = row.leftJustified(from - 1, u' ');
    row.replace(from - 1, std::min<qsizetype>(width, std::max<qsizetype>(0, row.size() - (from - 1))), padded);
}

void put(QString &row, Columns at, const QString &value, Align align = Align::Left)
{
    put(row, at.from, at.width(), value, align);
}

QString number(qint64 value)
{
    return value > 0 ? QString::number(value) : QString();
}

QString roundBlock(const RoundEntry &entry)
{
    QString block;
    put(block, 1, OpponentWidth, entry.opponent > 0 ? QString::number(entry.opponent) : QStringLiteral("0000"),
        Align::Right);
    put(block, ColourOffset + 1, 1,
        QString(QLatin1Char(entry.colour == 'w' || entry.colour == 'b' ? entry.colour : '-')));
    // To be played: a blank result after an opponent and a colour. An unreadable round keeps its
    // mark, which no reader takes for a result.
    put(block, ResultOffset + 1, 1, QString(QLatin1Char(entry.pending() ? ' ' : entry.result)));
    return block;
}

int writtenHalves(const TrfPlayer &player, bool &unreadable)
{
    int halves = 0;
    for (const RoundEntry &entry : player.rounds) {
        unreadable = unreadable || entry.unreadable();
        halves += entry.halves();
    }
    return halves;
}

QString playerLine(const TrfPlayer &player)
{
    if (!player.asWritten.isEmpty())
        return player.asWritten;
    QString row = QStringLiteral("001");
    put(row, Rank, QString::number(player.rank), Align::Right);
    put(row, Sex, player.sex);
    put(row, Title, player.title, Align::Right);
    put(row, Name, player.name);
    put(row, Rating, number(player.rating), Align::Right);
    put(row, Federation, player.federation);
    put(row, FideId, number(player.fideId), Align::Right);
    put(row, Birth, player.birthDate);
    QString points = player.points;
    bool unreadable = false;
    const int halves = writtenHalves(player, unreadable);
    // A column left blank is filled in from the rounds, as long as every round could be read.
    if (points.isEmpty() && !unreadable)
        points = halvesWritten(halves);
    put(row, Points, points, Align::Right);
    put(row, Place, player.place, Align::Right);
    for (std::size_t round = 0; round < player.rounds.size(); ++round)
        put(row, FirstRoundAt + int(round) * RoundWidth, RoundWidth - 2, roundBlock(player.rounds[round]));
    return row;
}

QString pointsText(double points)
{
    const double tenths = points * 10;
    return std::abs(tenths - std::round(tenths)) < 1e-9 ? QString::number(points, 'f', 1) : QString::number(points);
}

QString rateText(RateKind rate)
{
    switch (rate) {
    case RateKind::Rapid:
        return QStringLiteral("rapid");
    case RateKind::Blitz:
        return QStringLiteral("blitz");
    case RateKind::Standard:
        break;
    }
    return QStringLiteral("standard");
}

QStringList absenceLines(const TrfAbsence &absence)
{
    QStringList rows;
    for (std::size_t first = 0; first < absence.ranks.size(); first += AbsenceRanksALine) {
        QString row = QStringLiteral("240");
        put(row, AbsenceTypeAt, 1, absence.result == 'H' ? QStringLiteral("H") : QStringLiteral("F"));
        put(row, AbsenceRound, AbsenceRoundWidth, QString::number(absence.round), Align::Right);
        for (std::size_t at = first; at < std::min(absence.ranks.size(), first + AbsenceRanksALine); ++at)
            put(row, AbsenceRanksFrom + int(at - first) * ListStep, ListWidth, QString::number(absence.ranks[at]),
                Align::Right);
        rows << row;
    }
    return rows;
}

QString listLine(const QString &code, const QStringList &fields)
{
    QString row = code;
    for (qsizetype at = 0; at < fields.size(); ++at)
        put(row, ListFrom + int(at) * ListStep, ListWidth, fields[at], Align::Right);
    return row;
}

class Writer {
public:
    explicit Writer(TrfLayout layout)
        : m_layout(layout)
    {
    }

    void record(const char *code, const QString &text)
    {
        if (!text.isEmpty())
            line(QLatin1String(code) + u' ' + text);
    }
    void line(const QString &row)
    {
        QString text = row;
        while (!text.isEmpty() && text.back() == u' ')
            text.chop(1);
        m_bytes += text.toUtf8();
        m_bytes += "\r\n";
    }
    bool is2026() const { return m_layout == TrfLayout::Trf2026; }
    QByteArray bytes() const { return m_bytes; }

private:
    TrfLayout m_layout;
    QByteArray m_bytes;
};

void writeHeader(Writer &out, const TrfEvent &event)
{
    out.record("012", event.name);
    out.record("022", event.city);
    out.record("032", event.federation);
    out.record("042", event.startDate);
    out.record("052", event.endDate);
    const auto rated = std::count_if(
        event.players.begin(), event.players.end(), [](const TrfPlayer &player) { return player.rating > 0; });
    out.record("062", QString::number(event.players.size()));
    out.record("072", QString::number(rated));
    out.record("092", event.type);
    out.record("102", event.chiefArbiter);
    for (const QString &deputy : event.deputyArbiters)
        out.record("112", deputy);
    out.record("122", event.timeControl);
    // The program's own record; in both layouts, as another reader keeps it as it keeps any other.
    if (event.rate)
        out.record("ZRT", rateText(*event.rate));
    if (!event.roundDates.isEmpty()) {
        QString row = QStringLiteral("132");
        for (qsizetype round = 0; round < event.roundDates.size(); ++round)
            put(row, FirstRoundAt + int(round) * RoundWidth, DateWidth, event.roundDates[round]);
        out.line(row);
    }
    if (out.is2026()) {
        if (event.announcedRounds > 0)
            out.record("142", QString::number(event.announcedRounds));
        if (event.initialColour == 'w' || event.initialColour == 'b')
            out.record("152", QString(QLatin1Char(event.initialColour == 'w' ? 'W' : 'B')));
    }
    // Not TRF16's own, but the file's, and what the standings are ranked by: kept in both layouts.
    out.record("192", event.kind);
    out.record("212", event.tieBreaks);
}

void writePairingRecords(Writer &out, const TrfEvent &event)
{
    if (!out.is2026()) {
        if (event.announcedRounds > 0)
            out.record("XXR", QString::number(event.announcedRounds));
        if (event.initialColour == 'w' || event.initialColour == 'b')
            out.record("XXC", event.initialColour == 'w' ? QStringLiteral("white1") : QStringLiteral("black1"));
    }
    // TRF16 has no record for a round not yet paired: trfWriteLosses() tells.
    if (out.is2026()) {
        for (const TrfAbsence &absence : event.absences) {
            for (const QString &row : absenceLines(absence))
                out.line(row);
        }
    }
    const QString accelerationCode = out.is2026() ? QStringLiteral("250") : QStringLiteral("XXA");
    for (const TrfAcceleration &acceleration : event.accelerations) {
        QStringList fields { QString::number(acceleration.rank) };
        for (const double points : acceleration.points)
            fields << pointsText(points);
        out.line(listLine(accelerationCode, fields));
    }
    const QString forbiddenCode = out.is2026() ? QStringLiteral("260") : QStringLiteral("XXP");
    for (const TrfForbiddenPairs &group : event.forbiddenPairs) {
        QStringList fields;
        for (const int rank : group.ranks)
            fields << QString::number(rank);
        out.line(listLine(forbiddenCode, fields));
    }
}

} // namespace

QByteArray writeTrf(const TrfEvent &event, TrfLayout layout)
{
    Writer out(layout);
    writeHeader(out, event);
    // A record stays under the player line it followed (a pairing program's DAT lines are read so).
    std::vector<bool> written(event.otherRecords.size(), false);
    const auto recordsAfter = [&](int rank) {
        for (std::size_t at = 0; at < event.otherRecords.size(); ++at) {
            if (!written[at] && event.otherRecords[at].afterRank == rank) {
                out.line(event.otherRecords[at].text);
                written[at] = true;
            }
        }
    };
    recordsAfter(0);
    for (const TrfPlayer &player : event.players) {
        out.line(playerLine(player));
        recordsAfter(player.rank);
    }
    writePairingRecords(out, event);
    for (std::size_t at = 0; at < event.otherRecords.size(); ++at) {
        if (!written[at])
            out.line(event.otherRecords[at].text);
    }
    return out.bytes();
}

QStringList trfWriteLosses(const TrfEvent &event, TrfLayout layout)
{
    QStringList losses;
    const auto tooWide = [&losses](int rank, const QString &what, const QString &value, Columns at) {
        if (value.size() > at.width())
            losses << WriterTexts::tr("nº %1: %2 \"%3\" não cabe nas colunas %4-%5; grava-se só o que cabe.")
                          .arg(rank)
                          .arg(what, value)
                          .arg(at.from)
                          .arg(at.to);
    };
    for (const TrfPlayer &player : event.players) {
        if (!player.asWritten.isEmpty())
            continue;
        if (player.rank <= 0 || player.rank > 9999)
            losses << WriterTexts::tr("o número inicial %1 não cabe nas colunas 5-8.").arg(player.rank);
        tooWide(player.rank, WriterTexts::tr("o sexo"), player.sex, Sex);
        tooWide(player.rank, WriterTexts::tr("o título"), player.title, Title);
        tooWide(player.rank, WriterTexts::tr("o nome"), player.name, Name);
        tooWide(player.rank, WriterTexts::tr("o rating"), number(player.rating), Rating);
        tooWide(player.rank, WriterTexts::tr("a federação"), player.federation, Federation);
        tooWide(player.rank, WriterTexts::tr("o ID FIDE"), number(player.fideId), FideId);
        tooWide(player.rank, WriterTexts::tr("a data de nascimento"), player.birthDate, Birth);
        tooWide(player.rank, WriterTexts::tr("a pontuação"), player.points, Points);
        tooWide(player.rank, WriterTexts::tr("a colocação"), player.place, Place);
        if (const qsizetype bytes = playerLine(player).toUtf8().size(); bytes > LongestLine)
            losses << WriterTexts::tr("nº %1: a linha tem %2 bytes em UTF-8, e um leitor a corta em %3.")
                          .arg(player.rank)
                          .arg(bytes)
                          .arg(LongestLine);
        for (std::size_t round = 0; round < player.rounds.size(); ++round) {
            const RoundEntry &entry = player.rounds[round];
            if (entry.opponent > 9999)
                losses << WriterTexts::tr("nº %1, rodada %2: o adversário %3 não cabe em quatro colunas.")
                              .arg(player.rank)
                              .arg(round + 1)
                              .arg(entry.opponent);
            if (entry.pending() && (entry.opponent <= 0 || (entry.colour != 'w' && entry.colour != 'b')))
                losses << WriterTexts::tr("nº %1, rodada %2: uma rodada a jogar sem adversário e cor é lida de "
                                          "volta como rodada sem jogo.")
                              .arg(player.rank)
                              .arg(round + 1);
            if (entry.unreadable())
                losses << WriterTexts::tr("nº %1, rodada %2: a rodada ilegível é gravada com a marca \"*\", que "
                                          "continua ilegível.")
                              .arg(player.rank)
                              .arg(round + 1);
        }
    }
    for (qsizetype round = 0; round < event.roundDates.size(); ++round) {
        if (event.roundDates[round].size() > DateWidth)
            losses << WriterTexts::tr("a data da rodada %1, %2, passa de oito colunas e é cortada.")
                          .arg(round + 1)
                          .arg(event.roundDates[round]);
    }
    for (const TrfAbsence &absence : event.absences) {
        for (const int rank : absence.ranks) {
            if (layout == TrfLayout::Trf16)
                losses << WriterTexts::tr("nº %1, rodada %2: o TRF16 não tem o registro 240 do bye pedido para uma "
                                          "rodada não emparceirada, que fica de fora.")
                              .arg(rank)
                              .arg(absence.round);
        }
    }
    for (const TrfAcceleration &acceleration : event.accelerations) {
        for (const double points : acceleration.points) {
            if (pointsText(points).size() > ListWidth)
                losses << WriterTexts::tr("nº %1: os pontos de aceleração %2 passam de quatro colunas.")
                              .arg(acceleration.rank)
                              .arg(pointsText(points));
        }
    }
    return losses;
}

namespace {

QString playerSummary(const TrfPlayer &player)
{
    QString text = QStringList { player.sex, player.title, player.name, QString::number(player.rating),
        player.federation, QString::number(player.fideId), player.birthDate, player.place }
                       .join(u'|');
    for (const RoundEntry &entry : player.rounds)
        text += QStringLiteral(" %1%2%3")
                    .arg(entry.opponent)
                    .arg(QLatin1Char(entry.colour))
                    .arg(QLatin1Char(entry.result));
    return text;
}

// The problems as the figures see them: what each does and to whom, in any order.
QStringList problemSummary(const TrfEvent &event)
{
    QStringList problems;
    for (const LineProblem &problem : event.problems) {
        QStringList touched;
        for (const int rank : problem.touchedRanks)
            touched << QString::number(rank);
        problems << QStringLiteral("%1:%2").arg(int(problem.effect)).arg(touched.join(u','));
    }
    problems.sort();
    return problems;
}

} // namespace

QString trfReadBackDifference(const TrfEvent &event, const QByteArray &written)
{
    const TrfReading reading = readTrf(written);
    if (const auto *refusal = std::get_if<TrfRefusal>(&reading))
        return refusal->reason;
    const TrfEvent &again = std::get<TrfEvent>(reading);
    if (again.players.size() != event.players.size() || again.rounds != event.rounds)
        return WriterTexts::tr("lido de novo, o arquivo dá %1 jogadores e %2 rodadas, não %3 e %4.")
            .arg(again.players.size())
            .arg(again.rounds)
            .arg(event.players.size())
            .arg(event.rounds);
    for (std::size_t at = 0; at < event.players.size(); ++at) {
        if (playerSummary(again.players[at]) != playerSummary(event.players[at]))
            return WriterTexts::tr("lido de novo, o nº %1 não é o mesmo (linha %2 do arquivo lido).")
                .arg(event.players[at].rank)
                .arg(event.players[at].line);
    }
    QStringList kept;
    QStringList keptAgain;
    for (const TrfOtherRecord &record : event.otherRecords)
        kept << record.text;
    for (const TrfOtherRecord &record : again.otherRecords)
        keptAgain << record.text;
    // Players written in rank order bring the records under them along, in another order maybe.
    kept.sort();
    keptAgain.sort();
    if (keptAgain != kept)
        return WriterTexts::tr("lido de novo, um registro guardado como estava não volta igual.");
    if (problemSummary(again) != problemSummary(event))
        return WriterTexts::tr("lido de novo, o arquivo não dá os mesmos problemas.");
    return QString();
}

QString saveTrf(const TrfEvent &event, const QString &path, TrfLayout layout)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return WriterTexts::tr("Não foi possível gravar %1: %2").arg(path, file.errorString());
    const QByteArray bytes = writeTrf(event, layout);
    if (file.write(bytes) != bytes.size() || !file.commit())
        return WriterTexts::tr("Não foi possível gravar %1: %2").arg(path, file.errorString());
    return QString();
}

} // namespace zul::tournament

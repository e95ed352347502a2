#include "trfpoints.h"
#include "trfreaderparts.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <climits>

namespace zul::tournament {

namespace reader {

std::size_t Reader::problem(int line, const QString &what, std::vector<int> touched, LineProblem::Effect effect)
{
    if (m_event.problems.size() < MaxProblems) {
        m_event.problems.push_back({ line, what, std::move(touched), effect });
        return m_event.problems.size() - 1;
    }
    // Past the bound, a problem still withholds what it touches; it is counted, not told.
    if (m_overflowed == 0)
        m_event.problems.push_back({ line, QString(), {}, LineProblem::Effect::Withholds });
    ++m_overflowed;
    LineProblem &overflow = m_event.problems.back();
    if (effect == LineProblem::Effect::Withholds)
        overflow.touchedRanks.insert(overflow.touchedRanks.end(), touched.begin(), touched.end());
    return m_event.problems.size() - 1;
}

void Reader::closeOverflow()
{
    if (m_overflowed == 0)
        return;
    LineProblem &overflow = m_event.problems.back();
    overflow.unlisted = int(std::min<std::size_t>(m_overflowed, INT_MAX));
    std::sort(overflow.touchedRanks.begin(), overflow.touchedRanks.end());
    overflow.touchedRanks.erase(
        std::unique(overflow.touchedRanks.begin(), overflow.touchedRanks.end()), overflow.touchedRanks.end());
    overflow.what = ReaderTexts::tr("mais %1 problemas, a partir desta linha, não listados; os jogadores que "
                                    "eles tocam estão sem cálculo.")
                        .arg(m_overflowed);
}

// UTF-16 text, with its byte order mark or without: a record's code and blank, ASCII, then have a
// zero byte beside each character, and most of a line's characters have one (not a name's own).
bool isUtf16(const QByteArray &bytes)
{
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF"))
        return true;
    const qsizetype pairs = std::min<qsizetype>(bytes.size() / 2, 32);
    if (pairs < 4)
        return false;
    for (const int zeroAt : { 0, 1 }) {
        const auto ascii = [&bytes, zeroAt](qsizetype pair) {
            return bytes[2 * pair + zeroAt] == '\0' && bytes[2 * pair + 1 - zeroAt] != '\0';
        };
        qsizetype asciiPairs = 0;
        for (qsizetype pair = 0; pair < pairs; ++pair)
            asciiPairs += ascii(pair) ? 1 : 0;
        if (ascii(0) && ascii(1) && ascii(2) && ascii(3) && 4 * asciiPairs >= 3 * pairs)
            return true;
    }
    return false;
}

TrfReading Reader::read(const QByteArray &bytes, TrfPlayers players)
{
    if (bytes.isEmpty())
        return TrfRefusal { ReaderTexts::tr("O arquivo está vazio.") };
    if (isUtf16(bytes)) {
        return TrfRefusal { ReaderTexts::tr(
            "O arquivo está em UTF-16, que um TRF não usa: salve-o de novo como texto em UTF-8 e abra-o outra vez.") };
    }
    if (bytes.contains('\0'))
        return TrfRefusal { ReaderTexts::tr("O arquivo não é um TRF: tem conteúdo binário, não texto.") };

    QByteArrayView rest = withoutByteOrderMarks(bytes);
    // The announced count of rounds bounds every player's line, wherever the file states it.
    for (QByteArrayView scan = rest; !scan.isEmpty();) {
        const RawLine next = nextLine(scan);
        scan = next.rest;
        const QByteArrayView text = withoutByteOrderMarks(next.text);
        // TRF-2026 says it in record 142, TRF16 (as pairing programs extend it) in XXR.
        if (text.startsWith("XXR ") || text.startsWith("142 ")) {
            const QByteArray count
                = text.sliced(4).first(std::min<qsizetype>(text.size() - 4, 8)).toByteArray().trimmed();
            bool number = false;
            const int rounds = count.toInt(&number);
            if (number && rounds > 0) {
                m_announcedAsWritten = rounds;
                m_event.announcedRounds = std::min(rounds, MaxRounds);
            }
        }
    }
    int line = 0;
    bool anyPlayer = false;
    int skippedPlayers = 0;
    int firstSkipped = 0;
    while (!rest.isEmpty()) {
        ++line;
        const RawLine next = nextLine(rest);
        QByteArrayView raw = withoutByteOrderMarks(next.text);
        rest = next.rest;
        if (m_firstLine == 0)
            m_firstLine = line;
        // What lies past the last round a file can hold is never decoded.
        qsizetype cutBytes = 0;
        if (raw.size() > LongestLine) {
            cutBytes = raw.size() - LongestLine;
            raw = raw.first(LongestLine);
        }
        while (!raw.isEmpty() && (raw.back() == ' ' || raw.back() == '\t'))
            raw.chop(1);
        if (raw.size() < 3)
            continue;
        const QByteArrayView code = raw.first(3);
        if (code == "001" && m_pending.size() >= MaxPlayers) {
            if (skippedPlayers++ == 0)
                firstSkipped = line;
            continue;
        }
        if (code == "001") {
            anyPlayer = true;
            QString row = decoded(raw);
            // A program that pads names by bytes rather than characters shifts a UTF-8 name's
            // neighbours; read such a line by bytes, decoding the name alone.
            if (row.size() != raw.size() && !aligned(row)) {
                const QString byBytes = QString::fromLatin1(raw.data(), raw.size());
                if (aligned(byBytes)) {
                    const qsizetype nameBytes = std::min<qsizetype>(NameTo - NameFrom + 1, raw.size() - (NameFrom - 1));
                    const QString name = decoded(raw.sliced(NameFrom - 1, nameBytes));
                    row = byBytes.left(NameFrom - 1) + name.leftJustified(int(nameBytes), u' ')
                        + byBytes.mid(NameFrom - 1 + nameBytes);
                    readWholePlayer(line, row, cutBytes, decoded(raw));
                    continue;
                }
            }
            readWholePlayer(line, row, cutBytes, row);
        } else if (raw.size() >= 4 && raw[3] == ' ' && code.endsWith("2") && allDigits(QString::fromLatin1(code))) {
            readHeader(QString::fromLatin1(code), decoded(raw));
        } else {
            readRecord(line, code, decoded(raw));
        }
    }
    if (skippedPlayers > 0) {
        problem(firstSkipped,
            ReaderTexts::tr("mais de %1 linhas de jogador: as %2 seguintes, a partir desta, ficam fora do relatório.")
                .arg(MaxPlayers)
                .arg(skippedPlayers),
            {});
    }
    // An event without players yet is all header: any other line makes the file no such event.
    const bool headerOnly = m_headerRead && m_event.otherRecords.empty() && m_event.problems.empty();
    if (!anyPlayer && (players == TrfPlayers::Required || !headerOnly)) {
        return TrfRefusal { ReaderTexts::tr(
            "O arquivo não é um TRF (relatório de torneio da FIDE): não há nenhuma linha de jogador (registro 001).") };
    }

    std::stable_sort(m_pending.begin(), m_pending.end(),
        [](const PendingPlayer &a, const PendingPlayer &b) { return a.player.rank < b.player.rank; });
    for (const PendingPlayer &pending : m_pending)
        m_event.rounds = std::max(m_event.rounds, int(pending.player.rounds.size()));
    for (PendingPlayer &pending : m_pending)
        pending.player.rounds.resize(std::size_t(m_event.rounds));
    crossCheck();
    checkPoints();
    // The year decides only a junior's K: a file without dates is told when someone's K may hang on it.
    const bool yearMatters = std::any_of(m_pending.begin(), m_pending.end(), [](const PendingPlayer &pending) {
        return pending.player.rating > 0 && pending.player.rating < JuniorKBelow && pending.player.birthYear > 0;
    });
    if (m_event.year() == 0 && yearMatters) {
        problem(m_firstLine,
            ReaderTexts::tr("o arquivo não tem datas (registros 042, 052 e 132): o ano do cálculo faz as vezes "
                            "do ano do torneio, e o K de quem faz 18 anos perto dele fica em dúvida."),
            {}, LineProblem::Effect::MarksYear);
    }
    closeOverflow();
    for (PendingPlayer &pending : m_pending)
        m_event.players.push_back(std::move(pending.player));
    std::stable_sort(m_event.problems.begin(), m_event.problems.end(),
        [](const LineProblem &a, const LineProblem &b) { return a.line < b.line; });
    return std::move(m_event);
}

void Reader::readHeader(const QString &code, const QString &row)
{
    m_headerRead = true;
    if (code == u"132") {
        for (int round = 0; FirstRoundAt + round * RoundWidth <= row.size() && round < MaxRounds; ++round)
            m_event.roundDates << row.mid(FirstRoundAt - 1 + round * RoundWidth, DateWidth).trimmed();
        while (!m_event.roundDates.isEmpty() && m_event.roundDates.back().isEmpty())
            m_event.roundDates.removeLast();
        return;
    }
    const QString text = row.mid(4).trimmed();
    if (code == u"012")
        m_event.name = text;
    else if (code == u"022")
        m_event.city = text;
    else if (code == u"032")
        m_event.federation = text;
    else if (code == u"042")
        m_event.startDate = text;
    else if (code == u"052")
        m_event.endDate = text;
    else if (code == u"102")
        m_event.chiefArbiter = text;
    else if (code == u"122")
        m_event.timeControl = text;
    else if (code == u"092")
        m_event.type = text;
    else if (code == u"192")
        m_event.kind = text;
    else if (code == u"212")
        m_event.tieBreaks = text;
    else if (code == u"112")
        m_event.deputyArbiters << text;
    else if (code == u"152" && initialColour(text) != '-')
        m_event.initialColour = initialColour(text);
    // The counts of players (062, 072) are the writer's to work out again; 142 was read first.
    else if (code != u"062" && code != u"072" && (code != u"142" || m_event.announcedRounds == 0))
        keepRecord(row);
}

// A player's line whose record code was mistyped ("101", "0O1") would drop the player without a
// word: a line laid out as a player's is reported. Other records keep their own layouts.
void Reader::checkRecordCode(int line, QByteArrayView code, const QString &row)
{
    if (code == "XXR" || code == "XXC" || code == "DAT")
        return;
    if (code == "013" || code == "310") {
        ++m_event.teamRecords;
        return;
    }
    const QString rank = field(row, RankFrom, RankTo);
    const bool playerLayout = row.size() >= NameFrom && at(row, RankFrom - 1) == u' ' && allDigits(rank)
        && at(row, RankTo + 1) == u' ' && !field(row, NameFrom, NameTo).isEmpty() && row.size() >= RatingTo + 1
        && aligned(row);
    if (!playerLayout)
        return;
    problem(line,
        ReaderTexts::tr("o código de registro é %1, não 001, numa linha com a forma de uma linha de jogador "
                        "(nº %2); a linha fica fora do relatório.")
            .arg(quoted(QString::fromLatin1(code)))
            .arg(rank.toInt()),
        {});
}

void Reader::readPlayer(int line, const QString &row, qsizetype cutBytes)
{
    const QString rankText = field(row, RankFrom, RankTo);
    if (!allDigits(rankText) || rankText.toInt() == 0) {
        problem(line,
            ReaderTexts::tr("o número inicial (colunas 5-8) não é um número: %1; a linha fica fora do relatório.")
                .arg(quoted(rankText)),
            {});
        return;
    }
    PendingPlayer pending;
    TrfPlayer &player = pending.player;
    player.line = line;
    player.rank = rankText.toInt();
    player.sex = field(row, SexAt, SexAt);
    player.title = field(row, TitleFrom, TitleTo);
    player.name = field(row, NameFrom, NameTo);
    player.federation = field(row, FederationFrom, FederationTo);
    player.birthDate = field(row, BirthFrom, BirthTo);
    player.birthYear = yearIn(player.birthDate);
    player.points = field(row, PointsFrom, PointsTo);
    player.place = field(row, PlaceFrom, PlaceTo);

    QStringList lineProblems;
    bool ratingUnreadable = false;
    const QString rating = field(row, RatingFrom, RatingTo);
    if (!rating.isEmpty() && !allDigits(rating)) {
        lineProblems << ReaderTexts::tr("o rating (colunas 49-52) não é um número: %1").arg(quoted(rating));
        ratingUnreadable = true;
    } else if (!aligned(row)) {
        // A line shifted by a column would give a rating cut or run into its neighbours ("1987"
        // read as "198"), and every opponent's change computed from it.
        lineProblems << ReaderTexts::tr("a linha está fora das colunas: o rating (colunas 49-52) não está entre "
                                        "espaços: %1")
                            .arg(quoted(columns(row, RatingFrom - 1, RatingTo + 1)));
        ratingUnreadable = true;
    } else {
        player.rating = rating.toInt();
    }
    const QString id = field(row, IdFrom, IdTo);
    if (!id.isEmpty() && !allDigits(id))
        lineProblems << ReaderTexts::tr("o ID FIDE (colunas 58-68) não é um número: %1").arg(quoted(id));
    else
        player.fideId = id.toLongLong();

    const int readable = m_event.announcedRounds > 0 ? m_event.announcedRounds : MaxRounds;
    int beyond = 0;
    int badRounds = 0;
    for (int round = 0; FirstRoundAt + round * RoundWidth <= row.size(); ++round) {
        if (round >= readable) {
            if (!row.mid(FirstRoundAt - 1 + round * RoundWidth, RoundWidth).trimmed().isEmpty())
                ++beyond;
            continue;
        }
        QString roundProblem;
        const std::optional<RoundEntry> entry = readRound(row, round, roundProblem);
        if (entry) {
            player.rounds.push_back(*entry);
        } else {
            player.rounds.push_back({ 0, '-', Unreadable });
            pending.badRounds.push_back(round);
            // A line of a thousand broken rounds says so once, not a thousand times.
            if (++badRounds <= MaxRoundProblemsPerLine)
                lineProblems << roundProblem;
        }
    }
    if (badRounds > MaxRoundProblemsPerLine)
        lineProblems << ReaderTexts::tr("mais %1 rodadas ilegíveis").arg(badRounds - MaxRoundProblemsPerLine);
    if (beyond > 0 || cutBytes > 0) {
        QString what;
        if (cutBytes > 0 && m_announcedAsWritten > MaxRounds) {
            // The file may announce more, but no line is read past the program's bound.
            what = ReaderTexts::tr("nº %1: a linha passa de %2 rodadas, o máximo que este programa lê (o arquivo "
                                   "anuncia %3, XXR); o resto dela fica fora do cálculo.")
                       .arg(player.rank)
                       .arg(MaxRounds)
                       .arg(m_announcedAsWritten);
        } else if (cutBytes > 0 && m_event.announcedRounds > 0) {
            what = ReaderTexts::tr(
                "nº %1: a linha passa de %2 rodadas, além das %3 que o arquivo anuncia (XXR); o resto "
                "dela fica fora do cálculo.")
                       .arg(player.rank)
                       .arg(MaxRounds)
                       .arg(m_event.announcedRounds);
        } else if (cutBytes > 0) {
            what = ReaderTexts::tr("nº %1: a linha passa de %2 rodadas; o resto dela fica fora do cálculo.")
                       .arg(player.rank)
                       .arg(MaxRounds);
        } else {
            what = beyond == 1
                ? ReaderTexts::tr("nº %1: 1 rodada além das %2 que o arquivo anuncia (XXR), fora do cálculo.")
                      .arg(player.rank)
                      .arg(m_event.announcedRounds)
                : ReaderTexts::tr("nº %1: %2 rodadas além das %3 que o arquivo anuncia (XXR), fora do cálculo.")
                      .arg(player.rank)
                      .arg(beyond)
                      .arg(m_event.announcedRounds);
        }
        problem(line, what, { player.rank }, LineProblem::Effect::MarksRounds);
    }
    if (!player.birthDate.isEmpty() && player.birthYear == 0 && player.rating > 0) {
        problem(line,
            ReaderTexts::tr("nº %1: a data de nascimento %2 não se lê (colunas 70-79): o K é estimado como se "
                            "o jogador não fosse júnior.")
                .arg(player.rank)
                .arg(quoted(player.birthDate)),
            { player.rank }, LineProblem::Effect::MarksK);
    }

    if (!lineProblems.isEmpty()) {
        std::vector<int> touched { player.rank };
        // An unreadable rating is every opponent's figure too.
        if (ratingUnreadable) {
            for (const RoundEntry &entry : player.rounds) {
                if (entry.opponent > 0)
                    touched.push_back(entry.opponent);
            }
        }
        pending.lineProblem
            = problem(line, ReaderTexts::tr("nº %1: %2.").arg(player.rank).arg(lineProblems.join(QStringLiteral("; "))),
                std::move(touched));
    }
    m_pending.push_back(std::move(pending));
}

std::optional<RoundEntry> Reader::readRound(const QString &row, int round, QString &problem) const
{
    const int start = FirstRoundAt + round * RoundWidth;
    const QString block = row.mid(start - 1, RoundWidth - 2);
    const QString name = ReaderTexts::tr("rodada %1").arg(round + 1);
    const QString opponentText = block.left(4).trimmed();
    if (block.size() < 4 && !opponentText.isEmpty()) {
        problem = ReaderTexts::tr("%1 cortada: %2").arg(name, quoted(block));
        return std::nullopt;
    }
    if (!opponentText.isEmpty() && !allDigits(opponentText)) {
        problem = ReaderTexts::tr("%1: o adversário não é um número: %2").arg(name, quoted(block));
        return std::nullopt;
    }
    if (at(block, ColourOffset) != u' ' || at(block, ResultOffset) != u' ') {
        problem = ReaderTexts::tr("%1 fora das colunas: %2").arg(name, quoted(block));
        return std::nullopt;
    }
    RoundEntry entry;
    entry.opponent = opponentText.toInt();
    const QChar colour = at(block, ColourOffset + 1).toLower();
    if (colour != u'w' && colour != u'b' && colour != u'-' && colour != u' ') {
        problem = ReaderTexts::tr("%1: cor desconhecida: %2").arg(name, quoted(colour));
        return std::nullopt;
    }
    entry.colour = colour == u' ' ? '-' : char(colour.toLatin1());
    const bool resultMissing = block.size() < ResultOffset + 1;
    const QChar result = at(block, ResultOffset + 1).toUpper();
    if (result != u' ' && !Results.contains(result)) {
        problem = ReaderTexts::tr("%1: resultado desconhecido: %2").arg(name, quoted(result));
        return std::nullopt;
    }
    entry.result = result == u' ' ? 'Z' : char(result.toLatin1());
    // Paired, not yet played: the file was written during the event.
    if (entry.opponent > 0 && result == u' ' && (entry.colour == 'w' || entry.colour == 'b')) {
        entry.result = Pending;
        return entry;
    }
    if (entry.opponent > 0 && resultMissing) {
        problem = ReaderTexts::tr("%1 cortada: falta o resultado contra o nº %2").arg(name).arg(entry.opponent);
        return std::nullopt;
    }
    const bool bye = QStringLiteral("HFUZ").contains(QLatin1Char(entry.result));
    if (entry.opponent > 0 && bye) {
        problem = ReaderTexts::tr("%1: bye (%2) com adversário, nº %3")
                      .arg(name)
                      .arg(QLatin1Char(entry.result))
                      .arg(entry.opponent);
        return std::nullopt;
    }
    // "=" with no opponent is how some programs write a half-point bye.
    if (entry.opponent == 0 && entry.result == '=') {
        entry.result = 'H';
        entry.drawWithoutOpponent = true;
        return entry;
    }
    if (entry.opponent == 0 && QStringLiteral("10WDL").contains(QLatin1Char(entry.result))) {
        problem
            = ReaderTexts::tr("%1: resultado %2 sem adversário").arg(name, quoted(QString(QLatin1Char(entry.result))));
        return std::nullopt;
    }
    return entry;
}

} // namespace reader

namespace {

using reader::allDigits;
using reader::yearIn;

// A round's date in the 132 record is written YY/MM/DD; a four-digit year is taken as it is.
int roundDateYear(const QString &date)
{
    if (const int year = yearIn(date))
        return year;
    if (date.size() == 8 && date[2] == u'/' && date[5] == u'/' && allDigits(date.left(2)))
        return 2000 + date.left(2).toInt();
    return 0;
}

} // namespace

int TrfEvent::year() const
{
    if (const int end = yearIn(endDate))
        return end;
    if (const int start = yearIn(startDate))
        return start;
    for (auto date = roundDates.crbegin(); date != roundDates.crend(); ++date) {
        if (const int year = roundDateYear(*date))
            return year;
    }
    return 0;
}

const TrfPlayer *TrfEvent::player(int rank) const
{
    const auto found = std::lower_bound(
        players.begin(), players.end(), rank, [](const TrfPlayer &player, int wanted) { return player.rank < wanted; });
    return found != players.end() && found->rank == rank ? &*found : nullptr;
}

char TrfEvent::requestedAbsence(int rank, int round) const
{
    for (const TrfAbsence &absence : absences) {
        if (absence.round == round
            && std::find(absence.ranks.begin(), absence.ranks.end(), rank) != absence.ranks.end())
            return absence.result;
    }
    return 0;
}

TrfReading readTrf(const QByteArray &bytes, TrfPlayers players)
{
    return reader::Reader().read(bytes, players);
}

TrfReading readTrfFile(const QString &path)
{
    // A folder, a pipe or a device is no report, and a pipe would hold the program until written to.
    const QFileInfo info(path);
    if (info.exists() && !info.isFile())
        return TrfRefusal { reader::ReaderTexts::tr("O arquivo não é um TRF: não é um arquivo comum.") };
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return TrfRefusal { reader::ReaderTexts::tr("Não foi possível abrir o arquivo: %1").arg(file.errorString()) };
    // A report of the largest open is a few hundred kilobytes; anything far beyond is no report.
    constexpr qint64 Largest = 64 * 1024 * 1024;
    if (file.size() > Largest)
        return TrfRefusal {
            reader::ReaderTexts::tr("O arquivo não é um TRF: é grande demais (%1 bytes).").arg(file.size())
        };
    return readTrf(file.readAll());
}

} // namespace zul::tournament

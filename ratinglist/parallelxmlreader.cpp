#include "parallelxmlreader.h"

#include "plainxmlblock.h"
#include "xmllistreader.h"

#include <QBuffer>
#include <QByteArrayMatcher>
#include <QCoreApplication>
#include <algorithm>
#include <deque>
#include <future>
#include <string>
#include <thread>
#include <vector>

namespace zul::ratinglist {

namespace {

// The import's messages and the reasons a line is not read, in the window's language; the command
// line, which runs before any translation is installed, writes them as they are.
struct ReaderTexts {
    Q_DECLARE_TR_FUNCTIONS(zul::ratinglist::XmlListReader)
};

constexpr qsizetype BlockSize = 512 << 10;
constexpr qsizetype LongestPrologue = 64 << 10;
constexpr qsizetype PrologueRead = 256 << 10;
// A player is under a kilobyte; past this, what would be one is refused.
constexpr qsizetype LongestPlayer = 1 << 20;
// Of a block's unreadable players, those kept with their reason: the sink keeps only the first
// ones of the list anyway, and a block of nothing but bad players must not cost more than it.
constexpr std::size_t KeptReasons = 256;

// A block's players, their texts one after the other in one string and their numbers packed: a
// player of a few bytes must not cost a few hundred.
struct BlockResult {
    struct Player {
        std::int64_t line;
        std::int64_t id;
        std::int32_t numbers[10]; // rating, games and K of each kind, then the birth year
        std::uint32_t texts[8]; // where each text ends in text
    };
    void add(const PlayerRecord &record)
    {
        Player &player = players.emplace_back();
        player.line = record.line;
        player.id = record.id;
        int at = 0;
        for (const RecordKind *kind : { &record.standard, &record.rapid, &record.blitz }) {
            player.numbers[at++] = kind->rating;
            player.numbers[at++] = kind->games;
            player.numbers[at++] = kind->k;
        }
        player.numbers[9] = record.birthYear;
        at = 0;
        for (const std::string_view part : { record.name, record.federation, record.sex, record.title,
                 record.womanTitle, record.otherTitle, record.foaTitle, record.flag }) {
            text.append(part);
            player.texts[at++] = std::uint32_t(text.size());
        }
    }
    PlayerRecord view(std::size_t i) const
    {
        const Player &player = players[i];
        PlayerRecord out;
        out.line = player.line;
        out.id = player.id;
        int at = 0;
        for (RecordKind *kind : { &out.standard, &out.rapid, &out.blitz }) {
            kind->rating = player.numbers[at++];
            kind->games = player.numbers[at++];
            kind->k = player.numbers[at++];
        }
        out.birthYear = player.numbers[9];
        std::uint32_t start = i > 0 ? players[i - 1].texts[7] : 0;
        at = 0;
        for (std::string_view *part : { &out.name, &out.federation, &out.sex, &out.title, &out.womanTitle,
                 &out.otherTitle, &out.foaTitle, &out.flag }) {
            const std::uint32_t end = player.texts[at++];
            *part = std::string_view(text).substr(start, end - start);
            start = end;
        }
        return out;
    }

    struct Bad {
        std::int64_t line;
        std::size_t playersBefore;
    };
    std::vector<Player> players;
    std::string text;
    std::vector<Bad> badLines; // in block order, among the players
    std::vector<QString> reasons; // of the first KeptReasons bad lines; the rest say the last one
    ReadOutcome outcome;
};

class BlockSink : public RecordSink {
public:
    BlockSink(BlockResult &result, std::int64_t firstLine)
        : m_result(result)
        , m_lineOffset(firstLine - 1)
    {
    }
    bool player(const PlayerRecord &record) override
    {
        m_result.add(record);
        m_result.players.back().line += m_lineOffset;
        return true;
    }
    void badLine(std::int64_t line, const QString &why) override
    {
        m_result.badLines.push_back({ line + m_lineOffset, m_result.players.size() });
        if (m_result.reasons.size() < KeptReasons)
            m_result.reasons.push_back(why);
    }
    void monthFound(const QString &) override { }
    void progress(std::int64_t, std::int64_t) override { }

private:
    BlockResult &m_result;
    std::int64_t m_lineOffset;
};

BlockResult readBlock(const QByteArray &prologue, PlainXml plain, const QByteArray &block, std::int64_t firstLine)
{
    BlockResult result;
    if (plain != PlainXml::No) {
        BlockSink sink(result, firstLine);
        if (readPlainXmlBlock(
                std::string_view(block.constData(), std::size_t(block.size())), plain, sink, result.outcome)) {
            result.outcome.lines += firstLine - 1;
            return result;
        }
        result = BlockResult();
    }
    QByteArray document;
    document.reserve(prologue.size() + block.size() + 16);
    // The prologue keeps to its own lines' count: its line breaks, CR or LF, are taken out.
    document.append(QByteArray(prologue).replace('\n', ' ').replace('\r', ' ')).append(block).append("</playerslist>");
    QBuffer input(&document);
    input.open(QIODevice::ReadOnly);
    BlockSink sink(result, firstLine);
    result.outcome = readXmlList(input, sink);
    result.outcome.lines += firstLine - 1;
    return result;
}

// Where the block can end: after the last "</player>" from `from` on that is markup, not text
// of a CDATA section or a comment (pending begins outside both, after a player). -1 when none.
qsizetype lastPlayerEnd(const QByteArray &pending, qsizetype from)
{
    static const QByteArrayMatcher playerEnd(QByteArrayLiteral("</player>"));
    qsizetype best = -1;
    qsizetype at = 0;
    while (at < pending.size()) {
        // Such sections are rare: the ends between here and the next one are all markup.
        const qsizetype open = pending.indexOf("<!", at);
        const qsizetype stop = open < 0 ? pending.size() : open;
        for (qsizetype end = playerEnd.indexIn(pending, std::max(at, from)); end >= 0 && end + 9 <= stop;
             end = playerEnd.indexIn(pending, end + 1))
            best = end + 9;
        if (open < 0)
            break;
        const char *closer = nullptr;
        qsizetype inside = open + 2;
        if (pending.mid(open, 9) == "<![CDATA[")
            closer = "]]>", inside = open + 9;
        else if (pending.mid(open, 4) == "<!--")
            closer = "-->", inside = open + 4;
        if (!closer) {
            at = inside;
            continue;
        }
        const qsizetype close = pending.indexOf(closer, inside);
        if (close < 0)
            break; // not closed yet: no end after its start is markup
        at = close + 3;
    }
    return best;
}

bool blank(char c)
{
    return c == ' ' || c == '\n' || c == '\r' || c == '\t';
}

} // namespace

ReadOutcome readXmlListInParallel(QIODevice &input, RecordSink &sink)
{
    ReadOutcome outcome;
    bool readError = false;
    std::int64_t bytes = 0;
    // Appends up to `most` bytes of input to pending; false at the end of the input or on an error.
    const auto readMore = [&input, &readError, &bytes](QByteArray &pending, qsizetype most) {
        const qsizetype had = pending.size();
        pending.resize(had + most);
        const qint64 got = input.read(pending.data() + had, most);
        pending.resize(had + std::max<qint64>(got, 0));
        readError |= got < 0;
        bytes += std::max<qint64>(got, 0);
        return got > 0;
    };
    const auto readFailed = [&]() {
        outcome.status = ReadOutcome::Status::Failed;
        outcome.message = ReaderTexts::tr("erro ao ler o arquivo: %1").arg(input.errorString());
        return outcome;
    };
    const auto stoppedNow = [&]() {
        outcome.status = ReadOutcome::Status::Stopped;
        return outcome;
    };
    QByteArray pending;
    // The prologue: everything up to the end of the <playerslist> start tag. Blanks before it are
    // squeezed to one as they come, their lines counted, so that any amount of them costs nothing.
    std::int64_t squeezedLines = 0;
    qsizetype root = -1;
    qsizetype rootEnd = -1;
    bool inputEnded = false;
    while (rootEnd < 0) {
        if (sink.cancelled())
            return stoppedNow();
        if (pending.size() > LongestPrologue)
            break;
        const qsizetype had = pending.size();
        if (!readMore(pending, PrologueRead)) {
            inputEnded = true;
            break;
        }
        if (root < 0)
            root = pending.indexOf("<playerslist", std::max<qsizetype>(0, had - 12));
        if (root >= 0) {
            rootEnd = pending.indexOf('>', root);
        } else {
            // Only blanks before the root are squeezed: after it, they belong to the players' lines.
            const char *const begin = pending.constData();
            const char *firstBlank = begin + pending.size();
            while (firstBlank > begin && blank(firstBlank[-1]))
                --firstBlank;
            if (begin + pending.size() - firstBlank > 1) {
                squeezedLines += std::count(firstBlank, begin + pending.size(), '\n');
                pending.resize(firstBlank - begin);
                pending.append(' ');
            }
        }
        if (root >= 0 && rootEnd < 0 && pending.size() - root > LongestPrologue)
            break;
    }
    if (readError)
        return readFailed();
    if (rootEnd < 0 || pending.at(rootEnd - 1) == '/') {
        // Not this list's shape: the one-thread reader says why, from what was read (at most the
        // prologue's bound: a list's root comes after a few lines).
        if (!inputEnded && rootEnd < 0) {
            outcome.status = ReadOutcome::Status::NotAList;
            outcome.message = ReaderTexts::tr(
                "o arquivo não é uma lista de ratings FIDE: falta o elemento <playerslist> no começo do arquivo");
            return outcome;
        }
        QBuffer buffer(&pending);
        buffer.open(QIODevice::ReadOnly);
        return readXmlList(buffer, sink);
    }
    const QByteArray prologue = pending.left(rootEnd + 1);
    const PlainXml plain = plainXmlOf(std::string_view(prologue.constData(), std::size_t(prologue.size())));
    std::int64_t nextLine = 1 + prologue.count('\n') + squeezedLines;
    pending.remove(0, rootEnd + 1);

    const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, 4u);
    std::deque<std::future<BlockResult>> running;
    std::int64_t players = 0;
    bool stopped = false;

    // Hands the oldest block's players to the sink; false when reading must end.
    const auto deliverOldest = [&]() -> bool {
        BlockResult result = running.front().get();
        running.pop_front();
        std::size_t bad = 0;
        for (std::size_t i = 0; i <= result.players.size(); ++i) {
            for (; bad < result.badLines.size() && result.badLines[bad].playersBefore == i; ++bad)
                sink.badLine(result.badLines[bad].line, result.reasons[std::min(bad, result.reasons.size() - 1)]);
            if (i == result.players.size())
                break;
            if (!sink.player(result.view(i))) {
                stopped = true;
                return false;
            }
            ++players;
        }
        outcome.lines = result.outcome.lines;
        outcome.ratingColumns |= result.outcome.ratingColumns;
        if (result.outcome.status != ReadOutcome::Status::Read) {
            outcome.status = players == 0 && result.outcome.status == ReadOutcome::Status::NotAList
                ? ReadOutcome::Status::NotAList
                : ReadOutcome::Status::Failed;
            outcome.message = result.outcome.message;
            return false;
        }
        sink.progress(outcome.lines, bytes);
        return true;
    };

    bool atEnd = false;
    // Reads the next block onto pending; false when the file cannot be read.
    const auto readMoreInput = [&]() -> bool {
        atEnd = !readMore(pending, BlockSize);
        if (readError) {
            readFailed();
            return false;
        }
        return true;
    };
    while (!atEnd || !pending.isEmpty()) {
        // Asked once a block, whatever the block holds.
        if (sink.cancelled()) {
            stopped = true;
            break;
        }
        if (!atEnd && pending.size() < BlockSize) {
            if (!readMoreInput())
                break;
            if (!atEnd && pending.size() < BlockSize)
                continue;
        }
        // Cut after the last whole player; at the end, what is left must close the list.
        qsizetype cut;
        if (atEnd) {
            const qsizetype close = pending.lastIndexOf("</playerslist>");
            if (close < 0 || !pending.mid(close + 14).trimmed().isEmpty()) {
                outcome.status
                    = players == 0 && running.empty() ? ReadOutcome::Status::NotAList : ReadOutcome::Status::Failed;
                outcome.message = ReaderTexts::tr("XML inválido: a lista termina sem </playerslist>, cortada");
                break;
            }
            pending.truncate(close);
            cut = pending.size();
        } else {
            cut = lastPlayerEnd(pending, BlockSize / 2);
            if (cut < 0) {
                if (pending.size() > LongestPlayer) {
                    outcome.status = ReadOutcome::Status::Failed;
                    outcome.message = ReaderTexts::tr("XML inválido: um jogador sem </player> depois de %1 bytes")
                                          .arg(pending.size());
                    break;
                }
                // Nothing to cut yet: read on.
                if (!readMoreInput())
                    break;
                continue;
            }
        }
        QByteArray block = pending.left(cut);
        pending.remove(0, cut);
        const std::int64_t firstLine = nextLine;
        nextLine += block.count('\n');
        running.push_back(std::async(std::launch::async, [&prologue, plain, block = std::move(block), firstLine] {
            return readBlock(prologue, plain, block, firstLine);
        }));
        if (running.size() >= threads && !deliverOldest())
            break;
        if (atEnd)
            pending.clear();
    }
    while (!running.empty()) {
        if (stopped || outcome.status != ReadOutcome::Status::Read || sink.cancelled()) {
            stopped |= outcome.status == ReadOutcome::Status::Read;
            running.front().wait();
            running.pop_front();
            continue;
        }
        if (!deliverOldest())
            continue;
    }
    if (stopped)
        outcome.status = ReadOutcome::Status::Stopped;
    return outcome;
}

} // namespace zul::ratinglist

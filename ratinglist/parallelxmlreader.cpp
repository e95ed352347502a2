#include "parallelxmlreader.h"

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
constexpr qsizetype LongestPlayer = 16 << 20;

// A record that owns its texts, kept until the sink takes it.
struct OwnedRecord {
    explicit OwnedRecord(const PlayerRecord &record)
        : record(record)
        , texts { std::string(record.name), std::string(record.federation), std::string(record.sex),
            std::string(record.title), std::string(record.womanTitle), std::string(record.otherTitle),
            std::string(record.foaTitle), std::string(record.flag) }
    {
    }
    PlayerRecord view() const
    {
        PlayerRecord out = record;
        out.name = texts[0];
        out.federation = texts[1];
        out.sex = texts[2];
        out.title = texts[3];
        out.womanTitle = texts[4];
        out.otherTitle = texts[5];
        out.foaTitle = texts[6];
        out.flag = texts[7];
        return out;
    }
    PlayerRecord record;
    std::string texts[8];
};

struct BlockResult {
    std::vector<OwnedRecord> players;
    std::vector<std::pair<std::int64_t, QString>> badLines; // in block order, among the players
    std::vector<std::size_t> badLinesBefore; // how many players come before each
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
        m_result.players.emplace_back(record);
        m_result.players.back().record.line += m_lineOffset;
        return true;
    }
    void badLine(std::int64_t line, const QString &why) override
    {
        m_result.badLines.emplace_back(line + m_lineOffset, why);
        m_result.badLinesBefore.push_back(m_result.players.size());
    }
    void monthFound(const QString &) override { }
    void progress(std::int64_t, std::int64_t) override { }

private:
    BlockResult &m_result;
    std::int64_t m_lineOffset;
};

BlockResult readBlock(const QByteArray &prologue, const QByteArray &block, std::int64_t firstLine)
{
    BlockResult result;
    QByteArray document;
    document.reserve(prologue.size() + block.size() + 16);
    // The prologue keeps to its own lines' count: its line breaks are taken out.
    document.append(QByteArray(prologue).replace('\n', ' ')).append(block).append("</playerslist>");
    QBuffer input(&document);
    input.open(QIODevice::ReadOnly);
    BlockSink sink(result, firstLine);
    result.outcome = readXmlList(input, sink);
    result.outcome.lines += firstLine - 1;
    return result;
}

} // namespace

ReadOutcome readXmlListInParallel(QIODevice &input, RecordSink &sink)
{
    ReadOutcome outcome;
    bool readError = false;
    // Appends up to a block of input to pending; false at the end of the input or on an error.
    const auto readMore = [&input, &readError](QByteArray &pending, qsizetype most) {
        const qsizetype had = pending.size();
        pending.resize(had + most);
        const qint64 got = input.read(pending.data() + had, most);
        pending.resize(had + std::max<qint64>(got, 0));
        readError |= got < 0;
        return got > 0;
    };
    QByteArray pending;
    // The prologue: everything up to the end of the <playerslist> start tag.
    qsizetype rootEnd = -1;
    while (rootEnd < 0) {
        if (pending.size() > LongestPrologue || !readMore(pending, 64 << 10))
            break;
        const qsizetype root = pending.indexOf("<playerslist");
        if (root >= 0)
            rootEnd = pending.indexOf('>', root);
    }
    if (rootEnd < 0 || pending.at(rootEnd - 1) == '/') {
        // Not this list's shape: the one-thread reader says why.
        QByteArray whole = pending + input.readAll();
        QBuffer buffer(&whole);
        buffer.open(QIODevice::ReadOnly);
        return readXmlList(buffer, sink);
    }
    const QByteArray prologue = pending.left(rootEnd + 1);
    std::int64_t nextLine = 1 + prologue.count('\n');
    pending.remove(0, rootEnd + 1);

    const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, 4u);
    std::deque<std::future<BlockResult>> running;
    std::int64_t bytes = prologue.size();
    std::int64_t players = 0;
    bool stopped = false;

    // Hands the oldest block's players to the sink; false when reading must end.
    const auto deliverOldest = [&]() -> bool {
        BlockResult result = running.front().get();
        running.pop_front();
        std::size_t bad = 0;
        for (std::size_t i = 0; i <= result.players.size(); ++i) {
            for (; bad < result.badLines.size() && result.badLinesBefore[bad] == i; ++bad)
                sink.badLine(result.badLines[bad].first, result.badLines[bad].second);
            if (i == result.players.size())
                break;
            if (!sink.player(result.players[i].view())) {
                stopped = true;
                return false;
            }
            ++players;
        }
        outcome.lines = result.outcome.lines;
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

    static const QByteArrayMatcher playerEnd(QByteArrayLiteral("</player>"));
    bool atEnd = false;
    // Reads the next block onto pending, counting its bytes; false when the file cannot be read.
    const auto readMoreInput = [&]() -> bool {
        const qsizetype had = pending.size();
        atEnd = !readMore(pending, BlockSize);
        bytes += pending.size() - had;
        if (readError) {
            outcome.status = ReadOutcome::Status::Failed;
            outcome.message = ReaderTexts::tr("erro ao ler o arquivo: %1").arg(input.errorString());
            return false;
        }
        return true;
    };
    while (!atEnd || !pending.isEmpty()) {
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
            qsizetype last = -1;
            for (qsizetype at = playerEnd.indexIn(pending, BlockSize / 2); at >= 0;
                 at = playerEnd.indexIn(pending, at + 1))
                last = at;
            if (last < 0) {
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
            cut = last + 9;
        }
        QByteArray block = pending.left(cut);
        pending.remove(0, cut);
        const std::int64_t firstLine = nextLine;
        nextLine += block.count('\n');
        running.push_back(std::async(std::launch::async,
            [&prologue, block = std::move(block), firstLine] { return readBlock(prologue, block, firstLine); }));
        if (running.size() >= threads && !deliverOldest())
            break;
        if (atEnd)
            pending.clear();
    }
    while (!running.empty()) {
        if (stopped || outcome.status != ReadOutcome::Status::Read) {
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

// The rating list's readers on any bytes, as a downloaded file may hold: the TXT reader and the
// XML reader must end in a defined outcome, hand over only players with an ID above zero and
// numbers that are blank (-1) or read, texts without control characters, count every line they
// skip (a line ends in LF, CRLF or CR), and the searchable form of every name must be lower case,
// blank-separated, without blanks at its ends. What the XML list's plain reader (plainxmlblock.h)
// takes as its own, it reads as QXmlStreamReader does, player for player.

#include "fieldtext.h"
#include "fuzzcheck.h"
#include "namekey.h"
#include "plainxmlblock.h"
#include "txtlistreader.h"
#include "xmllistreader.h"

#include <QBuffer>

using namespace zul::ratinglist;

namespace {

void checkKey(const std::string &key)
{
    FUZZ_REQUIRE(key.empty() || (key.front() != ' ' && key.back() != ' '), QString::fromStdString(key));
    FUZZ_REQUIRE(key.find("  ") == std::string::npos, QString::fromStdString(key));
    for (const char c : key)
        FUZZ_REQUIRE(!(c >= 'A' && c <= 'Z') && c != ',', QString::fromStdString(key));
}

class CheckingSink : public RecordSink {
public:
    bool player(const PlayerRecord &record) override
    {
        FUZZ_REQUIRE(record.id > 0, QString::number(record.id));
        FUZZ_REQUIRE(record.line > m_lastLine || record.line == m_lastLine, QString::number(record.line));
        for (const RecordKind *kind : { &record.standard, &record.rapid, &record.blitz }) {
            FUZZ_REQUIRE(kind->rating >= NoNumber && kind->games >= NoNumber && kind->k >= NoNumber,
                QString::number(kind->rating));
        }
        for (const std::string_view text : { record.name, record.federation, record.sex, record.title,
                 record.womanTitle, record.otherTitle, record.foaTitle, record.flag })
            FUZZ_REQUIRE(!hasControls(text), QString::fromUtf8(text.data(), qsizetype(text.size())));
        checkKey(nameKey(record.name));
        checkKey(turnedNameKey(record.name));
        m_lastLine = record.line;
        ++players;
        return true;
    }
    void badLine(std::int64_t line, const QString &why) override
    {
        FUZZ_REQUIRE(line > 0 && !why.isEmpty(), why);
        ++badLines;
    }
    void monthFound(const QString &month) override { FUZZ_REQUIRE(month.size() == 7, month); }
    void progress(std::int64_t, std::int64_t) override { }

    std::int64_t players = 0;
    std::int64_t badLines = 0;

private:
    std::int64_t m_lastLine = 0;
};

// Each record and bad line as a line of text, to compare two readings.
class RecordingSink : public RecordSink {
public:
    bool player(const PlayerRecord &r) override
    {
        QStringList fields { QString::number(r.line + shift), QString::number(r.id) };
        for (const std::string_view text :
            { r.name, r.federation, r.sex, r.title, r.womanTitle, r.otherTitle, r.foaTitle, r.flag })
            fields << QString::fromUtf8(text.data(), qsizetype(text.size()));
        for (const RecordKind *kind : { &r.standard, &r.rapid, &r.blitz })
            fields << QString::number(kind->rating) << QString::number(kind->games) << QString::number(kind->k);
        fields << QString::number(r.birthYear);
        lines << fields.join(u'|');
        return true;
    }
    void badLine(std::int64_t line, const QString &why) override
    {
        lines << QString::number(line + shift) + u' ' + why;
    }
    void monthFound(const QString &) override { }
    void progress(std::int64_t, std::int64_t) override { }

    QStringList lines;
    std::int64_t shift = 0; // added to the lines given
};

// The input cut as the parallel reader cuts a list: the prologue up to the root's start tag, the
// players up to the root's end tag.
void checkPlainReading(const QByteArray &bytes)
{
    const qsizetype root = bytes.indexOf("<playerslist");
    const qsizetype rootEnd = root < 0 ? -1 : bytes.indexOf('>', root);
    const qsizetype close = bytes.lastIndexOf("</playerslist>");
    if (rootEnd < 0 || close <= rootEnd)
        return;
    const QByteArray prologue = bytes.left(rootEnd + 1);
    const QByteArray block = bytes.mid(rootEnd + 1, close - rootEnd - 1);
    // The plain reader counts the block's lines from 1, as the parallel reader hands it over.
    RecordingSink plain;
    plain.shift = prologue.count('\n') + prologue.count('\r') - prologue.count("\r\n");
    ReadOutcome plainOutcome;
    const PlainXml encoding = plainXmlOf(std::string_view(prologue.constData(), std::size_t(prologue.size())));
    if (!readPlainXmlBlock(
            std::string_view(block.constData(), std::size_t(block.size())), encoding, plain, plainOutcome))
        return;
    QByteArray document = prologue + block + "</playerslist>";
    QBuffer input(&document);
    input.open(QIODevice::ReadOnly);
    RecordingSink qt;
    const ReadOutcome qtOutcome = readXmlList(input, qt);
    FUZZ_REQUIRE(qtOutcome.status == ReadOutcome::Status::Read, qtOutcome.message);
    FUZZ_REQUIRE(plainOutcome.ratingColumns == qtOutcome.ratingColumns, QString::number(plainOutcome.ratingColumns));
    FUZZ_REQUIRE(plainOutcome.lines + plain.shift == qtOutcome.lines, QString::number(plainOutcome.lines));
    FUZZ_REQUIRE(plain.lines.size() == qt.lines.size(), QString::number(plain.lines.size()));
    for (qsizetype at = 0; at < plain.lines.size(); ++at)
        FUZZ_REQUIRE(
            plain.lines.at(at) == qt.lines.at(at), plain.lines.at(at) + QStringLiteral(" / ") + qt.lines.at(at));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    for (const bool xml : { false, true }) {
        QBuffer input;
        input.setData(bytes);
        input.open(QIODevice::ReadOnly);
        CheckingSink sink;
        const ReadOutcome outcome = xml ? readXmlList(input, sink) : readTxtList(input, ListKind::Standard, sink);
        FUZZ_REQUIRE(outcome.status != ReadOutcome::Status::Stopped, QStringLiteral("stopped by nobody"));
        if (outcome.status == ReadOutcome::Status::NotAList)
            FUZZ_REQUIRE(!outcome.message.isEmpty(), QStringLiteral("refused without a reason"));
        if (!xml)
            FUZZ_REQUIRE(sink.players + sink.badLines <= bytes.count('\n') + bytes.count('\r') + 1,
                QString::number(sink.players));
    }
    checkPlainReading(bytes);
    checkKey(queryKey(fuzz::utf16Text(data, size)));
    return 0;
}

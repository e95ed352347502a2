#include "plainxmlblock.h"

#include "xmlplayer.h"

#include <QByteArray>
#include <QXmlStreamReader>
#include <array>
#include <cstring>
#include <string>

namespace zul::ratinglist {

namespace {

using namespace xmlplayer;

bool blank(char c)
{
    return c == ' ' || c == '\n' || c == '\r' || c == '\t';
}

// The length of the UTF-8 character at `at`, or 0 when it is not one XML takes as it is: a bad
// or overlong sequence, a surrogate, U+FFFE, U+FFFF, or a C1 control (which the readers replace).
int characterLength(const char *at, const char *end)
{
    const auto byte = [at](int i) { return static_cast<unsigned char>(at[i]); };
    const auto follows = [&](int n) {
        if (end - at < n)
            return false;
        for (int i = 1; i < n; ++i) {
            if ((byte(i) & 0xc0) != 0x80)
                return false;
        }
        return true;
    };
    const unsigned char lead = byte(0);
    if (lead >= 0xc2 && lead <= 0xdf)
        return follows(2) && !(lead == 0xc2 && byte(1) <= 0x9f) ? 2 : 0;
    if (lead >= 0xe0 && lead <= 0xef) {
        if (!follows(3))
            return 0;
        const std::uint32_t code = (lead & 0x0fu) << 12 | (byte(1) & 0x3fu) << 6 | (byte(2) & 0x3fu);
        return code >= 0x800 && (code < 0xd800 || code > 0xdfff) && code != 0xfffe && code != 0xffff ? 3 : 0;
    }
    if (lead >= 0xf0 && lead <= 0xf4) {
        if (!follows(4))
            return 0;
        const std::uint32_t code
            = (lead & 0x07u) << 18 | (byte(1) & 0x3fu) << 12 | (byte(2) & 0x3fu) << 6 | (byte(3) & 0x3fu);
        return code >= 0x10000 && code <= 0x10ffff ? 4 : 0;
    }
    return 0;
}

// The named entity at `at` (just past its '&') and where it ends; 0 for any other.
char entityAt(const char *&at, const char *end)
{
    static constexpr std::pair<std::string_view, char> Named[]
        = { { "amp;", '&' }, { "lt;", '<' }, { "gt;", '>' }, { "quot;", '"' }, { "apos;", '\'' } };
    for (const auto &[name, character] : Named) {
        if (std::size_t(end - at) >= name.size() && std::memcmp(at, name.data(), name.size()) == 0) {
            at += name.size();
            return character;
        }
    }
    return 0;
}

// An element's text, from `at` up to the '<' after it, trimmed, as UTF-8; its entities replaced,
// or its Latin-1 letters written in UTF-8, into spare. False when it is not clean text of one line.
bool readText(const char *&at, const char *end, bool latin1, std::string_view &text, std::string &spare)
{
    const char *const start = at;
    const auto *const close = static_cast<const char *>(std::memchr(at, '<', std::size_t(end - at)));
    if (!close)
        return false;
    bool rewritten = false;
    for (const char *c = start; c < close;) {
        const auto byte = static_cast<unsigned char>(*c);
        if (byte >= 0x20 && byte < 0x7f) {
            rewritten |= byte == '&';
            // "]]>" is not allowed in text.
            if (byte == '>' && c - start >= 2 && c[-1] == ']' && c[-2] == ']')
                return false;
            ++c;
        } else if (latin1 && byte >= 0xa0) {
            rewritten = true;
            ++c;
        } else if (const int length = !latin1 && byte >= 0x80 ? characterLength(c, close) : 0; length > 0) {
            c += length;
        } else {
            return false;
        }
    }
    at = close;
    text = std::string_view(start, std::size_t(close - start));
    if (rewritten) {
        spare.clear();
        for (const char *c = start; c < close;) {
            const auto byte = static_cast<unsigned char>(*c);
            if (latin1 && byte >= 0x80) {
                spare.push_back(char(0xc0 | byte >> 6));
                spare.push_back(char(0x80 | (byte & 0x3f)));
                ++c;
            } else if (byte != '&') {
                spare.push_back(*c++);
            } else if (const char character = entityAt(++c, close); character) {
                spare.push_back(character);
            } else {
                return false;
            }
        }
        text = spare;
    }
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return true;
}

} // namespace

PlainXml plainXmlOf(std::string_view prologue)
{
    std::string_view rest = prologue;
    if (rest.substr(0, 3) == "\xef\xbb\xbf")
        rest.remove_prefix(3);
    for (const char c : rest) {
        if (!blank(c) && (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) >= 0x7f))
            return PlainXml::No;
    }
    // Well-formed as a document of its own, as readXmlList would find it before any block.
    QByteArray document(prologue.data(), qsizetype(prologue.size()));
    document.append("</playerslist>");
    QXmlStreamReader xml(document);
    PlainXml encoding = PlainXml::Utf8;
    bool root = false;
    while (!xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::StartDocument: {
            const QStringView declared = xml.documentEncoding();
            if (!xml.documentVersion().isEmpty() && xml.documentVersion() != u"1.0")
                return PlainXml::No;
            if (declared.compare(u"iso-8859-1", Qt::CaseInsensitive) == 0
                || declared.compare(u"latin1", Qt::CaseInsensitive) == 0)
                encoding = PlainXml::Latin1;
            else if (!declared.isEmpty() && declared.compare(u"utf-8", Qt::CaseInsensitive) != 0)
                return PlainXml::No;
            break;
        }
        case QXmlStreamReader::DTD:
        case QXmlStreamReader::EntityReference:
            return PlainXml::No;
        case QXmlStreamReader::StartElement:
            root = xml.name() == u"playerslist";
            break;
        default:
            break;
        }
    }
    return !xml.hasError() && root ? encoding : PlainXml::No;
}

bool readPlainXmlBlock(std::string_view block, PlainXml encoding, RecordSink &sink, ReadOutcome &outcome)
{
    if (encoding == PlainXml::No)
        return false;
    const bool latin1 = encoding == PlainXml::Latin1;
    const char *at = block.data();
    const char *const end = at + block.size();
    std::int64_t line = 1;
    // Line breaks as XML counts them: CR LF, CR and LF are one each.
    const auto skipBlanks = [&] {
        for (; at < end && blank(*at); ++at) {
            if (*at == '\n' || (*at == '\r' && (at + 1 == end || at[1] != '\n')))
                ++line;
        }
    };
    const auto take = [&](std::string_view literal) {
        if (std::size_t(end - at) < literal.size() || std::memcmp(at, literal.data(), literal.size()) != 0)
            return false;
        at += literal.size();
        return true;
    };
    Texts texts;
    std::array<std::string, TagCount> spare;
    unsigned columns = 0;
    skipBlanks();
    while (at < end) {
        if (!take("<player>"))
            return false;
        const std::int64_t playerLine = line;
        texts.fill({});
        int expected = 0;
        for (;;) {
            skipBlanks();
            if (take("</player>"))
                break;
            if (!take("<"))
                return false;
            const char *const nameStart = at;
            while (at < end && ((*at >= 'a' && *at <= 'z') || *at == '_'))
                ++at;
            const std::string_view name(nameStart, std::size_t(at - nameStart));
            const std::optional<Tag> tag = tagOf(name, expected);
            if (!tag)
                return false;
            expected = *tag + 1;
            columns |= ratingColumnOf(*tag);
            if (take("/>")) {
                texts[*tag] = {};
                continue;
            }
            if (!take(">") || !readText(at, end, latin1, texts[*tag], spare[*tag]) || !take("</") || !take(name)
                || !take(">"))
                return false;
        }
        if (!handOver(texts, playerLine, sink)) {
            outcome.status = ReadOutcome::Status::Stopped;
            break;
        }
        skipBlanks();
    }
    outcome.lines = line;
    outcome.ratingColumns |= columns;
    return true;
}

} // namespace zul::ratinglist

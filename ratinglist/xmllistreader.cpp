#include "xmllistreader.h"

#include "fieldtext.h"
#include "xmlplayer.h"

#include <QCoreApplication>
#include <QIODevice>
#include <QXmlStreamReader>
#include <algorithm>
#include <array>
#include <string>

namespace zul::ratinglist {

namespace {

// The import's messages and the reasons a line is not read, in the window's language; the command
// line, which runs before any translation is installed, writes them as they are.
struct ReaderTexts {
    Q_DECLARE_TR_FUNCTIONS(zul::ratinglist::XmlListReader)
};

using namespace xmlplayer;

constexpr int ProgressEvery = 4096;

// The element's text as trimmed UTF-8, without a string made for it: nearly all of it is ASCII.
void readText(QXmlStreamReader &xml, std::string &value)
{
    value.clear();
    int depth = 1;
    while (depth > 0 && !xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::StartElement:
            ++depth;
            break;
        case QXmlStreamReader::EndElement:
            --depth;
            break;
        case QXmlStreamReader::Characters:
            if (depth == 1) {
                const QStringView text = xml.text();
                if (std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; })) {
                    for (const QChar c : text)
                        value.push_back(char(c.unicode()));
                } else {
                    const QByteArray utf8 = text.toUtf8();
                    value.append(utf8.constData(), std::size_t(utf8.size()));
                }
            }
            break;
        default:
            break;
        }
    }
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!value.empty() && blank(value.back()))
        value.pop_back();
    std::size_t start = 0;
    while (start < value.size() && blank(value[start]))
        ++start;
    value.erase(0, start);
}

} // namespace

ReadOutcome readXmlList(QIODevice &input, RecordSink &sink)
{
    ReadOutcome outcome;
    QXmlStreamReader xml(&input);
    std::array<std::string, TagCount> values;
    std::int64_t players = 0;

    if (!xml.readNextStartElement() || xml.name() != QLatin1String("playerslist")) {
        outcome.status = ReadOutcome::Status::NotAList;
        outcome.message = ReaderTexts::tr("o arquivo não é uma lista de ratings FIDE: falta o elemento <playerslist>");
        return outcome;
    }
    while (xml.readNextStartElement()) {
        if (xml.name() != QLatin1String("player")) {
            xml.skipCurrentElement();
            continue;
        }
        const std::int64_t line = xml.lineNumber();
        for (std::string &value : values)
            value.clear();
        while (xml.readNextStartElement()) {
            const std::optional<Tag> tag = tagOf(xml.name());
            if (!tag) {
                xml.skipCurrentElement();
                continue;
            }
            readText(xml, values[*tag]);
            outcome.ratingColumns |= ratingColumnOf(*tag);
        }
        if (xml.hasError())
            break;
        ++players;

        for (const Tag tag : { Name, Country, Sex, Title, WTitle, OTitle, FoaTitle, Flag }) {
            if (hasControls(values[tag]))
                replaceControls(values[tag]);
        }
        Texts texts;
        for (std::size_t at = 0; at < TagCount; ++at)
            texts[at] = values[at];
        if (!handOver(texts, line, sink)) {
            outcome.status = ReadOutcome::Status::Stopped;
            outcome.lines = xml.lineNumber();
            return outcome;
        }
        if (players % ProgressEvery == 0)
            sink.progress(xml.lineNumber(), xml.characterOffset());
    }
    outcome.lines = xml.lineNumber();
    if (xml.hasError()) {
        // A list cut short or spoilt cannot be trusted to the end: nothing of it is kept.
        outcome.status = players == 0 ? ReadOutcome::Status::NotAList : ReadOutcome::Status::Failed;
        outcome.message = ReaderTexts::tr("XML inválido na linha %1: %2").arg(xml.lineNumber()).arg(xml.errorString());
        return outcome;
    }
    sink.progress(xml.lineNumber(), xml.characterOffset());
    return outcome;
}

} // namespace zul::ratinglist

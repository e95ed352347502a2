#include "txtlistreader.h"

#include "listmonth.h"

#include <QCoreApplication>
#include <QIODevice>
#include <QRegularExpression>
#include <array>
#include <charconv>
#include <string>
#include <vector>

namespace zul::ratinglist {

ListKind listKindFromName(const QString &fileName)
{
    const QString name = fileName.section(u'/', -1).toLower();
    if (name.startsWith(QLatin1String("rapid")))
        return ListKind::Rapid;
    if (name.startsWith(QLatin1String("blitz")))
        return ListKind::Blitz;
    return ListKind::Standard;
}

namespace {

// The import's messages and the reasons a line is not read, in the window's language; the command
// line, which runs before any translation is installed, writes them as they are.
struct ReaderTexts {
    Q_DECLARE_TR_FUNCTIONS(zul::ratinglist::TxtListReader)
};

enum Field {
    Id,
    Name,
    Fed,
    Sex,
    Tit,
    WTit,
    OTit,
    Foa,
    SRating,
    SGames,
    SK,
    RRating,
    RGames,
    RK,
    BRating,
    BGames,
    BK,
    Birth,
    Flag,
    FieldCount
};

struct Column {
    Field field;
    std::size_t start;
    std::size_t end; // npos: to the end of the line
    const char *caption;
};

constexpr std::size_t BlockSize = 1 << 20;
constexpr std::size_t LongestLine = 4096;
constexpr int ProgressEvery = 8192;

std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r'))
        text.remove_suffix(1);
    return text;
}

// Digits only, or blank; anything else is an unreadable field.
bool readNumber(std::string_view text, int &value)
{
    text = trimmed(text);
    if (text.empty()) {
        value = NoNumber;
        return true;
    }
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() && value >= 0;
}

bool validUtf8(std::string_view text)
{
    return !QString::fromUtf8(text.data(), qsizetype(text.size())).contains(QChar::ReplacementCharacter);
}

class Header {
public:
    // The columns and their places, from the names in the header line; false when the line is
    // not a list's header.
    bool read(std::string_view line, ListKind kind, QString &month)
    {
        static const QRegularExpression monthColumn(QStringLiteral("^[A-Z]{3}\\d\\d$"));
        const Field kindRating = kind == ListKind::Rapid ? RRating : kind == ListKind::Blitz ? BRating : SRating;
        std::vector<std::pair<std::size_t, std::string>> names;
        std::size_t at = 0;
        while (at < line.size()) {
            while (at < line.size() && line[at] == ' ')
                ++at;
            if (at >= line.size())
                break;
            std::size_t end = at;
            while (end < line.size() && line[end] != ' ')
                ++end;
            std::string name(line.substr(at, end - at));
            // "ID Number" is the one name with a blank inside.
            if (name == "ID" && line.substr(end, 7) == " Number") {
                end += 7;
                name = "ID Number";
            }
            names.emplace_back(at, name);
            at = end;
        }
        static const std::array<std::pair<const char *, Field>, 22> known { {
            { "ID Number", Id },
            { "Name", Name },
            { "Fed", Fed },
            { "Sex", Sex },
            { "Tit", Tit },
            { "WTit", WTit },
            { "OTit", OTit },
            { "FOA", Foa },
            { "SRtng", SRating },
            { "SGm", SGames },
            { "SK", SK },
            { "RRtng", RRating },
            { "RGm", RGames },
            { "Rk", RK },
            { "BRtng", BRating },
            { "BGm", BGames },
            { "BK", BK },
            { "B-day", Birth },
            { "Bday", Birth },
            { "Flag", Flag },
            { "Gms", SGames },
            { "K", SK },
        } };
        m_columns.clear();
        for (std::size_t i = 0; i < names.size(); ++i) {
            const std::string &name = names[i].second;
            std::optional<Field> field;
            for (const auto &[caption, which] : known) {
                if (name == caption)
                    field = which;
            }
            if (field && (name == "Gms" || name == "K"))
                field = Field(int(kindRating) + (name == "Gms" ? 1 : 2));
            if (!field && monthColumn.match(QString::fromStdString(name)).hasMatch()) {
                field = kindRating;
                month = monthFromName(QString::fromStdString(name));
            }
            if (!field)
                continue;
            const std::size_t end = i + 1 < names.size() ? names[i + 1].first : std::string::npos;
            m_columns.push_back({ *field, names[i].first, end, nullptr });
        }
        bool hasId = false, hasName = false, hasRating = false;
        m_minimumWidth = 0;
        for (const Column &column : m_columns) {
            hasId |= column.field == Id;
            hasName |= column.field == Name;
            const bool numeric = column.field >= SRating && column.field <= BK;
            hasRating |= numeric;
            // A line must reach its last rating column; only the birth year and flag after it
            // may be missing.
            if (numeric)
                m_minimumWidth = std::max(m_minimumWidth, column.start + 1);
        }
        return hasId && hasName && hasRating && m_columns.front().field == Id;
    }

    const std::vector<Column> &columns() const { return m_columns; }
    std::size_t minimumWidth() const { return m_minimumWidth; }

private:
    std::vector<Column> m_columns;
    std::size_t m_minimumWidth = 0;
};

const char *fieldCaption(Field field)
{
    static const std::array<const char *, FieldCount> captions { "ID Number", "Name", "Fed", "Sex", "Tit", "WTit",
        "OTit", "FOA", "SRtng", "SGm", "SK", "RRtng", "RGm", "Rk", "BRtng", "BGm", "BK", "B-day", "Flag" };
    return captions[std::size_t(field)];
}

class LineParser {
public:
    explicit LineParser(const Header &header)
        : m_header(header)
    {
    }

    // Fills the record from the line, or says why the line cannot be read.
    QString parse(std::string_view line, PlayerRecord &record)
    {
        if (line.size() < m_header.minimumWidth())
            return ReaderTexts::tr("linha curta (%1 caracteres)").arg(line.size());
        if (line.size() > LongestLine)
            return ReaderTexts::tr("linha longa demais (%1 caracteres)").arg(line.size());
        record = PlayerRecord();
        for (const Column &column : m_header.columns()) {
            std::string_view field;
            if (column.start < line.size())
                field = line.substr(
                    column.start, column.end == std::string::npos ? std::string::npos : column.end - column.start);
            int number = NoNumber;
            switch (column.field) {
            case Id: {
                field = trimmed(field);
                std::int64_t id = 0;
                const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), id);
                if (field.empty() || error != std::errc() || end != field.data() + field.size() || id <= 0)
                    return ReaderTexts::tr("ID FIDE não numérico");
                record.id = id;
                break;
            }
            case Name:
                record.name = asUtf8(trimmed(field));
                break;
            case Fed:
                record.federation = trimmed(field);
                break;
            case Sex:
                record.sex = trimmed(field);
                break;
            case Tit:
                record.title = trimmed(field);
                break;
            case WTit:
                record.womanTitle = trimmed(field);
                break;
            case OTit:
                record.otherTitle = trimmed(field);
                break;
            case Foa:
                record.foaTitle = trimmed(field);
                break;
            case Flag:
                record.flag = trimmed(field);
                break;
            case Birth:
                // A year that cannot be read is left out rather than losing the player.
                if (!readNumber(field, number) || number == 0)
                    number = NoNumber;
                record.birthYear = number;
                break;
            default: {
                if (!readNumber(field, number))
                    return ReaderTexts::tr("valor não numérico na coluna %1")
                        .arg(QLatin1String(fieldCaption(column.field)));
                RecordKind &kind = column.field <= SK ? record.standard
                    : column.field <= RK              ? record.rapid
                                                      : record.blitz;
                const int part = (int(column.field) - int(SRating)) % 3;
                (part == 0 ? kind.rating : part == 1 ? kind.games : kind.k) = number;
                break;
            }
            }
        }
        return QString();
    }

private:
    // Real files are ASCII, but a few were written in Latin-1: such a name is turned into UTF-8.
    std::string_view asUtf8(std::string_view name)
    {
        bool plain = true;
        for (const char c : name)
            plain &= static_cast<unsigned char>(c) < 0x80;
        if (plain || validUtf8(name))
            return name;
        const QByteArray converted = QString::fromLatin1(name.data(), qsizetype(name.size())).toUtf8();
        m_converted.assign(converted.constData(), std::size_t(converted.size()));
        return m_converted;
    }

    const Header &m_header;
    std::string m_converted;
};

} // namespace

ReadOutcome readTxtList(QIODevice &input, ListKind kind, RecordSink &sink)
{
    ReadOutcome outcome;
    std::vector<char> block(BlockSize);
    std::string carried; // the start of a line cut by the end of a block
    std::int64_t lineNumber = 0;
    std::int64_t bytes = 0;
    Header header;
    bool haveHeader = false;
    std::optional<LineParser> parser;
    PlayerRecord record;

    // Answers false when the reading must end (not a list, or stopped).
    auto takeLine = [&](std::string_view line) -> bool {
        ++lineNumber;
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (trimmed(line).empty())
            return true;
        if (!haveHeader) {
            QString month;
            if (line.find('\0') != std::string_view::npos || !header.read(line, kind, month)) {
                outcome.status = ReadOutcome::Status::NotAList;
                outcome.message = QStringLiteral(
                    "o arquivo não é uma lista de ratings FIDE: a primeira linha não é o cabeçalho da lista "
                    "(ID Number, Name, Fed, ...)");
                return false;
            }
            haveHeader = true;
            parser.emplace(header);
            if (!month.isEmpty())
                sink.monthFound(month);
            return true;
        }
        const QString problem = parser->parse(line, record);
        record.line = lineNumber;
        if (!problem.isEmpty()) {
            sink.badLine(lineNumber, problem);
            return true;
        }
        if (!sink.player(record)) {
            outcome.status = ReadOutcome::Status::Stopped;
            return false;
        }
        if (lineNumber % ProgressEvery == 0)
            sink.progress(lineNumber, bytes);
        return true;
    };

    for (;;) {
        const qint64 got = input.read(block.data(), qint64(block.size()));
        if (got < 0) {
            outcome.status = haveHeader ? ReadOutcome::Status::Failed : ReadOutcome::Status::NotAList;
            outcome.message = ReaderTexts::tr("erro ao ler o arquivo: %1").arg(input.errorString());
            return outcome;
        }
        if (got == 0)
            break;
        bytes += got;
        std::string_view data(block.data(), std::size_t(got));
        std::size_t at = 0;
        while (at < data.size()) {
            const std::size_t newline = data.find('\n', at);
            if (newline == std::string_view::npos) {
                carried.append(data.substr(at));
                // A "line" that never ends is no list line: keep only what tells its length.
                if (carried.size() > 16 * LongestLine && !haveHeader) {
                    outcome.status = ReadOutcome::Status::NotAList;
                    outcome.message
                        = ReaderTexts::tr("o arquivo não é uma lista de ratings FIDE: não há linhas de texto");
                    return outcome;
                }
                break;
            }
            std::string_view line = data.substr(at, newline - at);
            bool goOn;
            if (!carried.empty()) {
                carried.append(line);
                goOn = takeLine(carried);
                carried.clear();
            } else {
                goOn = takeLine(line);
            }
            if (!goOn) {
                outcome.lines = lineNumber;
                return outcome;
            }
            at = newline + 1;
        }
    }
    if (!carried.empty() && !takeLine(carried)) {
        outcome.lines = lineNumber;
        return outcome;
    }
    outcome.lines = lineNumber;
    if (!haveHeader) {
        outcome.status = ReadOutcome::Status::NotAList;
        outcome.message = ReaderTexts::tr("o arquivo está vazio: não é uma lista de ratings FIDE");
        return outcome;
    }
    sink.progress(lineNumber, bytes);
    return outcome;
}

} // namespace zul::ratinglist

#include "xmlplayer.h"

#include <QCoreApplication>
#include <QLatin1String>
#include <charconv>

namespace zul::ratinglist::xmlplayer {

namespace {

// The import's messages and the reasons a line is not read, in the window's language; the command
// line, which runs before any translation is installed, writes them as they are.
struct ReaderTexts {
    Q_DECLARE_TR_FUNCTIONS(zul::ratinglist::XmlListReader)
};

constexpr std::array<std::string_view, TagCount> TagNames { "fideid", "name", "country", "sex", "title", "w_title",
    "o_title", "foa_title", "rating", "games", "k", "rapid_rating", "rapid_games", "rapid_k", "blitz_rating",
    "blitz_games", "blitz_k", "birthday", "flag" };

bool readNumber(std::string_view text, int &value)
{
    if (text.empty()) {
        value = NoNumber;
        return true;
    }
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() && value >= 0;
}

} // namespace

const char *nameOf(Tag tag)
{
    return TagNames[tag].data();
}

std::optional<Tag> tagOf(QStringView name)
{
    for (std::size_t i = 0; i < TagNames.size(); ++i) {
        if (name.size() == qsizetype(TagNames[i].size())
            && name == QLatin1String(TagNames[i].data(), qsizetype(TagNames[i].size())))
            return Tag(i);
    }
    return std::nullopt;
}

std::optional<Tag> tagOf(std::string_view name, int expected)
{
    if (expected >= 0 && expected < TagCount && name == TagNames[std::size_t(expected)])
        return Tag(expected);
    for (std::size_t i = 0; i < TagNames.size(); ++i) {
        if (name == TagNames[i])
            return Tag(i);
    }
    return std::nullopt;
}

unsigned ratingColumnOf(Tag tag)
{
    switch (tag) {
    case Rating:
        return kindBit(ListKind::Standard);
    case RapidRating:
        return kindBit(ListKind::Rapid);
    case BlitzRating:
        return kindBit(ListKind::Blitz);
    default:
        return 0;
    }
}

bool handOver(const Texts &texts, std::int64_t line, RecordSink &sink)
{
    PlayerRecord record;
    QString problem;
    const std::string_view id = texts[FideId];
    const auto [end, error] = std::from_chars(id.data(), id.data() + id.size(), record.id);
    if (id.empty() || error != std::errc() || end != id.data() + id.size() || record.id <= 0)
        problem = ReaderTexts::tr("ID FIDE não numérico");
    const std::array<std::pair<Tag, int *>, 9> numbers { {
        { Rating, &record.standard.rating },
        { Games, &record.standard.games },
        { K, &record.standard.k },
        { RapidRating, &record.rapid.rating },
        { RapidGames, &record.rapid.games },
        { RapidK, &record.rapid.k },
        { BlitzRating, &record.blitz.rating },
        { BlitzGames, &record.blitz.games },
        { BlitzK, &record.blitz.k },
    } };
    for (const auto &[tag, target] : numbers) {
        if (problem.isEmpty() && !readNumber(texts[tag], *target))
            problem = ReaderTexts::tr("valor não numérico em <%1>").arg(QLatin1String(nameOf(tag)));
    }
    if (!problem.isEmpty()) {
        sink.badLine(line, problem);
        return true;
    }
    if (!readNumber(texts[Birthday], record.birthYear) || record.birthYear == 0)
        record.birthYear = NoNumber;
    record.name = texts[Name];
    record.federation = texts[Country];
    record.sex = texts[Sex];
    record.title = texts[Title];
    record.womanTitle = texts[WTitle];
    record.otherTitle = texts[OTitle];
    record.foaTitle = texts[FoaTitle];
    record.flag = texts[Flag];
    record.line = line;
    return sink.player(record);
}

} // namespace zul::ratinglist::xmlplayer

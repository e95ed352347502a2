#pragma once

// One <player> of the XML list as both of its readers take it (xmllistreader.h, plainxmlblock.h):
// the elements it is read from, and how their texts become a record or a bad line with its reason.

#include "playerrecord.h"

#include <QStringView>
#include <array>
#include <optional>
#include <string_view>

namespace zul::ratinglist::xmlplayer {

enum Tag {
    FideId,
    Name,
    Country,
    Sex,
    Title,
    WTitle,
    OTitle,
    FoaTitle,
    Rating,
    Games,
    K,
    RapidRating,
    RapidGames,
    RapidK,
    BlitzRating,
    BlitzGames,
    BlitzK,
    Birthday,
    Flag,
    TagCount
};

const char *nameOf(Tag tag);
std::optional<Tag> tagOf(QStringView name);
// The same for a name in bytes; the tag expected there (the one after the last) is tried first,
// as the list writes them in one order.
std::optional<Tag> tagOf(std::string_view name, int expected);
// The rating column an element is (ReadOutcome::ratingColumns), 0 for the other elements.
unsigned ratingColumnOf(Tag tag);

// Each element's text, trimmed, without control characters in the texts kept as texts; empty
// for an element missing.
using Texts = std::array<std::string_view, TagCount>;

// The player read from the texts handed to the sink, or why not as a bad line; false when the
// sink stops the reading.
bool handOver(const Texts &texts, std::int64_t line, RecordSink &sink);

} // namespace zul::ratinglist::xmlplayer

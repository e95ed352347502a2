#pragma once

// The players of a block of the XML list (parallelxmlreader.h) read straight from its bytes when
// the block keeps to the shape FIDE writes it in: <player> elements of the known elements, each
// empty or holding clean text (UTF-8 or Latin-1) with the five named entities at most, blanks
// between them. QXmlStreamReader takes some microseconds a player, most of a first import; this
// takes a tenth. Anything else — a comment, a CDATA section, an attribute, an element it does not
// know, a character reference, a control character, text not in the list's encoding, markup that
// is not well-formed — ends it with false, and the block is read by readXmlList, which knows the whole
// of XML and says what is wrong: what was handed to the sink until then is to be dropped.

#include "playerrecord.h"

#include <string_view>

namespace zul::ratinglist {

// How the list's blocks may be read so, by what its prologue (up to its <playerslist> start tag)
// declares: UTF-8 (or nothing) or ISO-8859-1, XML 1.0, no document type that could declare
// entities; not at all otherwise.
enum class PlainXml { No, Utf8, Latin1 };
PlainXml plainXmlOf(std::string_view prologue);

// Reads the block's players into the sink with their lines (the block's first line is 1) and the
// block's lines and rating columns into outcome; false when the block is not of that shape.
bool readPlainXmlBlock(std::string_view block, PlainXml encoding, RecordSink &sink, ReadOutcome &outcome);

} // namespace zul::ratinglist

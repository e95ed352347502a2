#pragma once

// Reads FIDE's Tournament Report File (TRF16, and the player records of TRF-2026, which are the
// same): fixed columns, one record a line, the record's kind in columns 1-3. Files come from any
// system: CR (as the layout itself ends lines), CRLF or LF, UTF-8 (with or without a BOM) or
// Latin-1 line by line, blanks at the ends of lines, no final newline. The round count (142 or
// XXR) bounds every line; the header records, the round dates (132), the first colour (152 or
// XXC), the byes asked ahead (240), accelerations (250 or XXA), forbidden pairs (260 or XXP) and
// the program's own rate (ZRT) are read, other records kept as written. A player line that cannot
// be read is reported with its number and kept out of the figures of the players it touches; a
// field that leaves a figure in doubt (the points column, a birth date, rounds past the count, no
// date at all) is reported and marks it; the rest of the file
// stands. Whatever the input, memory stays within a bound of rounds, line length and problems.

#include "trfevent.h"

#include <QByteArray>
#include <QString>
#include <variant>

namespace zul::tournament {

// Why a file was not read at all.
struct TrfRefusal {
    QString reason;
};

using TrfReading = std::variant<TrfEvent, TrfRefusal>;

// A report is refused without a player line; an event file the program wrote before its first
// player is read (Optional) when every line of it is a header record.
enum class TrfPlayers { Required, Optional };

TrfReading readTrf(const QByteArray &bytes, TrfPlayers players = TrfPlayers::Required);
TrfReading readTrfFile(const QString &path);

} // namespace zul::tournament

#pragma once

// Reads FIDE's Tournament Report File (TRF16, and the player records of TRF-2026, which are the
// same): fixed columns, one record a line, the record's kind in columns 1-3. Files come from any
// system: CRLF or LF, UTF-8 (with or without a BOM) or Latin-1 line by line, blanks at the ends of
// lines, no final newline. Records other than the header and player ones (XXR, XXC, DAT, the new
// TRF-2026 ones) are skipped. A player line that cannot be read is reported with its number and
// kept out of the figures of the players it touches; the rest of the file stands.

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

TrfReading readTrf(const QByteArray &bytes);
TrfReading readTrfFile(const QString &path);

} // namespace zul::tournament

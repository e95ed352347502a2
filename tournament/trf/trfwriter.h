#pragma once

// Writes an event as FIDE's Tournament Report File, in TRF-2026 (the event file) or in TRF16 for
// programs that read only that. Both put the players in the same fixed columns (001: rank 5-8,
// sex 10, title 11-13, name 15-47, rating 49-52, federation 54-56, ID 58-68, birth 70-79, points
// 81-84, place 86-89, a round every ten columns from 92); they part in the records around them:
// TRF-2026 states the rounds (142), the first colour (152), the accelerations (250) and the
// forbidden pairs (260) in records of its own, TRF16 in the XXR, XXC, XXA and XXP records of the
// pairing programs; the byes asked for rounds not yet paired (240) only TRF-2026 holds, and the
// event's rate is the program's own record (ZRT) in both. Text is UTF-8 without a BOM, each line
// ends with CR LF.
//
// Whatever the reader read comes back: a line it could not read whole is written as it was (a
// program that changes such a player clears TrfPlayer::asWritten first), records it does not
// model are written as they came, the points column as written. A round to be played is written
// with its opponent and colour and a blank result, as a file written during the event has it.

#include "trfevent.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace zul::tournament {

enum class TrfLayout { Trf2026, Trf16 };

QByteArray writeTrf(const TrfEvent &event, TrfLayout layout = TrfLayout::Trf2026);

// What the layout cannot hold and the writer therefore cuts or writes otherwise (a name past its
// 33 columns, a round to be played without an opponent, in TRF16 a bye asked for a round not yet
// paired), one text each; empty when the file says all that the event holds. An event as the
// reader gives it has none in TRF-2026.
QStringList trfWriteLosses(const TrfEvent &event, TrfLayout layout = TrfLayout::Trf2026);

// What the written bytes, read again, give otherwise than the event: the first player, round,
// kept record or problem that differs, in words; empty when they read the same. Two kinds of
// faulty line may read otherwise: one kept as written with letters beyond ASCII, which now in
// UTF-8 may line up by bytes where it did not in its own encoding, and one past the longest line
// the reader takes, which comes back cut (the rest was out of the figures already) and is no
// longer told as cut. This says so, rather than leave it unsaid.
QString trfReadBackDifference(const TrfEvent &event, const QByteArray &written);

// Writes the file whole or not at all: the file at the path stays as it was until the new one is
// complete (QSaveFile). An empty text when written, otherwise why not.
QString saveTrf(const TrfEvent &event, const QString &path, TrfLayout layout = TrfLayout::Trf2026);

} // namespace zul::tournament

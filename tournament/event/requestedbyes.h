#pragma once

// The byes players ask for in rounds not yet paired, as the event file keeps them: in the 240
// records of TRF-2026 until their round is paired, then in the players' lines as the round's
// absences. RunningEvent's requestBye() uses these; its requestedBye() is defined beside them.

#include "trfevent.h"

#include <QString>
#include <functional>

namespace zul::tournament {

// The player asks for 'H' (half a point) or 'Z' (nothing) in the round, in place of anything
// asked for it before.
void askAbsence(TrfEvent &event, int rank, int round, char result);
// What was asked for the round goes; false when nothing was.
bool cancelAbsence(TrfEvent &event, int rank, int round);
// Whatever the player asked for any round (a withdrawal says more).
void dropAbsences(TrfEvent &event, int rank);
// The round is being paired: its requests become absences written in the players' lines (the
// rounds before them, where a line has none, are absences too) and their records go.
void writeAbsences(TrfEvent &event, int round);
void renumberAbsences(TrfEvent &event, const std::function<int(int)> &now);
// Why the player cannot ask for the bye in the round, the next to pair being `next`; empty when
// they can.
QString byeRoundProblem(const TrfPlayer &asking, char points, int round, int next, int total);

} // namespace zul::tournament

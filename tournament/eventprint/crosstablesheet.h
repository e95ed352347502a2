#pragma once

// The event's crosstable, on A4 landscape, every cell framed.
//
// A round robin's is the square table: a row a player in the starting order (the table's own), a
// column each opponent by number, a cell the results against that one from the row's player's
// side ("1", "½", "0"; "+" and "−" for a game won or lost by forfeit; both games of a double round
// robin, in order), "×" on the diagonal; then points and place.
//
// A Swiss' is the grid of rounds: a row a player in standings order, a cell a round, "12b1" the
// opponent's number, the colour ("b" brancas, "p" pretas) and the result; a round without an
// opponent is "bye" with the points it gave, an absence "—"; then points.

#include "printedsheet.h"
#include "runningevent.h"

namespace zul::tournament {

Sheet crosstableSheet(const RunningEvent &event);

} // namespace zul::tournament

#pragma once

// The wall chart: every round paired so far, board by board, white, result and black, then who
// had no board and why, in large type on A4 portrait to be pinned up in the hall. Rounds follow
// each other on a page; a round that does not fit in what is left of a page begins the next, and
// one longer than a page carries its caption and headings over.

#include "printedsheet.h"
#include "runningevent.h"

namespace zul::tournament {

Sheet wallChartSheet(const RunningEvent &event);

} // namespace zul::tournament

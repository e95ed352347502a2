#pragma once

// The standings of the event being run, as its rounds stand: place, number, title, name,
// federation, rating, points and the event's tie-breaks (its 212 record, else the defaults of its
// system) in their order, then what each code means. Landscape once the tie-breaks are many.

#include "printedsheet.h"
#include "runningevent.h"

namespace zul::tournament {

Sheet standingsSheet(const RunningEvent &event);

} // namespace zul::tournament

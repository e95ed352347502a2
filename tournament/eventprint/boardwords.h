#pragma once

// A board's words as the Rodadas tab, the pairing sheet and the wall chart all write them.

#include <QString>

namespace zul::tournament {

// A board's result as the tables and the sheets show it: "1 - 0", "½ - ½", blank while to play.
QString resultShown(char result);
// Why a player has no board in a round, as the tab and the sheets say it: the bye the pairing
// gave, the bye asked for, an absence, or a round robin's free round (folga), which scores nothing.
QString unpairedReason(char result, bool freeRound = false);

} // namespace zul::tournament

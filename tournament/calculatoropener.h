#pragma once

// Opens the current-rules calculator with one player's games, as the tournament report counted
// them: the window that does it is the program's, so that the report knows none of it.

#include "fiderules.h"

#include <vector>

class QWidget;

namespace zul::tournament {

struct PlayerCalculation {
    int rating = 0; // 0: unrated, for a first rating
    int k = 0;
    std::vector<fide::Game> games;
};

class CalculatorOpener {
public:
    virtual ~CalculatorOpener() = default;
    // Returns once the calculator is closed.
    virtual void openCalculator(QWidget *owner, const PlayerCalculation &player) = 0;
};

} // namespace zul::tournament

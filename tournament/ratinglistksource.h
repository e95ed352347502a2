#pragma once

// The K of FIDE's imported rating list, for the tournament report: a player's standard K by FIDE
// ID, with the month of the list it comes from.

#include "listedksource.h"

namespace zul::ratinglist {
class RatingListStore;
}

namespace zul::tournament {

class RatingListKSource : public ListedKSource {
public:
    explicit RatingListKSource(ratinglist::RatingListStore &store);

    std::optional<ListedK> kFor(qint64 fideId) const override;

private:
    // The store opens its database on the first question, so asking changes its state.
    ratinglist::RatingListStore &m_store;
};

} // namespace zul::tournament

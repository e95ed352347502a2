#pragma once

// Finding a player to enter in the offline FIDE rating list, by FIDE ID or name: what the list
// gives fills the entry (name, title, federation, sex, birth year and the rating of the event's
// month in the event's rate).

#include "runningevent.h"

#include <QString>
#include <vector>

namespace zul::tournament {

struct FoundPlayer {
    PlayerEntry entry;
    QString month; // the list's month the figures are of: "2027-01"
};

class PlayerLookup {
public:
    virtual ~PlayerLookup() = default;
    // The best matches first, at most `limit`; the month's list where it is held, else the newest.
    virtual std::vector<FoundPlayer> find(const QString &typed, const QString &month, RateKind kind, int limit) = 0;
};

} // namespace zul::tournament

#pragma once

#include "listedksource.h"

#include <map>

// FIDE's rating list as the tournament report sees it: a few FIDE IDs with their K, all from the
// list of one month. Counts the look-ups.
class FakeListedKSource : public zul::tournament::ListedKSource {
public:
    std::optional<zul::tournament::ListedK> kFor(qint64 fideId) const override
    {
        ++asked;
        const auto found = ks.find(fideId);
        if (found == ks.end())
            return std::nullopt;
        return zul::tournament::ListedK { found->second, month };
    }

    std::map<qint64, int> ks;
    QDate month { 2026, 7, 1 };
    mutable int asked = 0;
};

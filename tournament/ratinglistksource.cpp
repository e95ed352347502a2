#include "ratinglistksource.h"

#include "ratingliststore.h"

namespace zul::tournament {

RatingListKSource::RatingListKSource(ratinglist::RatingListStore &store)
    : m_store(store)
{
}

std::optional<ListedK> RatingListKSource::kFor(qint64 fideId) const
{
    if (fideId <= 0 || !m_store.hasList())
        return std::nullopt;
    const std::optional<ratinglist::ListedPlayer> player = m_store.findById(fideId);
    if (!player || !player->standard.k)
        return std::nullopt;
    // The list's month is kept as "yyyy-MM"; a list that did not tell its month still gives K.
    return ListedK { *player->standard.k, QDate::fromString(player->listMonth, QStringLiteral("yyyy-MM")) };
}

} // namespace zul::tournament

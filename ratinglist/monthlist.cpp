#include "monthlist.h"

#include "namekey.h"
#include "packedfields.h"

#include <algorithm>
#include <numeric>

namespace zul::ratinglist {

MonthList::MonthList(QString month, QString federation)
    : m_month(std::move(month))
    , m_federation(std::move(federation))
    , m_federationBytes(m_federation.toStdString())
{
}

MonthList MonthList::cutShort(Ending ending, QString problem)
{
    MonthList list;
    list.m_ending = ending;
    list.m_problem = std::move(problem);
    return list;
}

void MonthList::reserve(std::size_t rows, std::size_t textBytes)
{
    m_rows.reserve(rows);
    m_texts.reserve(textBytes);
}

namespace {

std::uint32_t packedKind(const std::optional<std::int64_t> &kind)
{
    return kind && *kind > 0 && *kind <= std::int64_t(UINT32_MAX) ? std::uint32_t(*kind) : 0u;
}

std::optional<std::int64_t> unpackedKind(std::uint32_t kind)
{
    return kind ? std::optional<std::int64_t>(kind) : std::nullopt;
}

} // namespace

void MonthList::append(const Entry &entry, std::string_view name, std::string_view federation, std::string_view titles)
{
    Row row;
    row.id = entry.id;
    row.details = std::uint32_t(std::clamp<std::int64_t>(entry.now.details, 0, ListedBefore - 1))
        | (entry.listedBefore ? ListedBefore : 0u);
    for (std::size_t kind = 0; kind < 3; ++kind) {
        row.now[kind] = packedKind(entry.now.kinds[kind]);
        row.before[kind] = entry.listedBefore ? packedKind(entry.before.kinds[kind]) : 0u;
    }
    // A text longer than any list's field is cut rather than miscounted.
    const std::string_view kept[] = { name.substr(0, UINT16_MAX),
        m_federation.isEmpty() ? federation.substr(0, UINT8_MAX) : std::string_view(), titles.substr(0, UINT8_MAX) };
    row.textsAt = std::uint32_t(m_texts.size());
    row.nameLength = std::uint16_t(kept[0].size());
    row.federationLength = std::uint8_t(kept[1].size());
    row.titlesLength = std::uint8_t(kept[2].size());
    for (const std::string_view text : kept)
        m_texts.append(text);
    m_rows.push_back(row);
}

MonthList::Entry MonthList::entry(std::size_t at) const
{
    const Row &row = m_rows[at];
    Entry entry;
    entry.id = row.id;
    entry.listedBefore = row.details & ListedBefore;
    entry.now.have = true;
    entry.now.details = row.details & ~ListedBefore;
    entry.before.have = entry.listedBefore;
    entry.before.details = entry.listedBefore ? 0 : -1;
    for (std::size_t kind = 0; kind < 3; ++kind) {
        entry.now.kinds[kind] = unpackedKind(row.now[kind]);
        entry.before.kinds[kind] = unpackedKind(row.before[kind]);
    }
    return entry;
}

std::string_view MonthList::text(std::size_t at, int which) const
{
    const Row &row = m_rows[at];
    const std::size_t lengths[] = { row.nameLength, row.federationLength, row.titlesLength };
    std::size_t offset = row.textsAt;
    for (int part = 0; part < which; ++part)
        offset += lengths[part];
    return std::string_view(m_texts.data() + offset, lengths[which]);
}

std::string_view MonthList::name(std::size_t at) const
{
    return text(at, 0);
}

std::string_view MonthList::federation(std::size_t at) const
{
    return m_federation.isEmpty() ? text(at, 1) : std::string_view(m_federationBytes);
}

std::string_view MonthList::shownTitle(std::size_t at) const
{
    const auto [title, womanTitle] = packed::leadingTitles(text(at, 2));
    return title.empty() ? womanTitle : title;
}

KindRating MonthList::kindOf(const Figures &figures, int kind)
{
    return packed::unpackKind(figures.kinds[std::size_t(std::clamp(kind, 0, 2))]);
}

ListedPlayer MonthList::detailsOf(std::int64_t details)
{
    ListedPlayer player;
    packed::unpackDetails(details, player);
    return player;
}

void MonthList::sortByRating(int kind, std::size_t limit)
{
    std::vector<int> ratings(m_rows.size());
    std::vector<std::uint64_t> heads(m_rows.size());
    // The rows counted by rating, the highest first, to place each rating's rows at once: a list
    // of the world holds a few thousand ratings, each shared by hundreds of players, and only the
    // names of one rating are compared.
    std::vector<std::uint32_t> starts(packed::MaxRating + 2, 0u);
    for (std::size_t at = 0; at < m_rows.size(); ++at) {
        ratings[at]
            = packed::unpackKind(unpackedKind(m_rows[at].now[std::size_t(std::clamp(kind, 0, 2))])).rating.value_or(0);
        heads[at] = leadingBytes(name(at));
        ++starts[std::size_t(packed::MaxRating - ratings[at] + 1)];
    }
    std::partial_sum(starts.begin(), starts.end(), starts.begin());
    std::vector<std::uint32_t> order(m_rows.size());
    {
        std::vector<std::uint32_t> next(starts.begin(), starts.end() - 1);
        for (std::size_t at = 0; at < m_rows.size(); ++at)
            order[next[std::size_t(packed::MaxRating - ratings[at])]++] = std::uint32_t(at);
    }
    // Names by their UTF-8 bytes, which is by their characters; most are told apart by the
    // first eight.
    const auto before = [&](std::uint32_t a, std::uint32_t b) {
        if (heads[a] != heads[b])
            return heads[a] < heads[b];
        if ((heads[a] & 0xff) != 0) {
            if (const int names = name(a).compare(name(b)); names != 0)
                return names < 0;
        }
        return a < b;
    };
    const std::size_t kept = limit > 0 ? std::min(limit, m_rows.size()) : m_rows.size();
    for (std::size_t bucket = 0; bucket + 1 < starts.size() && starts[bucket] < kept; ++bucket) {
        const auto first = order.begin() + std::ptrdiff_t(starts[bucket]);
        const auto last = order.begin() + std::ptrdiff_t(starts[bucket + 1]);
        if (starts[bucket + 1] > kept)
            std::partial_sort(first, order.begin() + std::ptrdiff_t(kept), last, before);
        else
            std::sort(first, last, before);
    }
    ratings = {};
    heads = {};
    if (kept < order.size()) {
        // A top list: its few rows copied out.
        std::vector<Row> sorted;
        sorted.reserve(kept);
        for (std::size_t at = 0; at < kept; ++at)
            sorted.push_back(m_rows[order[at]]);
        m_rows = std::move(sorted);
        return;
    }
    // Put in order in place, one cycle of the permutation at a time, rather than into a copy of
    // the rows: order[at] is the row that goes to at, and is marked done once moved.
    constexpr std::uint32_t Done = UINT32_MAX;
    for (std::size_t start = 0; start < kept; ++start) {
        if (order[start] == Done || order[start] == start) {
            order[start] = Done;
            continue;
        }
        const Row first = m_rows[start];
        std::size_t at = start;
        while (order[at] != start) {
            const std::size_t from = order[at];
            m_rows[at] = m_rows[from];
            order[at] = Done;
            at = from;
        }
        m_rows[at] = first;
        order[at] = Done;
    }
}

ListRow MonthList::row(std::size_t at) const
{
    const Entry entry = this->entry(at);
    ListRow row;
    ListedPlayer &player = row.player;
    player.id = entry.id;
    const std::string_view name = text(at, 0);
    player.name = QString::fromUtf8(name.data(), qsizetype(name.size()));
    // A federation's players share its name rather than each holding a copy.
    if (m_federation.isEmpty()) {
        const std::string_view federation = text(at, 1);
        player.federation = QString::fromUtf8(federation.data(), qsizetype(federation.size()));
    } else {
        player.federation = m_federation;
    }
    const std::string_view titles = text(at, 2);
    packed::unpackTitles(QString::fromUtf8(titles.data(), qsizetype(titles.size())), player);
    packed::unpackDetails(entry.now.details, player);
    player.standard = kindOf(entry.now, 0);
    player.rapid = kindOf(entry.now, 1);
    player.blitz = kindOf(entry.now, 2);
    player.listMonth = m_month;
    row.listedBefore = entry.listedBefore;
    if (row.listedBefore) {
        for (int kind = 0; kind < 3; ++kind)
            row.before[std::size_t(kind)] = kindOf(entry.before, kind);
    }
    return row;
}

} // namespace zul::ratinglist

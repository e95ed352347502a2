#pragma once

#include <QDateTime>
#include <QString>
#include <QtGlobal>
#include <optional>

namespace zul::ratinglist {

// One kind of rating (standard, rapid or blitz) as the list gives it: no rating where the list
// has a blank or 0.
struct KindRating {
    std::optional<int> rating;
    int games = 0;
    std::optional<int> k;

    bool operator==(const KindRating &) const = default;
};

// A player as the imported list holds them, with the month of that list.
struct ListedPlayer {
    qint64 id = 0;
    QString name; // "Last, First" as published
    QString federation;
    QString sex;
    QString title;
    QString womanTitle;
    QString otherTitle;
    QString foaTitle;
    KindRating standard;
    KindRating rapid;
    KindRating blitz;
    std::optional<int> birthYear;
    bool inactive = false; // flag "i"
    bool womanFlag = false; // flag "w"
    QString listMonth; // "2026-11", empty when the list did not tell

    bool isRated() const { return standard.rating || rapid.rating || blitz.rating; }
};

// What the database says of the list it holds.
struct ListInfo {
    QString month; // "2026-11", empty when unknown
    QDateTime imported;
    qint64 players = 0;
    qint64 ratedPlayers = 0;
    QString sourceName;
};

} // namespace zul::ratinglist

#pragma once

// The worksheet's arithmetic, free of widgets. Each formula keeps its order of evaluation, so
// the results match to the last bit what players have always been shown.

#include <cstdint>
#include <span>

namespace zul {

// The coefficient of the previous rating's band; each bound belongs to the band below it.
std::int16_t bandCoefficient(double previousRating);

// The logistic expectation per game, 1 / (1 + 10^((average - previous) / 400)), uncapped.
double expectedScore(double previousRating, double opponentsAverage);

// (points - games x expected) x k + previous, in that order.
double newRating(double previousRating, std::int16_t games, double points, std::int16_t k, double expected);

// ((wins - losses) x 400) / games + average, for a player who has no rating yet.
double firstRating(std::int16_t games, double points, double opponentsAverage);

// The sum of every slot divided by the number of slots: an empty slot counts as a 0 rating.
double opponentsMean(std::span<const std::int16_t> ratings);

} // namespace zul

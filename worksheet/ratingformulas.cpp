#include "ratingformulas.h"

#include <cmath>

namespace zul {

std::int16_t bandCoefficient(double previousRating)
{
    if (previousRating > 2350)
        return 10;
    if (previousRating > 2200)
        return 15;
    if (previousRating > 1900)
        return 30;
    return 45;
}

double expectedScore(double previousRating, double opponentsAverage)
{
    const double d = std::fabs(previousRating - opponentsAverage) / 400;
    double expected = 1 / (std::pow(10.0, d) + 1);
    if (previousRating > opponentsAverage)
        expected = 1 - expected;
    return expected;
}

double newRating(double previousRating, std::int16_t games, double points, std::int16_t k, double expected)
{
    const double expectedPoints = games * expected;
    return (points - expectedPoints) * k + previousRating;
}

double firstRating(std::int16_t games, double points, double opponentsAverage)
{
    const double gamesCount = games;
    return ((points - (gamesCount - points)) * 400) / gamesCount + opponentsAverage;
}

double opponentsMean(std::span<const std::int16_t> ratings)
{
    double sum = 0;
    for (const std::int16_t rating : ratings)
        sum = sum + rating;
    return sum / double(ratings.size());
}

} // namespace zul

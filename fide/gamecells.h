#pragma once

// What one input cell of the table of games may hold, and why a cell keeps its row out of the
// calculation. A cell holds a rating or a result, nothing longer: a long text would slow every
// repaint of its row and could never read.

#include <QString>
#include <optional>

namespace zul::fide {

// The longest text a cell keeps as typed or pasted ("1/2", " 2053 ", "0,5").
constexpr int MaxCellLength = 10;

// The text a cell takes for a field: blanks around dropped; a text longer than a cell holds is
// cut, with "…" after it, so that it shows short and reads as too long.
QString cellText(const QString &field);

// An opponent's rating as the calculation takes it: from 1400 up, as no FIDE rating is lower
// since 2024. Start numbers pasted with a crosstable ("1", "2", "3") are no ratings.
std::optional<int> readOpponentRating(const QString &text);

// Why a cell keeps its row out of the calculation; empty when it reads.
QString opponentRatingProblem(const QString &text);
QString resultProblem(const QString &text);

// A cell's text on one line, for the copied calculation: a tab or a line break in it would read
// there as another cell or another game.
QString singleLineText(const QString &text);

} // namespace zul::fide

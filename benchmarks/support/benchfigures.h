#pragma once

// What the window benchmarks share: letting Qt paint what a change asked for, and printing a
// series of times as its spread.

#include <QCoreApplication>
#include <algorithm>
#include <cstdio>
#include <vector>

// Delivers the update requests that a change posted: Qt paints the dirty regions then.
inline void paintPending()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

// One line: how many, the least, the median, the 95th percentile and the most, in milliseconds.
inline void printFigures(const char *what, std::vector<double> ms, int labelWidth = 34)
{
    std::sort(ms.begin(), ms.end());
    const double median = ms[ms.size() / 2];
    const double p95 = ms[std::min(ms.size() - 1, ms.size() * 95 / 100)];
    std::printf("%-*s n=%zu  min %.2f ms  median %.2f ms  p95 %.2f ms  max %.2f ms\n", labelWidth, what, ms.size(),
        ms.front(), median, p95, ms.back());
}

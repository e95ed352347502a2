#pragma once

// The named time controls that the clock window offers. Each official one follows the rate of
// play that FIDE's or a federation's regulations set for it.

#include <QList>
#include <QString>

namespace zul {

struct TimeControlPreset {
    const char *name; // Portuguese source text, translated in the "TimeControlPresets" context
    const char *notation; // empty: the window's own presets, mode and bonus boxes
};

const QList<TimeControlPreset> &timeControlPresets();

// The preset that keeps the clock as its window sets it ("Ajustado na janela").
const TimeControlPreset &windowPreset();

QString presetName(const TimeControlPreset &preset);

} // namespace zul

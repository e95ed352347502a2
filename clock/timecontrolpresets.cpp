#include "timecontrolpresets.h"

#include <QCoreApplication>

namespace zul {

const QList<TimeControlPreset> &timeControlPresets()
{
    // Sources: FIDE Handbook C.02 (rate of play of FIDE events): 90'/40 + 30' with 30" from
    // move 1 (Olympiad, World Cup), 15' + 10" (World Rapid), 3' + 2" (World Blitz), Armageddon
    // 5' against 4' with 2" from move 61; US Chess rules, rule 5 (delay), whose standard delay is
    // 5 seconds. The hourglass and Bronstein rows are common club controls, not regulations.
    static const QList<TimeControlPreset> presets {
        { QT_TRANSLATE_NOOP("TimeControlPresets", "Ajustado na janela"), "" },
        { QT_TRANSLATE_NOOP("TimeControlPresets", "FIDE clássico (90 min/40 lances + 30 min, +30 s)"),
            "40/5400+30:1800+30" },
        { QT_TRANSLATE_NOOP("TimeControlPresets", "FIDE rápido (15 min + 10 s)"), "900+10" },
        { QT_TRANSLATE_NOOP("TimeControlPresets", "FIDE blitz (3 min + 2 s)"), "180+2" },
        { QT_TRANSLATE_NOOP("TimeControlPresets", "Retardo americano (90 min, retardo de 5 s)"), "5400d5" },
        { QT_TRANSLATE_NOOP("TimeControlPresets", "Bronstein (25 min, 10 s)"), "1500b10" },
        { QT_TRANSLATE_NOOP("TimeControlPresets", "Ampulheta (5 min)"), "*300" },
        { QT_TRANSLATE_NOOP("TimeControlPresets", "Armagedom (5 min × 4 min, +2 s a partir do lance 61)"),
            "60/300:0+2|60/240:0+2" },
    };
    return presets;
}

const TimeControlPreset &windowPreset()
{
    return timeControlPresets().front();
}

QString presetName(const TimeControlPreset &preset)
{
    return QCoreApplication::translate("TimeControlPresets", preset.name);
}

} // namespace zul

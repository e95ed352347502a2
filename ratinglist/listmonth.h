#pragma once

#include <QString>

namespace zul::ratinglist {

// The month of a list from a name that carries one the way FIDE names them: a rating column
// "NOV26", a file "standard_nov26frl.zip". Gives "2026-11", or an empty text.
QString monthFromName(const QString &name);

// "2026-11" as the window shows it: "11/2026"; an empty month gives an empty text.
QString monthText(const QString &month);

} // namespace zul::ratinglist

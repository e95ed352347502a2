#pragma once

#include <QString>

namespace zul::ratinglist {

// Which ratings a one-kind list carries (its file is named "standard_…", "rapid_…", "blitz_…");
// the combined list names its columns itself.
enum class ListKind { Standard, Rapid, Blitz };

ListKind listKindFromName(const QString &fileName);

} // namespace zul::ratinglist

#pragma once

#include <QString>

namespace zul {

// Looks a file up by its path.
class DirectoryLookup {
public:
    virtual ~DirectoryLookup() = default;

    // The name of the ordinary file at path, or an empty text when there is none.
    virtual QString fileName(const QString &path) = 0;
};

} // namespace zul

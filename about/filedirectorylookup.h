#pragma once

#include "directorylookup.h"

namespace zul {

// Looks the path up in the file system.
class FileDirectoryLookup : public DirectoryLookup {
public:
    QString fileName(const QString &path) override;
};

} // namespace zul

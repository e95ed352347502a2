#include "filedirectorylookup.h"

#include <QFileInfo>

namespace zul {

QString FileDirectoryLookup::fileName(const QString &path)
{
    const QFileInfo info(path);
    return info.isFile() ? info.fileName() : QString();
}

} // namespace zul

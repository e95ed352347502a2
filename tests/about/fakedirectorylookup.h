#pragma once

#include "directorylookup.h"

#include <QStringList>

// Knows the files in files, given by their whole path, and records every lookup.
class FakeDirectoryLookup : public zul::DirectoryLookup {
public:
    QString fileName(const QString &path) override
    {
        lookedUp.append(path);
        if (!files.contains(path))
            return QString();
        return path.mid(path.lastIndexOf(u'\\') + 1);
    }

    QStringList files;
    QStringList lookedUp;
};

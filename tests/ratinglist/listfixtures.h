#pragma once

// The small list files of fixtures/ and zips made of them, for the rating list's tests.

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>
#include <minizip/zip.h>
#include <utility>

inline QString fixture(const char *name)
{
    return QStringLiteral(RATINGLIST_FIXTURES "/") + QLatin1String(name);
}

inline QByteArray fixtureBytes(const char *name)
{
    QFile file(fixture(name));
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

using ZipMembers = QList<std::pair<QString, QByteArray>>;

// Writes a zip of the members (name, content), deflated as FIDE's are; true when written.
inline bool writeZip(const QString &path, const ZipMembers &members)
{
    QFile::remove(path);
    zipFile archive = zipOpen64(QFile::encodeName(path).constData(), APPEND_STATUS_CREATE);
    if (!archive)
        return false;
    bool written = true;
    for (const auto &[name, content] : members) {
        zip_fileinfo info {};
        written = written
            && zipOpenNewFileInZip64(archive, name.toUtf8().constData(), &info, nullptr, 0, nullptr, 0, nullptr,
                   Z_DEFLATED, Z_DEFAULT_COMPRESSION, 1)
                == ZIP_OK
            && zipWriteInFileInZip(archive, content.constData(), unsigned(content.size())) == ZIP_OK
            && zipCloseFileInZip(archive) == ZIP_OK;
    }
    return zipClose(archive, nullptr) == ZIP_OK && written;
}

// The end record of a zip with no member at all: what an empty download is.
inline QByteArray emptyZip()
{
    return QByteArray("PK\x05\x06", 4) + QByteArray(18, '\0');
}

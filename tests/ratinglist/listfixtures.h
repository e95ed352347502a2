#pragma once

// The small list files of fixtures/ and zips made of them, for the rating list's tests.

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>
#include <utility>
#include <zip.h>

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

// Writes a zip of the members (name, content), compressed as FIDE's are; true when written.
inline bool writeZip(const QString &path, const ZipMembers &members)
{
    QFile::remove(path);
    int error = 0;
    zip_t *archive = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!archive)
        return false;
    for (const auto &[name, content] : members) {
        zip_source_t *source = zip_source_buffer(archive, content.constData(), zip_uint64_t(content.size()), 0);
        if (!source || zip_file_add(archive, name.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8) < 0) {
            zip_source_free(source);
            zip_discard(archive);
            return false;
        }
    }
    return zip_close(archive) == 0;
}

// The end record of a zip with no member at all: what an empty download is.
inline QByteArray emptyZip()
{
    return QByteArray("PK\x05\x06", 4) + QByteArray(18, '\0');
}

#include "zipentrydevice.h"

#include <zip.h>

namespace zul::ratinglist {

ZipEntryDevice::~ZipEntryDevice()
{
    close();
}

bool ZipEntryDevice::fail(const QString &why)
{
    close();
    setErrorString(why);
    return false;
}

bool ZipEntryDevice::openList(const QString &archivePath)
{
    close();
    int error = 0;
    m_archive = zip_open(archivePath.toLocal8Bit().constData(), ZIP_RDONLY | ZIP_CHECKCONS, &error);
    if (!m_archive) {
        zip_error_t why;
        zip_error_init_with_code(&why, error);
        const QString text = QString::fromLocal8Bit(zip_error_strerror(&why));
        zip_error_fini(&why);
        return fail(QStringLiteral("o arquivo zip não pode ser aberto (%1): vazio, cortado ou danificado").arg(text));
    }
    const zip_int64_t members = zip_get_num_entries(m_archive, 0);
    zip_int64_t chosen = -1;
    for (const char *wanted : { ".txt", ".xml" }) {
        for (zip_int64_t i = 0; i < members && chosen < 0; ++i) {
            const QString name = QString::fromUtf8(zip_get_name(m_archive, zip_uint64_t(i), ZIP_FL_ENC_GUESS));
            if (name.endsWith(QLatin1String(wanted), Qt::CaseInsensitive) && !name.endsWith(u'/'))
                chosen = i;
        }
    }
    if (chosen < 0) {
        return fail(members == 0 ? QStringLiteral("o arquivo zip está vazio")
                                 : QStringLiteral("o arquivo zip não contém uma lista (.txt ou .xml)"));
    }
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat_index(m_archive, zip_uint64_t(chosen), 0, &stat) == 0 && (stat.valid & ZIP_STAT_SIZE))
        m_entrySize = qint64(stat.size);
    m_entryName = QString::fromUtf8(zip_get_name(m_archive, zip_uint64_t(chosen), ZIP_FL_ENC_GUESS));
    m_entry = zip_fopen_index(m_archive, zip_uint64_t(chosen), 0);
    if (!m_entry)
        return fail(QStringLiteral("a lista dentro do zip não pode ser lida: %1")
                        .arg(QString::fromLocal8Bit(zip_strerror(m_archive))));
    m_inflated = 0;
    return QIODevice::open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

void ZipEntryDevice::close()
{
    if (m_entry)
        zip_fclose(m_entry);
    m_entry = nullptr;
    if (m_archive)
        zip_discard(m_archive);
    m_archive = nullptr;
    if (isOpen())
        QIODevice::close();
}

qint64 ZipEntryDevice::readData(char *data, qint64 maxSize)
{
    if (!m_entry)
        return -1;
    const zip_int64_t got = zip_fread(m_entry, data, zip_uint64_t(maxSize));
    if (got < 0) {
        // libzip checks the member's CRC at its end: a cut or spoilt member fails here.
        setErrorString(QStringLiteral("a lista dentro do zip está danificada: %1")
                           .arg(QString::fromLocal8Bit(zip_file_strerror(m_entry))));
        return -1;
    }
    m_inflated += got;
    return got;
}

} // namespace zul::ratinglist

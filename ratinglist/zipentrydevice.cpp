#include "zipentrydevice.h"

#include <QFile>
#include <QList>
#include <unzip.h>

namespace zul::ratinglist {

namespace {
// A function, not a constant: the text is translated once a translator is installed.
QString damaged()
{
    return ZipEntryDevice::tr("o arquivo zip não pode ser aberto: vazio, cortado ou danificado");
}
} // namespace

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
    m_archive = unzOpen64(QFile::encodeName(archivePath).constData());
    if (!m_archive)
        return fail(damaged());
    unz_global_info64 global {};
    if (unzGetGlobalInfo64(m_archive, &global) != UNZ_OK)
        return fail(damaged());
    if (global.number_entry == 0)
        return fail(tr("o arquivo zip está vazio"));

    // The members' names, then the one to read.
    struct Member {
        QString name;
        unz64_file_pos place;
        qint64 size;
    };
    QList<Member> members;
    for (int status = unzGoToFirstFile(m_archive); status == UNZ_OK; status = unzGoToNextFile(m_archive)) {
        char name[1024] = {};
        unz_file_info64 info {};
        if (unzGetCurrentFileInfo64(m_archive, &info, name, sizeof name, nullptr, 0, nullptr, 0) != UNZ_OK)
            return fail(damaged());
        unz64_file_pos place {};
        unzGetFilePos64(m_archive, &place);
        members.append({ QString::fromUtf8(name), place, qint64(info.uncompressed_size) });
    }
    const Member *chosen = nullptr;
    for (const char *wanted : { ".txt", ".xml" }) {
        for (const Member &member : members) {
            if (!chosen && member.name.endsWith(QLatin1String(wanted), Qt::CaseInsensitive))
                chosen = &member;
        }
    }
    if (!chosen)
        return fail(members.isEmpty() ? damaged() : tr("o arquivo zip não contém uma lista (.txt ou .xml)"));
    unz64_file_pos place = chosen->place;
    if (unzGoToFilePos64(m_archive, &place) != UNZ_OK || unzOpenCurrentFile(m_archive) != UNZ_OK)
        return fail(tr("a lista dentro do zip não pode ser lida: o arquivo está danificado"));
    m_entryOpen = true;
    m_entryName = chosen->name;
    m_entrySize = chosen->size;
    m_inflated = 0;
    return QIODevice::open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

void ZipEntryDevice::close()
{
    if (m_entryOpen)
        unzCloseCurrentFile(m_archive);
    m_entryOpen = false;
    if (m_archive)
        unzClose(m_archive);
    m_archive = nullptr;
    if (isOpen())
        QIODevice::close();
}

qint64 ZipEntryDevice::readData(char *data, qint64 maxSize)
{
    if (!m_entryOpen)
        return -1;
    const int got = unzReadCurrentFile(m_archive, data, unsigned(std::min<qint64>(maxSize, 1 << 30)));
    if (got < 0) {
        setErrorString(tr("a lista dentro do zip está danificada (erro %1 ao descompactar)").arg(got));
        return -1;
    }
    if (got == 0 && unzCloseCurrentFile(m_archive) == UNZ_CRCERROR) {
        // A member cut or spoilt inside a whole archive: its checksum does not match.
        m_entryOpen = false;
        setErrorString(tr("a lista dentro do zip está danificada (soma de verificação)"));
        return -1;
    }
    if (got == 0)
        m_entryOpen = false;
    m_inflated += got;
    return got;
}

} // namespace zul::ratinglist

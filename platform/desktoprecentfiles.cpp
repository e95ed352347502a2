#include "desktoprecentfiles.h"

#include "appinfo.h"
#include "xmlnode.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QUrl>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zul {

namespace {

const QString BookmarkNamespace = QStringLiteral("http://www.freedesktop.org/standards/desktop-bookmarks");
const QString MimeNamespace = QStringLiteral("http://www.freedesktop.org/standards/shared-mime-info");
const QString MetadataOwner = QStringLiteral("http://freedesktop.org");

QString dataHome()
{
    const QString configured = qEnvironmentVariable("XDG_DATA_HOME");
    if (configured.startsWith(u'/'))
        return configured;
    return QDir::homePath() + QStringLiteral("/.local/share");
}

QString timestamp()
{
    return QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz000Z"));
}

enum class Existing { Missing, Read, Refused };

// The list's bytes, read without following a link and without waiting on a pipe.
Existing readList(const QString &path, QByteArray &bytes)
{
    const int handle = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (handle < 0)
        return errno == ENOENT ? Existing::Missing : Existing::Refused;
    struct stat info { };
    if (::fstat(handle, &info) != 0 || !S_ISREG(info.st_mode) || info.st_size > XbelRecentFiles::MaximumSize) {
        ::close(handle);
        return Existing::Refused;
    }
    QFile file;
    if (!file.open(handle, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(handle);
        return Existing::Refused;
    }
    bytes = file.read(XbelRecentFiles::MaximumSize + 1);
    return bytes.size() > XbelRecentFiles::MaximumSize ? Existing::Refused : Existing::Read;
}

} // namespace

XbelRecentFiles::XbelRecentFiles(const QString &dataFolder)
    : m_folder(dataFolder.isEmpty() ? dataHome() : dataFolder)
{
}

QString XbelRecentFiles::filePath() const
{
    return m_folder + QStringLiteral("/recently-used.xbel");
}

bool XbelRecentFiles::add(const QString &path, const QString &mimeType)
{
    const QString listPath = filePath();
    QByteArray bytes;
    const Existing existing = readList(listPath, bytes);
    if (existing == Existing::Refused)
        return false;

    std::optional<XmlNode> document;
    if (existing == Existing::Read) {
        document = XmlNode::read(bytes);
        if (!document || document->rootElement()->name != QStringLiteral("xbel"))
            return false;
    } else {
        document.emplace();
        document->kind = XmlNode::Kind::Document;
        document->childOrNew(QStringLiteral("xbel")).setAttribute(QStringLiteral("version"), QStringLiteral("1.0"));
    }
    XmlNode &root = *document->rootElement();
    // The prefixes below are the ones every program writes; a list without them gets them.
    if (!root.hasAttribute(QStringLiteral("xmlns:bookmark")))
        root.setAttribute(QStringLiteral("xmlns:bookmark"), BookmarkNamespace);
    if (!root.hasAttribute(QStringLiteral("xmlns:mime")))
        root.setAttribute(QStringLiteral("xmlns:mime"), MimeNamespace);

    const QString now = timestamp();
    const QString href = QString::fromLatin1(QUrl::fromLocalFile(path).toEncoded());
    XmlNode *bookmark = root.child(QStringLiteral("bookmark"), QStringLiteral("href"), href);
    if (!bookmark) {
        bookmark = &root.childOrNew(QStringLiteral("bookmark"), QStringLiteral("href"), href);
        bookmark->setAttribute(QStringLiteral("added"), now);
    }
    bookmark->setAttribute(QStringLiteral("modified"), now);
    bookmark->setAttribute(QStringLiteral("visited"), now);
    XmlNode &metadata = bookmark->childOrNew(QStringLiteral("info"))
                            .childOrNew(QStringLiteral("metadata"), QStringLiteral("owner"), MetadataOwner);
    metadata.childOrNew(QStringLiteral("mime:mime-type")).setAttribute(QStringLiteral("type"), mimeType);
    XmlNode &application
        = metadata.childOrNew(QStringLiteral("bookmark:applications"))
              .childOrNew(QStringLiteral("bookmark:application"), QStringLiteral("name"), AppInfo::commandName());
    application.setAttribute(QStringLiteral("exec"), QStringLiteral("'%1 %f'").arg(AppInfo::commandName()));
    application.setAttribute(QStringLiteral("modified"), now);
    application.setAttribute(
        QStringLiteral("count"), QString::number(application.attribute(QStringLiteral("count")).toInt() + 1));

    if (!QDir().mkpath(m_folder))
        return false;
    QSaveFile file(listPath);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // A new list is the user's alone, as other programs make it; an old one keeps its own.
    if (existing == Existing::Missing)
        file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    file.write(document->write());
    return file.commit();
}

} // namespace zul

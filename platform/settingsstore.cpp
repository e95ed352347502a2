#include "settingsstore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>
#include <QSettings>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zul {

namespace {

// What the store says of a failure, in the windows' language: the main window shows it.
struct StoreTexts {
    Q_DECLARE_TR_FUNCTIONS(zul::UserSettingsStore)
};

// The folder QSettings uses for the user's INI files, as the environment's bytes name it: Qt
// decodes the environment as UTF-8, and a folder whose name is not would be lost in replacement
// characters.
QByteArray userConfigFolder()
{
    const QByteArray configHome = qgetenv("XDG_CONFIG_HOME");
    if (configHome.startsWith('/'))
        return configHome;
    const QByteArray home = qgetenv("HOME");
    return home + "/.config"; // Qt takes the root for a home that is not set
}

// Every folder of the path that is missing, as mkdir -p does.
void makeFolders(const QByteArray &path)
{
    for (qsizetype slash = path.indexOf('/', 1); slash > 0; slash = path.indexOf('/', slash + 1))
        ::mkdir(path.first(slash).constData(), 0700);
    ::mkdir(path.constData(), 0700);
}

QString fileName(const QString &application, bool userFolder)
{
    return application + (userFolder ? QStringLiteral(".ini") : QStringLiteral(".conf"));
}

// What tells one version of a file from another: a save puts a new file in the old one's place.
struct FileIdentity {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = -1;
    long long modifiedNs = 0;
    bool operator==(const FileIdentity &) const = default;
};

FileIdentity identityOf(const QString &path)
{
    struct stat info { };
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return {};
    return { info.st_dev, info.st_ino, info.st_size, info.st_mtim.tv_sec * 1000000000LL + info.st_mtim.tv_nsec };
}

} // namespace

struct UserSettingsStore::Application {
    std::unique_ptr<QSettings> read; // the file as last read; none when it is no ordinary file
    FileIdentity readFrom;
    // What this run saved, by section and key; the unwritten part goes with the next save.
    QMap<QString, QMap<QString, QString>> saved;
    QMap<QString, QMap<QString, QString>> unwritten;
};

UserSettingsStore::UserSettingsStore(const QString &folder, std::chrono::milliseconds lockWait)
    : m_folder(folder)
    , m_folderBytes(folder.isEmpty() ? userConfigFolder() : QByteArray())
    , m_lockWait(lockWait)
{
}

UserSettingsStore::~UserSettingsStore()
{
    m_applications.clear();
    if (m_folderHandle >= 0)
        ::close(m_folderHandle);
}

QString UserSettingsStore::folderPath(bool create) const
{
    if (!m_folder.isEmpty()) {
        if (create)
            QDir().mkpath(m_folder);
        return m_folder;
    }
    const QString decoded = QFile::decodeName(m_folderBytes);
    if (QFile::encodeName(decoded) == m_folderBytes) {
        if (create)
            QDir().mkpath(decoded);
        return decoded;
    }
    // A name Qt cannot spell is reached through a handle on the folder, which Linux shows as a
    // folder of its own under /proc.
    if (m_folderHandle < 0) {
        m_folderHandle = ::open(m_folderBytes.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
        if (m_folderHandle < 0 && create) {
            makeFolders(m_folderBytes);
            m_folderHandle = ::open(m_folderBytes.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
        }
    }
    if (m_folderHandle < 0)
        return QString();
    const QString handle = QStringLiteral("/proc/self/fd/%1").arg(m_folderHandle);
    return QFileInfo(handle).isDir() ? handle : QString();
}

QString UserSettingsStore::filePath(const QString &application) const
{
    const QString folder = folderPath(false);
    if (folder.isEmpty())
        return QString();
    return QDir(folder).absoluteFilePath(fileName(application, m_folder.isEmpty()));
}

std::unique_ptr<QSettings> UserSettingsStore::open(const QString &application) const
{
    const QString path = filePath(application);
    if (path.isEmpty())
        return nullptr;
    // Reading a named pipe waits for a writer that never comes, and a device may never end; a
    // store in such a place, or behind a link to one, is taken as unreadable and never opened.
    const QFileInfo file(path);
    if (file.exists() && !file.isFile())
        return nullptr;
    return std::make_unique<QSettings>(path, QSettings::IniFormat);
}

UserSettingsStore::Application &UserSettingsStore::application(const QString &name)
{
    auto found = m_applications.find(name);
    if (found == m_applications.end()) {
        found = m_applications.insert(name, std::make_shared<Application>());
        Application &app = **found;
        app.readFrom = identityOf(filePath(name));
        app.read = open(name);
    }
    return **found;
}

std::optional<QString> UserSettingsStore::getSetting(
    const QString &name, const QString &section, const QString &key, const QString &defaultText)
{
    Application &app = application(name);
    if (const auto savedSection = app.saved.constFind(section); savedSection != app.saved.cend()) {
        if (const auto saved = savedSection->constFind(key); saved != savedSection->cend())
            return *saved;
    }
    if (!app.read) {
        // No folder to read from is a first run; a file that is no ordinary file is unreadable.
        const QString path = filePath(name);
        if (path.isEmpty() || !QFileInfo::exists(path))
            return defaultText;
        return std::nullopt;
    }
    const QVariant value = app.read->value(section + u'/' + key, defaultText);
    if (app.read->status() != QSettings::NoError)
        return std::nullopt;
    return value.toString();
}

bool UserSettingsStore::saveSettings(const QString &name, const QString &section, const SettingsEntries &entries)
{
    Application &app = application(name);
    for (const auto &[key, text] : entries) {
        app.saved[section][key] = text;
        app.unwritten[section][key] = text;
    }
    if (app.unwritten.isEmpty())
        return true;
    return write(name, app);
}

QString UserSettingsStore::shownPath(const QString &application) const
{
    const QString folder = m_folder.isEmpty() ? QFile::decodeName(m_folderBytes) : m_folder;
    return QDir(folder).filePath(fileName(application, m_folder.isEmpty()));
}

bool UserSettingsStore::write(const QString &name, Application &app)
{
    const QString shown = shownPath(name);
    const auto failure = [this](const QString &problem) {
        m_problem = problem;
        return false;
    };
    const QString folder = folderPath(true);
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        return failure(StoreTexts::tr("a pasta de \"%1\" não pôde ser criada").arg(shown));
    const QString path = QDir(folder).absoluteFilePath(fileName(name, m_folder.isEmpty()));
    const QFileInfo info(path);
    if (info.exists() && !info.isFile())
        return failure(StoreTexts::tr("\"%1\" não é um arquivo comum").arg(shown));

    // QSettings would wait here without end, for a lock left by a program on another machine or
    // for a lock path that is a folder; the save waits a moment and tries again with the next.
    const QString lockPath = path + QStringLiteral(".lock");
    QLockFile lock(lockPath);
    if (!lock.tryLock(int(m_lockWait.count()))) {
        if (QFileInfo(lockPath).isDir())
            return failure(StoreTexts::tr("uma pasta está no lugar da trava de \"%1\"").arg(shown));
        return failure(lock.error() == QLockFile::LockFailedError
                ? StoreTexts::tr("\"%1\" está travado por outro programa").arg(shown)
                : StoreTexts::tr("a trava de \"%1\" não pôde ser criada").arg(shown));
    }

    // Under the lock, the file as it is now: another copy of the program may have saved since.
    if (!app.read || identityOf(path) != app.readFrom) {
        app.readFrom = identityOf(path);
        app.read = open(name);
    }
    if (!app.read || app.read->status() == QSettings::AccessError)
        return failure(StoreTexts::tr("\"%1\" não pôde ser lido").arg(shown));
    const bool damaged = app.read->status() == QSettings::FormatError;
    QByteArray content;
    QFile current(path);
    if (current.exists()) {
        if (!current.open(QIODevice::ReadOnly))
            return failure(StoreTexts::tr("\"%1\" não pôde ser lido").arg(shown));
        content = current.readAll();
        current.close();
    }
    // A file QSettings cannot read would keep the place unread for good: its unreadable lines
    // become comments, so that it reads again and loses nothing.
    if (damaged)
        content = withUnreadableLinesAsComments(content);
    for (auto section = app.unwritten.cbegin(); section != app.unwritten.cend(); ++section) {
        SettingsEntries entries;
        for (auto entry = section->cbegin(); entry != section->cend(); ++entry)
            entries << std::pair { entry.key(), entry.value() };
        content = withIniEntries(content, section.key(), entries);
    }

    // A new file put in the old one's place: a failed write leaves the old file whole.
    QSaveFile replacement(path);
    replacement.setDirectWriteFallback(false);
    if (!replacement.open(QIODevice::WriteOnly) || replacement.write(content) != content.size()
        || !replacement.commit())
        return failure(StoreTexts::tr("\"%1\" não pôde ser gravado (%2)").arg(shown, replacement.errorString()));
    app.unwritten.clear();
    m_problem.clear();
    // The file read before is the one just written but for these entries, which saved holds; a
    // repaired file is read afresh.
    app.readFrom = identityOf(path);
    if (damaged)
        app.read = open(name);
    return true;
}

} // namespace zul

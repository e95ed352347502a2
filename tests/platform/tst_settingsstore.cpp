#include "settingsstore.h"

#include <QDateTime>
#include <QDirIterator>
#include <QFile>
#include <QFileSystemWatcher>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <dirent.h>
#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace zul;

class SettingsStoreTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void absentEntry_givesTheDefault();
    void savedEntry_lastsIntoANewStore();
    void unreadableStore_givesNothing();
    void unwritableStore_reportsFailure();

    void userStore_isTheFileQSettingsUses();
    void specialFile_isNeitherReadNorReplaced_data();
    void specialFile_isNeitherReadNorReplaced();
    void damagedFile_givesTextOrNothing_data();
    void damagedFile_givesTextOrNothing();
    void folderThatCannotBeWritten_writesNothing_data();
    void folderThatCannotBeWritten_writesNothing();

    void lockThatCannotBeTaken_failsAtOnceAndTheNextSaveWritesIt_data();
    void lockThatCannotBeTaken_failsAtOnceAndTheNextSaveWritesIt();
    void lockLeftLongAgoByAnotherHost_isTakenOver();
    void save_changesOnlyItsOwnLines_data();
    void save_changesOnlyItsOwnLines();
    void save_writesWhatQSettingsReadsBack_data();
    void save_writesWhatQSettingsReadsBack();
    void saveOfSeveralEntries_replacesTheFileOnce();
    void folderNamedByBytesThatAreNotUtf8_isUsedAsItIs_data();
    void folderNamedByBytesThatAreNotUtf8_isUsedAsItIs();
};

namespace {
const QString application = QStringLiteral("Cálculo do Rating ZUL");
const QString section = QStringLiteral("Settings");

QString storeFile(const QTemporaryDir &folder)
{
    return folder.filePath(application + QStringLiteral(".conf"));
}

// Every file and folder under path, with its kind, so that a test can see that nothing changed.
QStringList contents(const QString &path)
{
    QStringList found;
    QDirIterator it(
        path, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const QFileInfo info = it.fileInfo();
        QString kind = info.isSymLink() ? QStringLiteral("link to ") + info.symLinkTarget()
            : info.isDir()              ? QStringLiteral("folder")
            : info.isFile()             ? QStringLiteral("file of %1 bytes").arg(info.size())
                                        : QStringLiteral("special");
        found << QDir(path).relativeFilePath(info.filePath()) + QStringLiteral(": ") + kind;
    }
    found.sort();
    return found;
}
} // namespace

void SettingsStoreTest::absentEntry_givesTheDefault()
{
    QTemporaryDir folder;
    UserSettingsStore store(folder.path());
    QCOMPARE(store.getSetting(application, section, QStringLiteral("MainLeft"), QStringLiteral("100")),
        std::optional<QString>(QStringLiteral("100")));
}

void SettingsStoreTest::savedEntry_lastsIntoANewStore()
{
    QTemporaryDir folder;
    QVERIFY(UserSettingsStore(folder.path())
                .saveSetting(application, section, QStringLiteral("MainTop"), QStringLiteral("1500")));
    UserSettingsStore later(folder.path());
    QCOMPARE(later.getSetting(application, section, QStringLiteral("MainTop"), QStringLiteral("100")),
        std::optional<QString>(QStringLiteral("1500")));
}

void SettingsStoreTest::unreadableStore_givesNothing()
{
    QTemporaryDir folder;
    QFile broken(folder.filePath(application + QStringLiteral(".conf")));
    QVERIFY(broken.open(QIODevice::WriteOnly));
    // A key line with no section and a stray byte sequence QSettings cannot parse as INI.
    broken.write("[Settings\nMainLeft=1\n");
    broken.close();

    UserSettingsStore store(folder.path());
    QCOMPARE(store.getSetting(application, section, QStringLiteral("MainLeft"), QStringLiteral("100")), std::nullopt);
}

void SettingsStoreTest::unwritableStore_reportsFailure()
{
    QTemporaryDir folder;
    // A folder where the store's file should be cannot be written as a file.
    QVERIFY(QDir(folder.path()).mkdir(application + QStringLiteral(".conf")));
    UserSettingsStore store(folder.path());
    QVERIFY(!store.saveSetting(application, section, QStringLiteral("MainLeft"), QStringLiteral("1")));
}

void SettingsStoreTest::userStore_isTheFileQSettingsUses()
{
    // The place kept by earlier versions must still be found. The configuration folder is the
    // test's own, so the user's file is never read.
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    const QSettings settings(QSettings::IniFormat, QSettings::UserScope, application);
    QCOMPARE(UserSettingsStore().filePath(application), settings.fileName());
    QVERIFY(settings.fileName().startsWith(config.path()));
}

void SettingsStoreTest::specialFile_isNeitherReadNorReplaced_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("named pipe") << QStringLiteral("pipe");
    QTest::newRow("link to a named pipe") << QStringLiteral("link to pipe");
    QTest::newRow("link to a device") << QStringLiteral("/dev/null");
    QTest::newRow("link to an endless device") << QStringLiteral("/dev/zero");
}

void SettingsStoreTest::specialFile_isNeitherReadNorReplaced()
{
    QFETCH(QString, kind);
    QTemporaryDir folder;
    const QString pipe = kind == QStringLiteral("pipe") ? storeFile(folder) : folder.filePath(QStringLiteral("pipe"));
    if (kind.contains(QStringLiteral("pipe")))
        QCOMPARE(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    if (kind != QStringLiteral("pipe"))
        QVERIFY(QFile::link(kind.startsWith(u'/') ? kind : pipe, storeFile(folder)));
    const QStringList before = contents(folder.path());

    // Opening the pipe to read it would wait here for a writer; the test would never end.
    UserSettingsStore store(folder.path());
    QCOMPARE(store.getSetting(application, section, QStringLiteral("MainLeft"), QStringLiteral("100")), std::nullopt);
    QVERIFY(!store.saveSetting(application, section, QStringLiteral("MainLeft"), QStringLiteral("1500")));
    QCOMPARE(contents(folder.path()), before);
}

void SettingsStoreTest::damagedFile_givesTextOrNothing_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("readable");
    QTest::addColumn<QString>("left");

    QByteArray binary;
    for (int byte = 0; byte < 4096; ++byte)
        binary += char((byte * 131 + 7) % 256);
    QByteArray huge = "[Settings]\n";
    for (int line = 0; line < 200000; ++line)
        huge += "Key" + QByteArray::number(line) + "=" + QByteArray(30, 'x') + "\n";
    // clang-format off
    QTest::newRow("empty") << QByteArray() << true << QStringLiteral("100");
    QTest::newRow("binary") << binary << true << QStringLiteral("100");
    QTest::newRow("huge") << huge << true << QStringLiteral("100");
    QTest::newRow("duplicated key") << QByteArray("[Settings]\nMainLeft=1500\nMainLeft=3000\n") << true << QStringLiteral("3000");
    QTest::newRow("not a number") << QByteArray("[Settings]\nMainLeft=esquerda\n") << true << QStringLiteral("esquerda");
    QTest::newRow("list value, no number") << QByteArray("[Settings]\nMainLeft=1, 2, 3\n") << true << QString();
    QTest::newRow("line without a key") << QByteArray("[Settings]\n") + QByteArray(100000, 'x') + "\nMainLeft=1\n" << false << QString();
    QTest::newRow("unclosed section") << QByteArray("[Settings\nMainLeft=1\n") << false << QString();
    // clang-format on
}

void SettingsStoreTest::damagedFile_givesTextOrNothing()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, readable);
    QFETCH(QString, left);
    QTemporaryDir folder;
    QFile file(storeFile(folder));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
    file.close();

    UserSettingsStore store(folder.path());
    const std::optional<QString> read
        = store.getSetting(application, section, QStringLiteral("MainLeft"), QStringLiteral("100"));
    QCOMPARE(read.has_value(), readable);
    if (readable)
        QCOMPARE(*read, left);
}

void SettingsStoreTest::folderThatCannotBeWritten_writesNothing_data()
{
    QTest::addColumn<QString>("place");
    QTest::newRow("a file stands where the folder should be") << QStringLiteral("file/config");
    QTest::newRow("the folder is missing and cannot be made") << QStringLiteral("file/missing/config");
    // Read-only even for the superuser, who ignores permissions.
    QTest::newRow("read-only file system") << QStringLiteral("/proc/self/zul-config");
}

void SettingsStoreTest::folderThatCannotBeWritten_writesNothing()
{
    QFETCH(QString, place);
    QTemporaryDir home;
    QFile file(home.filePath(QStringLiteral("file")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    const QString folder = place.startsWith(u'/') ? place : home.filePath(place);
    const QStringList before = contents(home.path());

    UserSettingsStore store(folder);
    QCOMPARE(store.getSetting(application, section, QStringLiteral("MainLeft"), QStringLiteral("100")),
        std::optional<QString>(QStringLiteral("100")));
    QVERIFY(!store.saveSetting(application, section, QStringLiteral("MainLeft"), QStringLiteral("1500")));
    QCOMPARE(contents(home.path()), before);
}

namespace {

QByteArray fileContent(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(no file)");
}

void writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

// What QSettings reads from the file, parsed afresh: QSettings keeps files it has read in a cache
// that a rewrite of the same size within the same millisecond does not invalidate.
std::unique_ptr<QSettings> readBack(const QString &path)
{
    static QTemporaryDir copies;
    static int copy = 0;
    const QString fresh = copies.filePath(QStringLiteral("copy%1.conf").arg(++copy));
    QFile::copy(path, fresh);
    return std::make_unique<QSettings>(fresh, QSettings::IniFormat);
}

} // namespace

void SettingsStoreTest::lockThatCannotBeTaken_failsAtOnceAndTheNextSaveWritesIt_data()
{
    QTest::addColumn<QString>("obstacle");
    QTest::addColumn<QString>("reason");
    QTest::newRow("a folder at the lock path") << QStringLiteral("folder") << QStringLiteral("uma pasta está no lugar");
    // As on a home folder shared between machines: whether that program still runs is unknown.
    QTest::newRow("a lock just taken on another machine") << QStringLiteral("other host") << QStringLiteral("travado");
}

// QSettings would wait for such a lock without end, or for half a minute at each save. The store
// tries once (tests wait no time), says why, keeps the entry for the run and writes it with the
// next save once the lock is free.
void SettingsStoreTest::lockThatCannotBeTaken_failsAtOnceAndTheNextSaveWritesIt()
{
    QFETCH(QString, obstacle);
    QFETCH(QString, reason);
    QTemporaryDir folder;
    const QString lockPath = storeFile(folder) + QStringLiteral(".lock");
    const QByteArray before("[Settings]\nMainLeft=1500\n[Outra]\nChave=desconhecida\n");
    writeFile(storeFile(folder), before);
    if (obstacle == u"folder")
        QVERIFY(QDir().mkpath(lockPath));
    else
        writeFile(lockPath, "4242\nrating-zul\notherhost\n");

    UserSettingsStore store(folder.path(), std::chrono::milliseconds(0));
    QVERIFY(!store.saveSetting(application, section, QStringLiteral("FideK"), QStringLiteral("40")));
    QVERIFY2(store.problem().contains(reason), qPrintable(store.problem()));
    QCOMPARE(fileContent(storeFile(folder)), before);
    QCOMPARE(store.getSetting(application, section, QStringLiteral("FideK"), QStringLiteral("20")),
        std::optional<QString>(QStringLiteral("40")));

    QVERIFY(obstacle == u"folder" ? QDir(lockPath).removeRecursively() : QFile::remove(lockPath));
    QVERIFY(store.saveSettings(application, section, { { QStringLiteral("MainTop"), QStringLiteral("900") } }));
    const auto read = readBack(storeFile(folder));
    const QSettings &written = *read;
    QCOMPARE(written.value(QStringLiteral("Settings/FideK")).toString(), QStringLiteral("40"));
    QCOMPARE(written.value(QStringLiteral("Settings/MainTop")).toString(), QStringLiteral("900"));
    QCOMPARE(written.value(QStringLiteral("Settings/MainLeft")).toString(), QStringLiteral("1500"));
    QCOMPARE(written.value(QStringLiteral("Outra/Chave")).toString(), QStringLiteral("desconhecida"));
    QVERIFY(!QFileInfo::exists(lockPath));
}

void SettingsStoreTest::lockLeftLongAgoByAnotherHost_isTakenOver()
{
    QTemporaryDir folder;
    const QString lockPath = storeFile(folder) + QStringLiteral(".lock");
    writeFile(lockPath, "4242\nrating-zul\notherhost\n");
    QFile lock(lockPath);
    QVERIFY(lock.open(QIODevice::ReadWrite));
    QVERIFY(lock.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
    lock.close();

    UserSettingsStore store(folder.path(), std::chrono::milliseconds(0));
    QVERIFY(store.saveSetting(application, section, QStringLiteral("FideK"), QStringLiteral("40")));
    QCOMPARE(fileContent(storeFile(folder)), QByteArray("[Settings]\nFideK=40\n"));
}

void SettingsStoreTest::save_changesOnlyItsOwnLines_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("after");

    // Each saves MainTop=900 under Settings.
    // clang-format off
    QTest::newRow("no file yet") << QByteArray("(no file)") << QByteArray("[Settings]\nMainTop=900\n");
    QTest::newRow("replaced where it stands") << QByteArray("; nota\n[Outra]\na=1\n[Settings]\nMainTop=1\nX=2\n") << QByteArray("; nota\n[Outra]\na=1\n[Settings]\nMainTop=900\nX=2\n");
    QTest::newRow("added to its section") << QByteArray("[Settings]\nX=2\n\n[Outra]\na=1\n") << QByteArray("[Settings]\nX=2\nMainTop=900\n\n[Outra]\na=1\n");
    QTest::newRow("section added at the end") << QByteArray("[Outra]\na=1") << QByteArray("[Outra]\na=1\n\n[Settings]\nMainTop=900\n");
    QTest::newRow("empty file") << QByteArray("") << QByteArray("[Settings]\nMainTop=900\n");
    QTest::newRow("every copy of a repeated key") << QByteArray("[Settings]\nMainTop=1\nMainTop=2\n") << QByteArray("[Settings]\nMainTop=900\nMainTop=900\n");
    QTest::newRow("a value running on to the next line") << QByteArray("[Settings]\nMainTop=1\\\n2\nX=3\n") << QByteArray("[Settings]\nMainTop=900\nX=3\n");
    QTest::newRow("line breaks of the file kept") << QByteArray("[Settings]\r\nMainTop=1\r\nX=2\r\n") << QByteArray("[Settings]\r\nMainTop=900\r\nX=2\r\n");
    QTest::newRow("a line that a value runs on into is no key") << QByteArray("[Settings]\nX=1\\\nMainTop=5\n") << QByteArray("[Settings]\nX=1\\\nMainTop=5\nMainTop=900\n");
    QTest::newRow("after a value that runs on at the end") << QByteArray("[Settings]\nX=1\\") << QByteArray("[Settings]\nX=1\\\n\nMainTop=900\n");
    QTest::newRow("indent kept") << QByteArray("[Settings]\n  MainTop = 1\n") << QByteArray("[Settings]\n  MainTop=900\n");
    QTest::newRow("same key in another section") << QByteArray("[Outra]\nMainTop=1\n[Settings]\n") << QByteArray("[Outra]\nMainTop=1\n[Settings]\nMainTop=900\n");
    QTest::newRow("a comment that names the key") << QByteArray("[Settings]\n;MainTop=1\n") << QByteArray("[Settings]\n;MainTop=1\nMainTop=900\n");
    QTest::newRow("section opened twice") << QByteArray("[Settings]\nA=1\n[Outra]\nb=2\n[Settings]\nC=3\n") << QByteArray("[Settings]\nA=1\n[Outra]\nb=2\n[Settings]\nC=3\nMainTop=900\n");
    // A file QSettings cannot read keeps its lines, as comments, and reads again; a line that it
    // reads past stays as it is.
    QTest::newRow("unclosed section") << QByteArray("[Settings\nMainLeft=1500\n") << QByteArray(";[Settings\nMainLeft=1500\n\n[Settings]\nMainTop=900\n");
    QTest::newRow("line without a key") << QByteArray("[Settings]\nlixo\nMainLeft=1500\n") << QByteArray("[Settings]\nlixo\nMainLeft=1500\nMainTop=900\n");
    // clang-format on
}

void SettingsStoreTest::save_changesOnlyItsOwnLines()
{
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, after);
    QTemporaryDir folder;
    if (before != "(no file)")
        writeFile(storeFile(folder), before);
    UserSettingsStore store(folder.path());
    QVERIFY(store.saveSetting(application, section, QStringLiteral("MainTop"), QStringLiteral("900")));
    QCOMPARE(fileContent(storeFile(folder)), after);
    const auto read = readBack(storeFile(folder));
    const QSettings &written = *read;
    QCOMPARE(written.status(), QSettings::NoError);
    QCOMPARE(written.value(QStringLiteral("Settings/MainTop")).toString(), QStringLiteral("900"));
}

void SettingsStoreTest::save_writesWhatQSettingsReadsBack_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("text");
    // clang-format off
    QTest::newRow("whole number") << QStringLiteral("MainLeft") << QStringLiteral("1500");
    QTest::newRow("negative") << QStringLiteral("MainLeft") << QStringLiteral("-300");
    QTest::newRow("decimal comma") << QStringLiteral("MainLeft") << QStringLiteral("1,5");
    QTest::newRow("empty") << QStringLiteral("MainLeft") << QString();
    QTest::newRow("blanks around") << QStringLiteral("MainLeft") << QStringLiteral(" 12 ");
    QTest::newRow("separators") << QStringLiteral("MainLeft") << QStringLiteral("a;b=c");
    QTest::newRow("quote and backslash") << QStringLiteral("MainLeft") << QStringLiteral("q\"b\\s");
    QTest::newRow("at sign first") << QStringLiteral("MainLeft") << QStringLiteral("@Variant(1)");
    QTest::newRow("control characters") << QStringLiteral("MainLeft") << QStringLiteral("t\tn\nz\x01" "1");
    QTest::newRow("accents") << QStringLiteral("MainLeft") << QStringLiteral("configuração");
    QTest::newRow("key with blank and slash") << QStringLiteral("uma chave/outra") << QStringLiteral("1");
    QTest::newRow("key with accent") << QStringLiteral("Posição") << QStringLiteral("1");
    // clang-format on
}

void SettingsStoreTest::save_writesWhatQSettingsReadsBack()
{
    QFETCH(QString, key);
    QFETCH(QString, text);
    QTemporaryDir folder;
    writeFile(storeFile(folder), "[Settings]\nOutra=1\n");
    UserSettingsStore store(folder.path());
    QVERIFY(store.saveSetting(application, section, key, text));
    QVERIFY(store.saveSetting(application, section, key, text)); // replaced, not added again
    const auto read = readBack(storeFile(folder));
    const QSettings &written = *read;
    QCOMPARE(written.status(), QSettings::NoError);
    QCOMPARE(written.value(section + u'/' + key).toString(), text);
    QCOMPARE(written.allKeys().size(), 2);
    QCOMPARE(UserSettingsStore(folder.path()).getSetting(application, section, key, QStringLiteral("x")),
        std::optional<QString>(text));
}

// The four entries of a closing are one replacement of the file, not four: each write of the
// file is a new file renamed into its place, which the folder's inotify events count.
void SettingsStoreTest::saveOfSeveralEntries_replacesTheFileOnce()
{
    QTemporaryDir folder;
    writeFile(storeFile(folder), "[Settings]\nMainLeft=1\n");
    const int watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    QVERIFY(watch >= 0);
    QVERIFY(
        ::inotify_add_watch(watch, QFile::encodeName(folder.path()).constData(), IN_MOVED_TO | IN_CLOSE_WRITE) >= 0);
    const auto replacements = [&] {
        int count = 0;
        alignas(inotify_event) char events[16384];
        for (ssize_t got; (got = ::read(watch, events, sizeof events)) > 0;) {
            for (char *at = events; at < events + got;) {
                const auto *event = reinterpret_cast<const inotify_event *>(at);
                const bool ontoTheFile
                    = event->len > 0 && QFile::decodeName(event->name) == QFileInfo(storeFile(folder)).fileName();
                if (ontoTheFile && ((event->mask & IN_MOVED_TO) || (event->mask & IN_CLOSE_WRITE)))
                    ++count;
                at += sizeof(inotify_event) + event->len;
            }
        }
        return count;
    };

    UserSettingsStore store(folder.path());
    QVERIFY(store.saveSettings(application, section,
        { { QStringLiteral("MainLeft"), QStringLiteral("600") }, { QStringLiteral("MainTop"), QStringLiteral("900") },
            { QStringLiteral("MainWidth"), QStringLiteral("5835") },
            { QStringLiteral("MainHeight"), QStringLiteral("4200") } }));
    QCOMPARE(replacements(), 1);
    const auto read = readBack(storeFile(folder));
    const QSettings &written = *read;
    QCOMPARE(written.allKeys().size(), 4);
    QCOMPARE(written.value(QStringLiteral("Settings/MainLeft")).toString(), QStringLiteral("600"));
    // Nothing left to write: the file is not touched.
    QVERIFY(store.saveSettings(application, section, {}));
    QCOMPARE(replacements(), 0);
    ::close(watch);
}

void SettingsStoreTest::folderNamedByBytesThatAreNotUtf8_isUsedAsItIs_data()
{
    QTest::addColumn<bool>("folderThere");
    QTest::newRow("a folder with a stored place") << true;
    QTest::newRow("a folder yet to be made") << false;
}

// "configuração" in Latin-1, as an older system or a copied home folder may name it. Qt would read
// the name as UTF-8 and make a second folder with replacement characters in its name.
void SettingsStoreTest::folderNamedByBytesThatAreNotUtf8_isUsedAsItIs()
{
    QFETCH(bool, folderThere);
    QTemporaryDir home;
    const QByteArray folder = QFile::encodeName(home.path()) + "/configura\xe7\xe3o";
    const QByteArray file = folder + "/" + application.toUtf8() + ".ini";
    if (folderThere) {
        QCOMPARE(::mkdir(folder.constData(), 0700), 0);
        const int handle = ::open(file.constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
        QVERIFY(handle >= 0);
        const QByteArray stored("[Settings]\nMainLeft=1500\n");
        QCOMPARE(::write(handle, stored.constData(), size_t(stored.size())), ssize_t(stored.size()));
        ::close(handle);
    }
    const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", folder);
    {
        UserSettingsStore store;
        QCOMPARE(store.getSetting(application, section, QStringLiteral("MainLeft"), QStringLiteral("100")),
            std::optional<QString>(folderThere ? QStringLiteral("1500") : QStringLiteral("100")));
        QVERIFY2(store.saveSetting(application, section, QStringLiteral("MainTop"), QStringLiteral("900")),
            qPrintable(store.problem()));
    }
    qputenv("XDG_CONFIG_HOME", saved);

    // One folder in the home, under its own bytes, holding the one file.
    QStringList names;
    for (const QByteArray &at : { QFile::encodeName(home.path()), folder }) {
        DIR *listing = ::opendir(at.constData());
        QVERIFY(listing);
        while (const dirent *entry = ::readdir(listing)) {
            const QByteArray name(entry->d_name);
            if (name != "." && name != "..")
                names << QString::fromLatin1(name.toPercentEncoding());
        }
        ::closedir(listing);
    }
    QCOMPARE(names,
        (QStringList { QStringLiteral("configura%E7%E3o"),
            QString::fromLatin1((application + QStringLiteral(".ini")).toUtf8().toPercentEncoding()) }));
    const int handle = ::open(file.constData(), O_RDONLY);
    QVERIFY(handle >= 0);
    char content[256] = {};
    const ssize_t read = ::read(handle, content, sizeof content - 1);
    ::close(handle);
    QCOMPARE(QByteArray(content, int(read)),
        folderThere ? QByteArray("[Settings]\nMainLeft=1500\nMainTop=900\n") : QByteArray("[Settings]\nMainTop=900\n"));
}

QTEST_GUILESS_MAIN(SettingsStoreTest)
#include "tst_settingsstore.moc"

#include "damageddatabase.h"
#include "listfixtures.h"
#include "listmonth.h"
#include "monthlist.h"
#include "ratinglistimporter.h"
#include "ratingliststore.h"
#include "sqlitedatabase.h"

#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <sqlite3.h>
#include <sys/fsuid.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

using namespace zul::ratinglist;

namespace {
// The error every fsync answers with while set, as a disk that cannot write does; 0 for none.
std::atomic_int fsyncFails = 0;
std::atomic_int fsyncCalls = 0;
} // namespace

// This program's fsync and fdatasync come before the C library's for every call of them, the
// import's and SQLite's alike: a failing disk made at will.
namespace {
int sync(long call, int fd)
{
    ++fsyncCalls;
    if (const int error = fsyncFails.load()) {
        errno = error;
        return -1;
    }
    return int(::syscall(call, fd));
}
} // namespace

extern "C" int fsync(int fd)
{
    return sync(SYS_fsync, fd);
}

extern "C" int fdatasync(int fd)
{
    return sync(SYS_fdatasync, fd);
}

// What the store and the import do with a database they cannot use as it is: damaged, a later
// version's, in a folder that cannot be written, unreadable; and with months a list cannot be of.
class RatingListFaultsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void aDatabaseThatCannotBeUsedIsLeftAsItIs_data();
    void aDatabaseThatCannotBeUsedIsLeftAsItIs();
    void damagedPagesAreSaidAndImportedAway_data();
    void damagedPagesAreSaidAndImportedAway();
    void aFolderThatCannotBeWrittenIsSaid();
    void monthsOutsideFidesListsAreRefused_data();
    void monthsOutsideFidesListsAreRefused();
    void aGuessedMonthIsSaid();
    void aPipeIsRefused();
    void aCancelledListIsNotAnEmptyOne();
    void aFailedUpgradeOfTheNamesIsNoImport();
    void aListThatDoesNotReachTheDiskIsNoImport_data();
    void aListThatDoesNotReachTheDiskIsNoImport();

private:
    QString database() const { return m_dir->filePath(QStringLiteral("data/ratinglist.sqlite")); }
    ImportResult importAs(const QString &file, const QString &month)
    {
        RatingListImporter importer(database());
        importer.setMonth(month);
        importer.setToday(QDate(2026, 11, 15));
        return importer.import(file);
    }
    // The months the file holds, read past the store.
    QStringList monthsInFile() const;
    // The rest of the test as a user who is not root: the folder's permissions then hold. The
    // thread's file-system user only, so that the test can become root again. False when that
    // cannot be: root that may not change its file-system user.
    bool becomeNobody();

    std::unique_ptr<QTemporaryDir> m_dir;
    bool m_nobody = false;
};

void RatingListFaultsTest::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
}

void RatingListFaultsTest::cleanup()
{
    fsyncFails = 0;
    if (m_nobody)
        setfsuid(0);
    m_nobody = false;
    // Left writable again, so that it can be removed.
    ::chmod(QFile::encodeName(m_dir->filePath(QStringLiteral("data"))).constData(), 0755);
    ::chmod(QFile::encodeName(database()).constData(), 0644);
    m_dir.reset();
}

void RatingListFaultsTest::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(QDir().mkpath(m_dir->filePath(QStringLiteral("data"))));
}

QStringList RatingListFaultsTest::monthsInFile() const
{
    QStringList months;
    sqlite3 *db = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(database()).constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt *query = nullptr;
        sqlite3_prepare_v2(db, "SELECT m FROM month ORDER BY m", -1, &query, nullptr);
        while (query && sqlite3_step(query) == SQLITE_ROW)
            months << monthOfNumber(sqlite3_column_int(query, 0));
        sqlite3_finalize(query);
    }
    sqlite3_close(db);
    return months;
}

bool RatingListFaultsTest::becomeNobody()
{
    // The folders above must be crossed; the data folder's own permissions are the test's.
    if (::chmod(QFile::encodeName(m_dir->path()).constData(), 0755) != 0)
        return false;
    if (::geteuid() != 0)
        return true;
    setfsuid(65534);
    m_nobody = int(setfsuid(-1)) == 65534;
    return m_nobody;
}

void RatingListFaultsTest::aDatabaseThatCannotBeUsedIsLeftAsItIs_data()
{
    QTest::addColumn<QString>("why");
    QTest::addColumn<QString>("said");
    QTest::newRow("a later version's") << "newer"
                                       << "versão mais nova";
    QTest::newRow("a file that cannot be read") << "unreadable"
                                                << "não pode ser lido";
}

void RatingListFaultsTest::aDatabaseThatCannotBeUsedIsLeftAsItIs()
{
    QFETCH(QString, why);
    QFETCH(QString, said);
    QCOMPARE(importAs(fixture("month_a.txt"), "2026-09").status, ImportResult::Status::Imported);
    QCOMPARE(importAs(fixture("month_b.txt"), "2026-10").status, ImportResult::Status::Imported);
    SqliteDatabase holder;
    if (why == u"newer") {
        SqliteDatabase db;
        QVERIFY(db.open(database(), true));
        QVERIFY(db.exec("UPDATE meta SET value = 'rating-zul months 4' WHERE key = 'schema'"));
    } else if (why == u"busy") {
        QVERIFY(holder.open(database(), true));
        QVERIFY(holder.exec("PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; UPDATE month SET players = players"));
    } else {
        // The file alone: the folder and the lock beside the file may be written.
        QVERIFY(::chmod(QFile::encodeName(database()).constData(), 0) == 0);
        QVERIFY(::chmod(QFile::encodeName(QFileInfo(database()).path()).constData(), 0777) == 0);
        QVERIFY(::chmod(QFile::encodeName(database() + QStringLiteral(".lock")).constData(), 0666) == 0);
        if (!becomeNobody())
            QSKIP("root that may not change its file-system user: no permission binds it here");
    }
    const QByteArray before = [this] {
        QFile file(database());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();

    const ImportResult result = importAs(fixture("month_c.txt"), "2026-11");
    QVERIFY(result.status != ImportResult::Status::Imported);
    QVERIFY2(result.message.contains(said), qPrintable(result.message));
    QVERIFY2(!result.message.contains(QStringLiteral("danificado")), qPrintable(result.message));
    RatingListStore store(database());
    QCOMPARE(store.health(), RatingListStore::Health::Unavailable);
    QVERIFY2(store.problem().contains(said), qPrintable(store.problem()));

    if (m_nobody)
        setfsuid(0);
    m_nobody = false;
    holder.close();
    QFile file(database());
    QVERIFY(file.open(QIODevice::ReadOnly));
    if (!before.isEmpty())
        QCOMPARE(file.readAll(), before);
    QCOMPARE(monthsInFile(), QStringList({ "2026-09", "2026-10" }));
    QCOMPARE(QDir(QFileInfo(database()).path()).entryList({ QStringLiteral("*.bak*") }, QDir::Files), QStringList());
}

void RatingListFaultsTest::damagedPagesAreSaidAndImportedAway_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("pages");
    QTest::newRow("the rating table, four pages") << "rating" << 2 << 4;
    QTest::newRow("the name index, one page") << "name_search_data" << 1 << 1;
    QTest::newRow("the player table, one page") << "player" << 3 << 1;
}

// A few pages that do not read: every answer that would have needed them says so, none leaves
// their players out as if the list were whole, and an import puts a whole database in its place.
void RatingListFaultsTest::damagedPagesAreSaidAndImportedAway()
{
    QFETCH(QString, table);
    QFETCH(int, from);
    QFETCH(int, pages);
    const QString list = m_dir->filePath(QStringLiteral("long.txt"));
    constexpr int Players = 30000;
    QVERIFY(writeLongList(list, Players));
    QCOMPARE(importAs(list, "2026-10").status, ImportResult::Status::Imported);
    {
        RatingListStore whole(database());
        ListQuery world;
        QCOMPARE(whole.rows(world).size(), std::size_t(Players));
    }
    QVERIFY2(damagePages(database(), table.toLatin1().constData(), from, pages), "the table has too few pages");

    RatingListStore store(database());
    ListQuery world;
    const MonthList rows = store.rows(world);
    const std::vector<qint64> found = store.findIds(QStringLiteral("aaron"));
    if (table == u"name_search_data") {
        QVERIFY(found.empty());
    } else {
        QCOMPARE(rows.ending(), MonthList::Ending::Failed);
        QCOMPARE(rows.size(), std::size_t(0));
        // SQLite's own words, not those of a later call.
        QVERIFY2(rows.problem().contains(QStringLiteral("malformed")), qPrintable(rows.problem()));
    }
    QCOMPARE(store.health(), RatingListStore::Health::Damaged);

    // The way out: an import builds a new database and keeps the damaged one aside.
    const ImportResult again = importAs(fixture("month_c.txt"), "2026-11");
    QCOMPARE(again.status, ImportResult::Status::Imported);
    QVERIFY2(again.notice.contains(QStringLiteral("danificado")), qPrintable(again.notice));
    QVERIFY2(again.notice.contains(database() + QStringLiteral(".bak")), qPrintable(again.notice));
    QVERIFY(QFileInfo(database() + QStringLiteral(".bak")).size() > 0);
    QCOMPARE(store.health(), RatingListStore::Health::Ready);
    QCOMPARE(monthsInFile(), QStringList({ "2026-11" }));
    QVERIFY(!store.rows(world).empty());
}

// A data folder that cannot be written: look-ups and imports say so, not "damaged" nor "another
// import is running".
void RatingListFaultsTest::aFolderThatCannotBeWrittenIsSaid()
{
    QCOMPARE(importAs(fixture("month_a.txt"), "2026-09").status, ImportResult::Status::Imported);
    QVERIFY(::chmod(QFile::encodeName(QFileInfo(database()).path()).constData(), 0555) == 0);
    if (!becomeNobody())
        QSKIP("root that may not change its file-system user: no permission binds it here");

    RatingListStore store(database());
    QVERIFY(!store.findById(4100001));
    QCOMPARE(store.health(), RatingListStore::Health::Unavailable);
    QVERIFY2(store.problem().contains(QStringLiteral("não pode ser gravada")), qPrintable(store.problem()));

    const ImportResult result = importAs(fixture("month_b.txt"), "2026-10");
    QCOMPARE(result.status, ImportResult::Status::Refused);
    QVERIFY2(result.message.contains(QStringLiteral("não pode ser gravada")), qPrintable(result.message));
    QVERIFY2(!result.message.contains(QStringLiteral("outra importação")), qPrintable(result.message));

    setfsuid(0);
    m_nobody = false;
    QCOMPARE(monthsInFile(), QStringList({ "2026-09" }));
}

void RatingListFaultsTest::monthsOutsideFidesListsAreRefused_data()
{
    QTest::addColumn<QString>("month");
    QTest::addColumn<bool>("taken");
    // The clock says 15 November 2026.
    QTest::newRow("the next month") << "2026-12" << true;
    QTest::newRow("the month after") << "2027-01" << false;
    QTest::newRow("2099") << "2099-01" << false;
    QTest::newRow("FIDE's first list") << "1971-07" << true;
    QTest::newRow("before it") << "1971-06" << false;
    QTest::newRow("1970") << "1970-01" << false;
}

void RatingListFaultsTest::monthsOutsideFidesListsAreRefused()
{
    QFETCH(QString, month);
    QFETCH(bool, taken);
    QCOMPARE(importAs(fixture("month_a.txt"), "2026-09").status, ImportResult::Status::Imported);
    const ImportResult result = importAs(fixture("month_b.txt"), month);
    QCOMPARE(result.status, taken ? ImportResult::Status::Imported : ImportResult::Status::Refused);
    if (!taken)
        QVERIFY2(result.message.contains(QStringLiteral("fora das listas da FIDE")), qPrintable(result.message));
    RatingListStore store(database());
    QCOMPARE(store.info()->month, taken && month > u"2026-09" ? month : QStringLiteral("2026-09"));
}

// A list that tells no month takes its file's date: said as a guess, and refused when that date
// is past any list.
void RatingListFaultsTest::aGuessedMonthIsSaid()
{
    const QString list = m_dir->filePath(QStringLiteral("list.txt"));
    QVERIFY(QFile::copy(fixture("month_a.txt"), list));
    QFile file(list);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(QDateTime(QDate(2026, 10, 2), QTime(12, 0)), QFileDevice::FileModificationTime));
    file.close();
    ImportResult result = importAs(list, QString());
    QCOMPARE(result.status, ImportResult::Status::Imported);
    QVERIFY(result.monthGuessed);
    QCOMPARE(result.info.month, QStringLiteral("2026-10"));

    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(QDateTime(QDate(2099, 3, 2), QTime(12, 0)), QFileDevice::FileModificationTime));
    file.close();
    result = importAs(list, QString());
    QCOMPARE(result.status, ImportResult::Status::Refused);
    QVERIFY2(result.message.contains(QStringLiteral("data do arquivo")), qPrintable(result.message));
    RatingListStore store(database());
    QCOMPARE(store.info()->month, QStringLiteral("2026-10"));

    // A month the list tells is no guess.
    QVERIFY(!importAs(fixture("standard_nov26frl.txt"), QString()).monthGuessed);
}

void RatingListFaultsTest::aPipeIsRefused()
{
    const QString pipe = m_dir->filePath(QStringLiteral("players_list.txt"));
    QVERIFY(::mkfifo(QFile::encodeName(pipe).constData(), 0600) == 0);
    const ImportResult result = importAs(pipe, "2026-10");
    QCOMPARE(result.status, ImportResult::Status::Refused);
    QVERIFY2(result.message.contains(QStringLiteral("não é um arquivo comum")), qPrintable(result.message));
}

void RatingListFaultsTest::aCancelledListIsNotAnEmptyOne()
{
    QCOMPARE(importAs(fixture("month_a.txt"), "2026-09").status, ImportResult::Status::Imported);
    RatingListStore store(database());
    ListQuery world;
    const std::atomic_bool cancel = true;
    const MonthList cancelled = store.rows(world, &cancel);
    QCOMPARE(cancelled.ending(), MonthList::Ending::Cancelled);
    QVERIFY(cancelled.empty());
    ListQuery none;
    none.federation = QStringLiteral("NOR");
    const MonthList empty = store.rows(none);
    QCOMPARE(empty.ending(), MonthList::Ending::Whole);
    QVERIFY(empty.empty());
    QCOMPARE(store.rows(world).ending(), MonthList::Ending::Whole);
    QCOMPARE(store.health(), RatingListStore::Health::Ready);
}

// A database of an earlier version (a file written by version 2, September and October), whose
// name index is rebuilt by the next import: a step of that which fails (here a trigger refuses
// the schema's new name) fails the import.
void RatingListFaultsTest::aFailedUpgradeOfTheNamesIsNoImport()
{
    QVERIFY(QDir().mkpath(QFileInfo(database()).path()));
    QVERIFY(QFile::copy(fixture("months_v2.sqlite"), database()));
    QVERIFY(QFile::setPermissions(database(), QFile::ReadOwner | QFile::WriteOwner));
    {
        SqliteDatabase db;
        QVERIFY(db.open(database(), true));
        QVERIFY(db.exec("CREATE TRIGGER refused BEFORE UPDATE ON meta BEGIN SELECT RAISE(ABORT, 'refused'); END;"));
    }
    const ImportResult result = importAs(fixture("month_c.txt"), "2026-11");
    QCOMPARE(result.status, ImportResult::Status::Failed);
    QVERIFY2(result.message.contains(QStringLiteral("refused")), qPrintable(result.message));
    QCOMPARE(monthsInFile(), QStringList({ "2026-09", "2026-10" }));
    // The old index still answers.
    RatingListStore store(database());
    QCOMPARE(store.findIds(QStringLiteral("alfa")), std::vector<qint64>({ 4100001 }));
}

void RatingListFaultsTest::aListThatDoesNotReachTheDiskIsNoImport_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("said");
    // A new database is synced by the import itself, which says the system's error; months held
    // are written in place, synced by SQLite, which says its own.
    QTest::newRow("no database") << "none" << QString::fromLocal8Bit(std::strerror(EIO));
    QTest::newRow("a damaged database") << "damaged" << QString::fromLocal8Bit(std::strerror(EIO));
    QTest::newRow("months held") << "months"
                                 << "disk I/O error";
}

// The new month goes to disk before it is taken as imported: where that fails, the import fails
// with that error, and the database before it is left as it was.
void RatingListFaultsTest::aListThatDoesNotReachTheDiskIsNoImport()
{
    QFETCH(QString, before);
    QFETCH(QString, said);
    const QByteArray damaged = "not a database, a disk's garbage";
    if (before == u"damaged") {
        QFile file(database());
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(damaged) == damaged.size());
    } else if (before == u"months") {
        QCOMPARE(importAs(fixture("month_a.txt"), "2026-09").status, ImportResult::Status::Imported);
    }
    fsyncCalls = 0;
    fsyncFails = EIO;
    const ImportResult result = importAs(fixture("month_b.txt"), "2026-10");
    fsyncFails = 0;
    QVERIFY(fsyncCalls > 0);
    QCOMPARE(result.status, ImportResult::Status::Failed);
    QVERIFY2(result.message.contains(said), qPrintable(result.message));

    const QDir folder = QFileInfo(database()).dir();
    QCOMPARE(folder.entryList({ QStringLiteral("*.part-*"), QStringLiteral("*.bak*") }, QDir::Files), QStringList());
    if (before == u"none") {
        QVERIFY(!QFileInfo::exists(database()));
    } else if (before == u"damaged") {
        QFile file(database());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), damaged);
    } else {
        QCOMPARE(monthsInFile(), QStringList({ "2026-09" }));
    }
}

QTEST_GUILESS_MAIN(RatingListFaultsTest)
#include "tst_ratinglistfaults.moc"

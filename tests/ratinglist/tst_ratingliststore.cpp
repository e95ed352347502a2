#include "damageddatabase.h"
#include "listfixtures.h"
#include "ratinglistimporter.h"
#include "ratingliststore.h"
#include "searchindex.h"
#include "sqlitedatabase.h"

#include <QDir>
#include <QSemaphore>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <sqlite3.h>
#include <thread>

using namespace zul::ratinglist;

// The store as the windows and the command line use it: a list imported from each form, found
// by ID and by name however typed, and an old list that keeps answering whatever happens to the
// import that would replace it.
class RatingListStoreTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();

    void importKeepsTheListsFiguresAndMonth_data();
    void importKeepsTheListsFiguresAndMonth();
    void aZipsMonthComesFromItsMembersDate();
    void findById();
    void findByNameHoweverTyped_data();
    void findByNameHoweverTyped();
    void accentsInTheListAreFoundWithout();
    void aListIsOpenedOnlyWhenAsked();
    void refusedImportLeavesTheOldList_data();
    void refusedImportLeavesTheOldList();
    void cancelledImportLeavesTheOldList_data();
    void cancelledImportLeavesTheOldList();
    void aNewListReplacesTheOldForAnOpenStore();
    void abandonedPartsAreCleared();
    void aPlayerWithoutANameIsKept();
    void findByWordsInAnyOrder_data();
    void findByWordsInAnyOrder();
    void aDamagedDatabaseSaysSo_data();
    void aDamagedDatabaseSaysSo();
    void aSecondImportMeanwhileIsRefused();
    void aListOfOneKindReplacesOnlyItsKind();
    void monthsKeepTheirFigures_data();
    void monthsKeepTheirFigures();
    void historyGivesEachMonthHeld();
    void aPlayerGoneFromTheListIsFoundInHisLastMonth();
    void gamesAreEachMonthsOwn_data();
    void gamesAreEachMonthsOwn();
    void anEarlierVersionsCarriedGamesAreKept();
    void listsOfAMonth_data();
    void listsOfAMonth();
    void listsFilterAndSort_data();
    void listsFilterAndSort();
    void listsOfAnEarlierMonth_data();
    void listsOfAnEarlierMonth();
    void aLongListIsSortedWhole();
    void aTopListIsTheListsHead_data();
    void aTopListIsTheListsHead();

private:
    QString database() const { return m_dir->filePath(QStringLiteral("data/ratinglist.sqlite")); }
    // What a new database half-built would leave beside the database.
    QStringList partsLeft() const
    {
        return QDir(QFileInfo(database()).path()).entryList({ QStringLiteral("*.part-*") }, QDir::Files);
    }
    ImportResult import(const char *name) { return RatingListImporter(database()).import(fixture(name)); }
    ImportResult importAs(const QString &name, const QString &month)
    {
        RatingListImporter importer(database());
        importer.setMonth(month);
        return importer.import(fixture(name.toLatin1()));
    }
    // A fixture, or a list the test writes: "long.txt" (writeLongList), "flags_moved.txt" (month_d
    // a month later, no games played, Beto inactive and Ari active again).
    QString listFile(const QString &name);
    // "id:standard" of each player listed in the month, by ID.
    QString monthSignature(RatingListStore &store, const QString &month);

    std::unique_ptr<QTemporaryDir> m_dir;
};

void RatingListStoreTest::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
}

void RatingListStoreTest::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
}

void RatingListStoreTest::importKeepsTheListsFiguresAndMonth_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<qint64>("players");
    QTest::addColumn<qint64>("rated");
    QTest::addColumn<qint64>("badLines");
    QTest::addColumn<QString>("month");
    // clang-format off
    QTest::newRow("combined TXT") << "players_list_foa.txt" << qint64(8) << qint64(6) << qint64(4) << QString();
    QTest::newRow("one kind, month in the header") << "standard_nov26frl.txt" << qint64(3) << qint64(2) << qint64(0) << "2026-11";
    QTest::newRow("XML") << "players_list_xml_foa.xml" << qint64(3) << qint64(3) << qint64(1) << QString();
    // clang-format on
}

void RatingListStoreTest::importKeepsTheListsFiguresAndMonth()
{
    QFETCH(QString, file);
    QFETCH(qint64, players);
    QFETCH(qint64, rated);
    QFETCH(qint64, badLines);
    QFETCH(QString, month);
    const ImportResult result = RatingListImporter(database()).import(fixture(file.toLatin1()));
    QCOMPARE(result.status, ImportResult::Status::Imported);
    QCOMPARE(result.badLineCount, badLines);
    QCOMPARE(result.badLines.size(), badLines);

    RatingListStore store(database());
    const std::optional<ListInfo> info = store.info();
    QVERIFY(info);
    QCOMPARE(info->players, players);
    QCOMPARE(info->ratedPlayers, rated);
    QCOMPARE(info->sourceName, file);
    QVERIFY(info->imported.secsTo(QDateTime::currentDateTime()) < 60);
    // A file name without a month leaves the month the file was written.
    QCOMPARE(
        info->month, month.isEmpty() ? QFileInfo(fixture(file.toLatin1())).lastModified().toString("yyyy-MM") : month);
}

// A list that names no month takes the month its member was written, not the day the zip was
// downloaded.
void RatingListStoreTest::aZipsMonthComesFromItsMembersDate()
{
    const QString zip = m_dir->filePath(QStringLiteral("lista.zip"));
    QVERIFY(writeZip(zip, { { QStringLiteral("players_list_foa.txt"), fixtureBytes("players_list_foa.txt") } },
        QDateTime(QDate(2024, 3, 15), QTime(9, 30))));
    QCOMPARE(RatingListImporter(database()).import(zip).status, ImportResult::Status::Imported);
    const std::optional<ListInfo> info = RatingListStore(database()).info();
    QVERIFY(info);
    QCOMPARE(info->month, QStringLiteral("2024-03"));
}

void RatingListStoreTest::findById()
{
    QCOMPARE(import("players_list_foa.txt").badLines.last().why, QStringLiteral("ID FIDE repetido: 1503014"));
    RatingListStore store(database());

    const std::optional<ListedPlayer> carlsen = store.findById(1503014);
    QVERIFY(carlsen);
    // The first of two lines with one ID is kept.
    QCOMPARE(carlsen->name, QStringLiteral("Carlsen, Magnus"));
    QCOMPARE(carlsen->standard, (KindRating { 2830, 10, 10 }));
    QCOMPARE(carlsen->rapid, (KindRating { 2820, 5, 20 }));
    QCOMPARE(carlsen->blitz, (KindRating { 2880, 12, 20 }));
    QCOMPARE(carlsen->title, QStringLiteral("GM"));
    QCOMPARE(carlsen->birthYear, 1990);
    QCOMPARE(carlsen->inactive, false);
    QCOMPARE(carlsen->listMonth, store.info()->month);

    const std::optional<ListedPlayer> silva = store.findById(3503470);
    QCOMPARE(silva->womanTitle, QStringLiteral("WFM"));
    QCOMPARE(silva->otherTitle, QStringLiteral("IA,FT"));
    QCOMPARE(silva->foaTitle, QStringLiteral("AFM"));
    QCOMPARE(silva->sex, QStringLiteral("F"));
    QCOMPARE(silva->womanFlag, true);

    // Zero or blank: no rating, and nothing of games or K beside it.
    const std::optional<ListedPlayer> singh = store.findById(12345678);
    QCOMPARE(singh->standard, KindRating {});
    QVERIFY(!singh->isRated());
    QCOMPARE(store.findById(2100010)->inactive, true);
    QCOMPARE(store.findById(2100010)->standard, KindRating {});

    QVERIFY(!store.findById(999));
    QCOMPARE(store.find(QStringLiteral(" 700002 ")).size(), std::size_t(1));
    QCOMPARE(store.find(QStringLiteral("700002")).front().name, QStringLiteral("Polgar, Judit"));
}

void RatingListStoreTest::findByNameHoweverTyped_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QList<qint64>>("ids");
    // clang-format off
    QTest::newRow("surname") << "carlsen" << QList<qint64> { 2100010, 1503014 };
    QTest::newRow("surname in capitals") << "CARLSEN" << QList<qint64> { 2100010, 1503014 };
    QTest::newRow("surname, initial") << "Carlsen, M" << QList<qint64> { 1503014 };
    QTest::newRow("surname and initial without the comma") << "carlsen m" << QList<qint64> { 1503014 };
    QTest::newRow("surname, given name") << "Carlsen, Magnus" << QList<qint64> { 1503014 };
    QTest::newRow("given name first") << "magnus carlsen" << QList<qint64> { 1503014 };
    QTest::newRow("given name first, surname begun") << "Magnus Carl" << QList<qint64> { 1503014 };
    QTest::newRow("two given names first") << "henrik albert carlsen" << QList<qint64> { 2100010 };
    QTest::newRow("prefix") << "carl" << QList<qint64> { 2100010, 1503014 };
    QTest::newRow("accent typed, none in the list") << "Gonçalves" << QList<qint64> { 8602980 };
    QTest::newRow("accents both places") << "João Gonçalves" << QList<qint64> { 8602980 };
    QTest::newRow("extra blanks and signs") << "  polgar ,  judit " << QList<qint64> { 700002 };
    QTest::newRow("a name without a comma") << "ng kim" << QList<qint64> { 9900011 };
    QTest::newRow("long line's player") << "mohammadi" << QList<qint64> { 5000017 };
    QTest::newRow("nobody") << "kasparov" << QList<qint64> {};
    QTest::newRow("given name alone matches its holders") << "judit" << QList<qint64> { 700002 };
    QTest::newRow("signs only") << ", -" << QList<qint64> {};
    // clang-format on
}

void RatingListStoreTest::findByNameHoweverTyped()
{
    QFETCH(QString, typed);
    QFETCH(QList<qint64>, ids);
    QCOMPARE(import("players_list_foa.txt").status, ImportResult::Status::Imported);
    RatingListStore store(database());
    QList<qint64> found;
    for (const ListedPlayer &player : store.find(typed))
        found << player.id;
    QCOMPARE(found, ids);
}

void RatingListStoreTest::accentsInTheListAreFoundWithout()
{
    QCOMPARE(import("players_list_xml_foa.xml").status, ImportResult::Status::Imported);
    RatingListStore store(database());
    for (const char *typed : { "goncalves", "Gonçalves, J", "joao goncalves", "GONÇALVES" }) {
        const std::vector<ListedPlayer> found = store.find(QString::fromUtf8(typed));
        QVERIFY2(found.size() == 1, typed);
        QCOMPARE(found.front().name, QStringLiteral("Gonçalves, João"));
    }
}

void RatingListStoreTest::aListIsOpenedOnlyWhenAsked()
{
    RatingListStore none(database());
    QVERIFY(!none.hasList());
    QVERIFY(!none.info());
    QVERIFY(none.find(QStringLiteral("carlsen")).empty());
    QVERIFY(!none.findById(1503014));
    // Asking created nothing.
    QVERIFY(!QFileInfo::exists(database()));
}

void RatingListStoreTest::refusedImportLeavesTheOldList_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("fileName");
    QTest::newRow("not a list") << QByteArray("nome;rating\n") << "lista.txt";
    QTest::newRow("empty zip") << emptyZip() << "players_list.zip";
    QTest::newRow("header only") << fixtureBytes("players_list_foa.txt").left(163) << "players_list_foa.txt";
    QTest::newRow("XML cut short") << fixtureBytes("players_list_xml_foa.xml").left(900) << "lista.xml";
    // A whole archive whose member was spoilt: its data no longer inflates to what it was.
    QTemporaryDir dir;
    const QString zipped = dir.filePath(QStringLiteral("players_list.zip"));
    writeZip(zipped, { { "players_list_foa.txt", fixtureBytes("players_list_foa.txt").repeated(50) } });
    QFile file(zipped);
    file.open(QIODevice::ReadOnly);
    QByteArray spoilt = file.readAll();
    for (qsizetype at = 120; at < 140; ++at)
        spoilt[at] = char(spoilt[at] ^ 0x5a);
    QTest::newRow("zip with a spoilt member") << spoilt << "players_list.zip";
}

void RatingListStoreTest::refusedImportLeavesTheOldList()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, fileName);
    QCOMPARE(import("standard_nov26frl.txt").status, ImportResult::Status::Imported);
    RatingListStore store(database());
    QCOMPARE(store.findById(1503014)->standard.rating, 2831);

    const QString path = m_dir->filePath(fileName);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
    file.close();
    const ImportResult result = RatingListImporter(database()).import(path);
    QVERIFY(result.status == ImportResult::Status::Refused || result.status == ImportResult::Status::Failed);
    QVERIFY(!result.message.isEmpty());

    QCOMPARE(store.info()->month, QStringLiteral("2026-11"));
    QCOMPARE(store.findById(1503014)->standard.rating, 2831);
    QCOMPARE(RatingListStore(database()).find(QStringLiteral("carlsen")).size(), std::size_t(2));
    // Nothing half-built is left beside it.
    QCOMPARE(partsLeft(), QStringList());
}

void RatingListStoreTest::cancelledImportLeavesTheOldList_data()
{
    QTest::addColumn<int>("cancelAtReport");
    QTest::newRow("while reading") << 0;
    QTest::newRow("while indexing") << 1;
}

void RatingListStoreTest::cancelledImportLeavesTheOldList()
{
    QFETCH(int, cancelAtReport);
    QCOMPARE(import("standard_nov26frl.txt").status, ImportResult::Status::Imported);
    RatingListStore store(database());
    QCOMPARE(store.findById(1503014)->standard.rating, 2831);

    // A list big enough to report its reading, cancelled at the chosen report.
    const QString big = m_dir->filePath(QStringLiteral("players_list_foa.txt"));
    {
        QByteArray lines = fixtureBytes("players_list_foa.txt");
        QFile file(big);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(lines);
        const QByteArray line = lines.mid(lines.indexOf("\r\n") + 2, 163);
        for (int id = 20000000; id < 20040000; ++id)
            file.write(QByteArray::number(id).leftJustified(15, ' ') + line.mid(15));
    }
    std::atomic_bool cancel = false;
    int reports = 0;
    const auto progress = [&](const ImportProgress &now) {
        const bool indexing = now.phase == ImportProgress::Phase::Indexing;
        if ((cancelAtReport == 0 && !indexing) || (cancelAtReport == 1 && indexing))
            cancel = true;
        ++reports;
    };
    const ImportResult result = RatingListImporter(database()).import(big, progress, &cancel);
    QVERIFY(reports > 0);
    QCOMPARE(result.status, ImportResult::Status::Cancelled);
    QCOMPARE(store.findById(1503014)->standard.rating, 2831);
    QVERIFY(!store.findById(20000001));
    QCOMPARE(partsLeft(), QStringList());
}

void RatingListStoreTest::aNewListReplacesTheOldForAnOpenStore()
{
    QCOMPARE(import("standard_nov26frl.txt").status, ImportResult::Status::Imported);
    RatingListStore store(database());
    QCOMPARE(store.findById(1503014)->standard.rating, 2831);
    QCOMPARE(import("players_list_foa.txt").status, ImportResult::Status::Imported);
    QCOMPARE(store.findById(1503014)->standard.rating, 2830);
    QCOMPARE(store.info()->players, 8);
}

void RatingListStoreTest::abandonedPartsAreCleared()
{
    QCOMPARE(import("standard_nov26frl.txt").status, ImportResult::Status::Imported);
    // What a killed import of a process long gone leaves: a part named after its process.
    const QString abandoned = database() + QStringLiteral(".part-999999999");
    QFile part(abandoned);
    QVERIFY(part.open(QIODevice::WriteOnly));
    part.write("half a database");
    part.close();
    QCOMPARE(import("players_list_foa.txt").status, ImportResult::Status::Imported);
    QVERIFY(!QFileInfo::exists(abandoned));
}

QString RatingListStoreTest::monthSignature(RatingListStore &store, const QString &month)
{
    QStringList players;
    for (qint64 id = 4100001; id <= 4100004; ++id) {
        if (const std::optional<ListedPlayer> player = store.findById(id, month))
            players << QStringLiteral("%1:%2").arg(id - 4100000).arg(player->standard.rating.value_or(0));
    }
    return players.join(u' ');
}

void RatingListStoreTest::aPlayerWithoutANameIsKept()
{
    const ImportResult result = import("players_list_names.txt");
    QCOMPARE(result.status, ImportResult::Status::Imported);
    QCOMPARE(result.info.players, 9);
    RatingListStore store(database());
    const std::optional<ListedPlayer> nameless = store.findById(7704658);
    QVERIFY(nameless);
    QCOMPARE(nameless->name, QString());
    QCOMPARE(nameless->federation, QStringLiteral("KAZ"));
    QCOMPARE(nameless->standard.rating, 1500);
    QCOMPARE(store.find(QStringLiteral("7704658")).size(), std::size_t(1));
}

void RatingListStoreTest::findByWordsInAnyOrder_data()
{
    QTest::addColumn<QString>("layout");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QList<qint64>>("ids");
    // The same answers from databases of the program's earlier versions (a file written by
    // version 2, with a table of the words and their names; version 1 kept only the words), and
    // from those upgraded by the next import; and from a name index written before it kept the
    // players of each word's first letters, which its searches ask otherwise.
    for (const char *layout : { "", "version 2", "version 1", "version 2 upgraded by an import",
             "version 1 upgraded by an import", "an index without the first letters' lists" }) {
        const QByteArray suffix = *layout ? QByteArray(", ") + layout : QByteArray();
        const auto row = [layout, &suffix](const char *name) -> QTestData & {
            return QTest::addRow("%s%s", name, suffix.constData()) << QString::fromLatin1(layout);
        };
        // clang-format off
        row("given and surname, middle names left out") << "joao goncalves" << QList<qint64> { 1000003 };
        row("second surname alone") << "silva" << QList<qint64> { 1000003 };
        row("a given name: whole name, surname, given first, the rest") << "pedro" << QList<qint64> { 1000004, 1000005, 1000006, 1000007, 1000003 };
        row("hyphenated surname after the given name") << "adaeze oyelaran-whitfield" << QList<qint64> { 1000002 };
        row("second half of a hyphenated name") << "whitfield" << QList<qint64> { 1000002 };
        row("a particle left out, whole words first") << "Hart, Johan" << QList<qint64> { 1000001, 1000008 };
        row("a word twice does not match one word") << "pedro pedro" << QList<qint64> {};
        row("one word of two matches nothing") << "luis silva" << QList<qint64> {};
        row("a two-letter word beside a longer one checked on each name") << "lu pedro" << QList<qint64> { 1000005 };
        row("a two-letter word needs a word of its own") << "pe pedro" << QList<qint64> {};
        row("a word of one letter beside a longer one") << "t johan" << QList<qint64> { 1000001 };
        // clang-format on
    }
}

void RatingListStoreTest::findByWordsInAnyOrder()
{
    QFETCH(QString, layout);
    QFETCH(QString, typed);
    QFETCH(QList<qint64>, ids);
    if (!layout.startsWith(u"version")) {
        QCOMPARE(importAs(QStringLiteral("players_list_names.txt"), QStringLiteral("2026-09")).status,
            ImportResult::Status::Imported);
    } else {
        QVERIFY(QDir().mkpath(QFileInfo(database()).path()));
        QVERIFY(QFile::copy(fixture("names_v2.sqlite"), database()));
        QVERIFY(QFile::setPermissions(database(), QFile::ReadOwner | QFile::WriteOwner));
    }
    if (layout.isEmpty()) {
        SqliteDatabase db;
        QVERIFY(db.open(database(), false));
        QCOMPARE(SearchIndex::shortestListed(db), std::size_t(1));
    }
    if (layout.startsWith(u"an index without")) {
        SqliteDatabase db;
        QVERIFY(db.open(database(), true));
        QVERIFY(db.exec("DROP TABLE name_search; CREATE VIRTUAL TABLE name_search USING fts5(key, content = '', "
                        "detail = none, columnsize = 0, tokenize = 'unicode61 remove_diacritics 2')"));
        QVERIFY(SearchIndex(db).addEveryName(nullptr, {}));
        QCOMPARE(SearchIndex::shortestListed(db), std::size_t(3));
    }
    if (layout.startsWith(u"version 1")) {
        SqliteDatabase db;
        QVERIFY(db.open(database(), true));
        QVERIFY(db.exec("CREATE TABLE old_word AS SELECT word, id FROM name_word; DROP TABLE name_word;"
                        "CREATE TABLE name_word (word TEXT NOT NULL, id INTEGER NOT NULL, PRIMARY KEY (word, id)) "
                        "WITHOUT ROWID; INSERT INTO name_word SELECT word, id FROM old_word; DROP TABLE old_word;"
                        "UPDATE meta SET value = 'rating-zul months 1' WHERE key = 'schema'"));
    }
    if (layout.endsWith(u"upgraded by an import")) {
        {
            // Words enough that the old index takes many pages, which the upgrade frees.
            SqliteDatabase db;
            QVERIFY(db.open(database(), true));
            QVERIFY(db.exec(layout.startsWith(u"version 1")
                    ? "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 20000) "
                      "INSERT INTO name_word SELECT 'zz' || i, 900000000 + i FROM n"
                    : "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 20000) "
                      "INSERT INTO name_word SELECT 'zz' || i, 900000000 + i, 'zz' || i, 0 FROM n"));
        }
        QCOMPARE(importAs(QStringLiteral("players_list_names.txt"), QStringLiteral("2026-10")).status,
            ImportResult::Status::Imported);
        SqliteDatabase db;
        QVERIFY(db.open(database(), false));
        SqliteStatement schema = db.prepare("SELECT value FROM meta WHERE key = 'schema'");
        QCOMPARE(schema.step(), SQLITE_ROW);
        QCOMPARE(schema.text(0), QStringLiteral("rating-zul months 3"));
        // The old index's pages are not left behind in the file.
        SqliteStatement free = db.prepare("PRAGMA freelist_count");
        QCOMPARE(free.step(), SQLITE_ROW);
        QCOMPARE(free.integer(0), 0);
    }
    RatingListStore store(database());
    QCOMPARE(store.months().size(), layout.endsWith(u"upgraded by an import") ? 2u : 1u);
    QList<qint64> found;
    for (const qint64 id : store.findIds(typed))
        found << id;
    QCOMPARE(found, ids);
}

void RatingListStoreTest::aDamagedDatabaseSaysSo_data()
{
    QTest::addColumn<QString>("damage");
    QTest::newRow("cut short") << "cut";
    QTest::newRow("overwritten by another file") << "overwritten";
    QTest::newRow("pages overwritten") << "pages";
    QTest::newRow("emptied") << "emptied";
    QTest::newRow("unreadable") << "unreadable";
    QTest::newRow("another program's database") << "schema";
}

void RatingListStoreTest::aDamagedDatabaseSaysSo()
{
    QFETCH(QString, damage);
    QCOMPARE(import("players_list_foa.txt").status, ImportResult::Status::Imported);
    QFile file(database());
    const qint64 size = file.size();
    QVERIFY(size > 4 * 16384);
    if (damage == u"cut") {
        QVERIFY(file.resize(size / 2));
    } else if (damage == u"overwritten") {
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(QByteArray("ID Number      Name\r\n").repeated(2000));
        file.close();
    } else if (damage == u"pages") {
        QVERIFY(file.open(QIODevice::ReadWrite));
        file.seek(16384);
        file.write(QByteArray(int(size - 16384), '\x5a'));
        file.close();
    } else if (damage == u"emptied") {
        QVERIFY(file.resize(0));
    } else if (damage == u"unreadable") {
        QVERIFY(file.remove());
        QVERIFY(QDir().mkpath(database()));
    } else {
        QVERIFY(file.remove());
        SqliteDatabase other;
        QVERIFY(other.open(database(), true));
        QVERIFY(other.exec(
            "CREATE TABLE player (id INTEGER PRIMARY KEY, name TEXT); INSERT INTO player VALUES (1503014, 'x')"));
    }
    RatingListStore store(database());
    QVERIFY(store.hasList());
    QCOMPARE(store.health(), RatingListStore::Health::Damaged);
    QVERIFY(!store.problem().isEmpty());
    QVERIFY(!store.findById(1503014));
    QCOMPARE(store.health(), RatingListStore::Health::Damaged);

    // Imported again, it answers.
    if (damage == u"unreadable")
        QVERIFY(QDir(database()).removeRecursively());
    QCOMPARE(import("players_list_foa.txt").status, ImportResult::Status::Imported);
    QCOMPARE(store.health(), RatingListStore::Health::Ready);
    QCOMPARE(store.findById(1503014)->standard.rating, 2830);
}

void RatingListStoreTest::aSecondImportMeanwhileIsRefused()
{
    QCOMPARE(importAs("month_a.txt", "2026-09").status, ImportResult::Status::Imported);
    // The first import holds at its first report of progress until the second has answered.
    QSemaphore reached;
    QSemaphore goOn;
    bool held = false;
    ImportResult first;
    std::thread running([&] {
        RatingListImporter importer(database());
        importer.setMonth(QStringLiteral("2026-10"));
        first = importer.import(fixture("month_b.txt"), [&](const ImportProgress &) {
            if (held)
                return;
            held = true;
            reached.release();
            goOn.acquire();
        });
    });
    reached.acquire();
    const ImportResult second = importAs("month_c.txt", "2026-11");
    goOn.release();
    running.join();
    QCOMPARE(second.status, ImportResult::Status::Refused);
    QVERIFY2(second.message.contains(QStringLiteral("outra importação")), qPrintable(second.message));
    QCOMPARE(first.status, ImportResult::Status::Imported);
    RatingListStore store(database());
    QCOMPARE(store.months().size(), std::size_t(2));
    QCOMPARE(store.info()->month, QStringLiteral("2026-10"));
    // Once it has ended another may run.
    QCOMPARE(importAs("month_c.txt", "2026-11").status, ImportResult::Status::Imported);
    QCOMPARE(store.info()->month, QStringLiteral("2026-11"));
}

void RatingListStoreTest::aListOfOneKindReplacesOnlyItsKind()
{
    QCOMPARE(importAs("players_list_foa.txt", "2026-11").status, ImportResult::Status::Imported);
    QCOMPARE(import("standard_nov26frl.txt").status, ImportResult::Status::Imported);
    RatingListStore store(database());
    QCOMPARE(store.months().size(), std::size_t(1));
    const std::optional<ListedPlayer> carlsen = store.findById(1503014);
    QCOMPARE(carlsen->standard, (KindRating { 2831, 9, 10 }));
    QCOMPARE(carlsen->rapid, (KindRating { 2820, 5, 20 }));
    QCOMPARE(carlsen->blitz, (KindRating { 2880, 12, 20 }));
    // A player of the month that the list of one kind does not hold keeps the other kinds.
    QVERIFY(store.findById(700002));
}

void RatingListStoreTest::monthsKeepTheirFigures_data()
{
    QTest::addColumn<QStringList>("steps"); // "file month" to import, "-month" to remove
    QTest::addColumn<QStringList>("held"); // "month=signature" of every month then held
    const QString a = QStringLiteral("1:2500 2:2400 3:2300");
    const QString b = QStringLiteral("1:2510 2:2400 4:2000");
    const QString c = QStringLiteral("1:2520 2:2400 3:2310 4:2005");
    // clang-format off
    QTest::newRow("in order") << QStringList { "month_a.txt 2026-09", "month_b.txt 2026-10", "month_c.txt 2026-11" } << QStringList { "2026-09=" + a, "2026-10=" + b, "2026-11=" + c };
    QTest::newRow("newest first") << QStringList { "month_c.txt 2026-11", "month_b.txt 2026-10", "month_a.txt 2026-09" } << QStringList { "2026-09=" + a, "2026-10=" + b, "2026-11=" + c };
    QTest::newRow("a month between two") << QStringList { "month_a.txt 2026-09", "month_c.txt 2026-11", "month_b.txt 2026-10" } << QStringList { "2026-09=" + a, "2026-10=" + b, "2026-11=" + c };
    QTest::newRow("a month again replaces it alone") << QStringList { "month_a.txt 2026-09", "month_b.txt 2026-10", "month_c.txt 2026-11", "month_a.txt 2026-10" } << QStringList { "2026-09=" + a, "2026-10=" + a, "2026-11=" + c };
    QTest::newRow("a month removed between two") << QStringList { "month_a.txt 2026-09", "month_b.txt 2026-10", "month_c.txt 2026-11", "-2026-10" } << QStringList { "2026-09=" + a, "2026-11=" + c };
    QTest::newRow("the oldest removed") << QStringList { "month_b.txt 2026-09", "month_a.txt 2026-10", "month_b.txt 2026-11", "-2026-09" } << QStringList { "2026-10=" + a, "2026-11=" + b };
    QTest::newRow("the newest removed") << QStringList { "month_a.txt 2026-09", "month_c.txt 2026-10", "-2026-10" } << QStringList { "2026-09=" + a };
    QTest::newRow("a refused month changes nothing") << QStringList { "month_a.txt 2026-09", "standard_nov26frl.txt 2026-13" } << QStringList { "2026-09=" + a };
    // clang-format on
}

void RatingListStoreTest::monthsKeepTheirFigures()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, held);
    for (const QString &step : steps) {
        const ImportResult result = step.startsWith(u'-') ? RatingListImporter(database()).removeMonth(step.mid(1))
                                                          : importAs(step.section(u' ', 0, 0), step.section(u' ', 1));
        if (step.endsWith(QStringLiteral("2026-13")))
            QCOMPARE(result.status, ImportResult::Status::Refused);
        else
            QVERIFY2(result.status == ImportResult::Status::Imported, qPrintable(step + u' ' + result.message));
    }
    RatingListStore store(database());
    QStringList found;
    for (const ListInfo &month : store.months())
        found << month.month + u'=' + monthSignature(store, month.month);
    QCOMPARE(found, held);
    // The newest answers unless another is asked.
    QCOMPARE(monthSignature(store, QString()), held.last().section(u'=', 1));
}

void RatingListStoreTest::historyGivesEachMonthHeld()
{
    QCOMPARE(importAs("month_a.txt", "2026-09").status, ImportResult::Status::Imported);
    QCOMPARE(importAs("month_b.txt", "2026-10").status, ImportResult::Status::Imported);
    QCOMPARE(importAs("month_c.txt", "2026-12").status, ImportResult::Status::Imported);
    RatingListStore store(database());
    QStringList shown;
    for (const MonthFigures &month : store.history(4100003))
        shown << QStringLiteral("%1 %2/%3")
                     .arg(month.month)
                     .arg(month.standard.rating.value_or(0))
                     .arg(month.standard.games);
    // Not in the list of October: no figures that month.
    QCOMPARE(shown, (QStringList { "2026-09 2300/4", "2026-12 2310/2" }));
    QCOMPARE(store.history(4100001).size(), std::size_t(3));
    QCOMPARE(store.history(4100001).at(1).rapid, (KindRating { 2450, 1, 20 }));
    QVERIFY(store.history(999).empty());
    // A month between the ones held answers with the list then in force.
    QCOMPARE(store.findById(4100001, QStringLiteral("2026-11"))->standard.rating, 2510);
    QCOMPARE(store.findById(4100001, QStringLiteral("2026-11"))->listMonth, QStringLiteral("2026-10"));
    QVERIFY(!store.findById(4100001, QStringLiteral("2026-08")));
}

void RatingListStoreTest::aPlayerGoneFromTheListIsFoundInHisLastMonth()
{
    // Charlie is in September's list only, Alfa in both.
    QCOMPARE(importAs("month_a.txt", "2026-09").status, ImportResult::Status::Imported);
    QCOMPARE(importAs("month_b.txt", "2026-10").status, ImportResult::Status::Imported);
    RatingListStore store(database());
    QVERIFY(!store.findById(4100003));
    for (const QString &typed : { QStringLiteral("4100003"), QStringLiteral("charlie"), QStringLiteral("Carla") }) {
        const std::vector<ListedPlayer> found = store.find(typed);
        QCOMPARE(found.size(), std::size_t(1));
        QCOMPARE(found.front().id, 4100003);
        QCOMPARE(found.front().listMonth, QStringLiteral("2026-09"));
        QCOMPARE(found.front().standard.rating, 2300);
    }
    QCOMPARE(store.findIds(QStringLiteral("4100003")), std::vector<qint64> { 4100003 });
    QCOMPARE(store.find(QStringLiteral("alfa")).front().listMonth, QStringLiteral("2026-10"));
    QCOMPARE(store.find(QStringLiteral("alfa")).front().standard.rating, 2510);
    // Asked of a month before any that held him: not found.
    QVERIFY(!store.findLastListed(4100004, QStringLiteral("2026-09")));
    QCOMPARE(store.findLastListed(4100003, QStringLiteral("2026-10"))->listMonth, QStringLiteral("2026-09"));
}

void RatingListStoreTest::gamesAreEachMonthsOwn_data()
{
    QTest::addColumn<QStringList>("steps"); // "list month" to import (played: September's list,
                                            // rested: the same with no games), "-month" to remove
    QTest::addColumn<QStringList>("held"); // "month=id:rating/games …" of every month then held
    const QString played = QStringLiteral("1:2500/5 2:2400/0 3:2300/4");
    const QString rested = QStringLiteral("1:2500/0 2:2400/0 3:2300/0");
    // clang-format off
    QTest::newRow("back to no games") << QStringList { "played 2026-09", "rested 2026-10" } << QStringList { "2026-09=" + played, "2026-10=" + rested };
    QTest::newRow("the same games again") << QStringList { "played 2026-09", "played 2026-10" } << QStringList { "2026-09=" + played, "2026-10=" + played };
    QTest::newRow("playing again") << QStringList { "played 2026-09", "rested 2026-10", "played 2026-11" } << QStringList { "2026-09=" + played, "2026-10=" + rested, "2026-11=" + played };
    QTest::newRow("a month between two") << QStringList { "played 2026-09", "played 2026-11", "rested 2026-10" } << QStringList { "2026-09=" + played, "2026-10=" + rested, "2026-11=" + played };
    QTest::newRow("a month before one that follows an earlier") << QStringList { "played 2026-09", "rested 2026-11", "played 2026-10" } << QStringList { "2026-09=" + played, "2026-10=" + played, "2026-11=" + rested };
    QTest::newRow("the month a later one followed, removed") << QStringList { "rested 2026-09", "played 2026-10", "rested 2026-11", "-2026-10" } << QStringList { "2026-09=" + rested, "2026-11=" + rested };
    QTest::newRow("the oldest removed") << QStringList { "played 2026-09", "rested 2026-10", "-2026-09" } << QStringList { "2026-10=" + rested };
    QTest::newRow("a month again, without its games") << QStringList { "played 2026-09", "played 2026-10", "rested 2026-10" } << QStringList { "2026-09=" + played, "2026-10=" + rested };
    // clang-format on
}

// FIDE's games column counts the month's games: a month's figures never show another month's
// games, whatever order the months come in, and a player back to 0 games costs no row.
void RatingListStoreTest::gamesAreEachMonthsOwn()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, held);
    QByteArray rested = fixtureBytes("month_a.txt");
    for (qsizetype at = rested.indexOf("\r\n") + 2; at + 123 < rested.size(); at = rested.indexOf("\r\n", at) + 2)
        for (const int games : { 119, 132, 145 }) {
            if (rested.mid(at + games, 4).trimmed().size() > 0)
                rested.replace(at + games, 4, "0   ");
        }
    const QString restedFile = m_dir->filePath(QStringLiteral("rested.txt"));
    QFile file(restedFile);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(rested);
    file.close();
    for (const QString &step : steps) {
        RatingListImporter importer(database());
        importer.setMonth(step.section(u' ', 1));
        const ImportResult result = step.startsWith(u'-')
            ? importer.removeMonth(step.mid(1))
            : importer.import(step.startsWith(u"played") ? fixture("month_a.txt") : restedFile);
        QVERIFY2(result.status == ImportResult::Status::Imported, qPrintable(step + u' ' + result.message));
    }
    RatingListStore store(database());
    QStringList found;
    for (const ListInfo &month : store.months()) {
        QStringList players;
        QStringList listed;
        ListQuery query;
        query.month = month.month;
        for (const ListRow &row : store.list(query))
            listed << QStringLiteral("%1/%2").arg(row.player.id).arg(row.player.standard.games);
        listed.sort();
        QStringList lookedUp;
        for (qint64 id = 4100001; id <= 4100003; ++id) {
            const std::optional<ListedPlayer> player = store.findById(id, month.month);
            QVERIFY(player);
            players << QStringLiteral("%1:%2/%3")
                           .arg(id - 4100000)
                           .arg(*player->standard.rating)
                           .arg(player->standard.games);
            lookedUp << QStringLiteral("%1/%2").arg(id).arg(player->standard.games);
            const std::vector<MonthFigures> history = store.history(id);
            const auto inMonth = std::find_if(history.begin(), history.end(),
                [&](const MonthFigures &figures) { return figures.month == month.month; });
            QVERIFY(inMonth != history.end());
            QCOMPARE(inMonth->standard, player->standard);
        }
        // The month's list shows the same games as a look-up.
        QCOMPARE(listed, lookedUp);
        found << month.month + u'=' + players.join(u' ');
    }
    QCOMPARE(found, held);
    if (QTest::currentDataTag() == QByteArrayLiteral("back to no games")) {
        SqliteDatabase db;
        QVERIFY(db.open(database(), false));
        SqliteStatement rows = db.prepare("SELECT count(*) FROM rating");
        QCOMPARE(rows.step(), SQLITE_ROW);
        QCOMPARE(rows.integer(0), 3);
    }
}

// Version 2 carried a row's games on to the months after it: upgraded, those months keep them.
void RatingListStoreTest::anEarlierVersionsCarriedGamesAreKept()
{
    QVERIFY(QDir().mkpath(QFileInfo(database()).path()));
    QVERIFY(QFile::copy(fixture("months_v2.sqlite"), database()));
    QVERIFY(QFile::setPermissions(database(), QFile::ReadOwner | QFile::WriteOwner));
    {
        // October as September's list again: no rows of its own, September's games carried on.
        SqliteDatabase db;
        QVERIFY(db.open(database(), true));
        QVERIFY(db.exec("DELETE FROM rating WHERE m = 24321"));
    }
    const auto october = [this] {
        RatingListStore store(database());
        QStringList shown;
        for (qint64 id = 4100001; id <= 4100003; ++id) {
            const std::optional<ListedPlayer> player = store.findById(id, QStringLiteral("2026-10"));
            shown << QStringLiteral("%1/%2")
                         .arg(player ? player->standard.rating.value_or(0) : 0)
                         .arg(player ? player->standard.games : -1);
            if (player)
                shown.last() += QStringLiteral(" %1").arg(store.history(id).at(1).standard.games);
        }
        return shown.join(u',');
    };
    const QString before = october();
    QCOMPARE(before, QStringLiteral("2500/5 5,2400/0 0,2300/4 4"));
    QCOMPARE(importAs(QStringLiteral("month_c.txt"), QStringLiteral("2026-11")).status, ImportResult::Status::Imported);
    QCOMPARE(october(), before);
    RatingListStore store(database());
    QCOMPARE(store.findById(4100001, QStringLiteral("2026-11"))->standard.games, 7);
    QCOMPARE(store.find(QStringLiteral("alfa")).size(), std::size_t(1));
    QCOMPARE(store.find(QStringLiteral("delta")).front().listMonth, QStringLiteral("2026-11"));
}

void RatingListStoreTest::listsOfAMonth_data()
{
    QTest::addColumn<QString>("federation");
    QTest::addColumn<int>("age");
    QTest::addColumn<QString>("sex");
    QTest::addColumn<int>("limit");
    QTest::addColumn<QStringList>("rows"); // "id rating change"
    // clang-format off
    QTest::newRow("a federation, with its changes") << "BRA" << int(ListQuery::Age::All) << QString() << 0 << QStringList { "1 2520 +10", "2 2400 0", "3 2310 new", "4 2005 +5" };
    QTest::newRow("every federation, a limit") << QString() << int(ListQuery::Age::All) << QString() << 2 << QStringList { "1 2520 +10", "2 2400 0" };
    QTest::newRow("women") << "bra" << int(ListQuery::Age::All) << "F" << 0 << QStringList { "1 2520 +10", "3 2310 new" };
    QTest::newRow("juniors") << "BRA" << int(ListQuery::Age::Juniors) << QString() << 0 << QStringList { "3 2310 new" };
    QTest::newRow("girls") << "BRA" << int(ListQuery::Age::Girls) << QString() << 0 << QStringList { "3 2310 new" };
    QTest::newRow("seniors") << "BRA" << int(ListQuery::Age::Seniors) << QString() << 0 << QStringList { "2 2400 0", "4 2005 +5" };
    QTest::newRow("another federation") << "NOR" << int(ListQuery::Age::All) << QString() << 0 << QStringList {};
    // clang-format on
}

void RatingListStoreTest::listsOfAMonth()
{
    QFETCH(QString, federation);
    QFETCH(int, age);
    QFETCH(QString, sex);
    QFETCH(int, limit);
    QFETCH(QStringList, rows);
    QCOMPARE(importAs("month_b.txt", "2026-10").status, ImportResult::Status::Imported);
    QCOMPARE(importAs("month_c.txt", "2026-11").status, ImportResult::Status::Imported);
    RatingListStore store(database());
    ListQuery query;
    query.federation = federation;
    query.age = ListQuery::Age(age);
    query.sex = sex;
    query.limit = limit;
    query.ratedOnly = true;
    QStringList shown;
    for (const ListRow &row : store.list(query)) {
        const int now = row.player.standard.rating.value_or(0);
        const QString change = row.listedBefore ? QString::number(now - row.before[0].rating.value_or(0)) : "new";
        shown << QStringLiteral("%1 %2 %3")
                     .arg(row.player.id - 4100000)
                     .arg(now)
                     .arg(change.toInt() > 0 ? u'+' + change : change);
    }
    QCOMPARE(shown, rows);
}

void RatingListStoreTest::listsFilterAndSort_data()
{
    QTest::addColumn<QString>("federation");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("activeOnly");
    QTest::addColumn<int>("bornFrom");
    QTest::addColumn<int>("bornTo");
    QTest::addColumn<QList<int>>("ids"); // less 4200000, in the order shown
    // clang-format off
    QTest::newRow("equal ratings by name") << "BRA" << 0 << QString() << false << 0 << 0 << QList<int> { 3, 2, 1, 6 };
    QTest::newRow("the world") << QString() << 0 << QString() << false << 0 << 0 << QList<int> { 7, 3, 2, 1, 6 };
    QTest::newRow("active only") << "BRA" << 0 << QString() << true << 0 << 0 << QList<int> { 2, 1, 6 };
    QTest::newRow("a title") << QString() << 0 << "GM" << false << 0 << 0 << QList<int> { 7, 2 };
    QTest::newRow("a woman's title") << "BRA" << 0 << "WGM" << false << 0 << 0 << QList<int> { 1 };
    QTest::newRow("rapid") << "BRA" << 1 << QString() << false << 0 << 0 << QList<int> { 6, 4 };
    QTest::newRow("birth years") << "BRA" << 0 << QString() << false << 1980 << 1990 << QList<int> { 3, 2 };
    // clang-format on
}

void RatingListStoreTest::listsFilterAndSort()
{
    QFETCH(QString, federation);
    QFETCH(int, kind);
    QFETCH(QString, title);
    QFETCH(bool, activeOnly);
    QFETCH(int, bornFrom);
    QFETCH(int, bornTo);
    QFETCH(QList<int>, ids);
    QCOMPARE(importAs("month_d.txt", "2026-12").status, ImportResult::Status::Imported);
    RatingListStore store(database());
    ListQuery query;
    query.federation = federation;
    query.kind = kind;
    query.title = title;
    query.activeOnly = activeOnly;
    query.bornFrom = bornFrom;
    query.bornTo = bornTo;
    query.ratedOnly = true;
    QList<int> shown;
    for (const ListRow &row : store.list(query)) {
        shown << int(row.player.id - 4200000);
        // Every row comes whole, whichever way it was chosen.
        QVERIFY(!row.player.name.isEmpty());
        QCOMPARE(row.player.federation, row.player.id == 4200007 ? QStringLiteral("ARG") : QStringLiteral("BRA"));
        QCOMPARE(row.player.womanTitle,
            row.player.id == 4200001       ? QStringLiteral("WGM")
                : row.player.id == 4200006 ? QStringLiteral("WIM")
                                           : QString());
        QCOMPARE(row.player.listMonth, QStringLiteral("2026-12"));
        QVERIFY(!row.listedBefore);
    }
    QCOMPARE(shown, ids);
}

void RatingListStoreTest::listsOfAnEarlierMonth_data()
{
    QTest::addColumn<QString>("federation");
    QTest::addColumn<QString>("month");
    QTest::addColumn<QStringList>("rows"); // "id rating change"
    // Carla is in September's list, not October's, again November's: new in November, absent in
    // October although a later month holds her. Bruno's only row is September's.
    // clang-format off
    QTest::newRow("a federation, the middle month") << "BRA" << "2026-10" << QStringList { "1 2510 +10", "2 2400 0", "4 2000 new" };
    QTest::newRow("every federation, the middle month") << QString() << "2026-10" << QStringList { "1 2510 +10", "2 2400 0", "4 2000 new" };
    QTest::newRow("a federation, back after a month away") << "BRA" << "2026-11" << QStringList { "1 2520 +10", "2 2400 0", "3 2310 new", "4 2005 +5" };
    QTest::newRow("every federation, back after a month away") << QString() << "2026-11" << QStringList { "1 2520 +10", "2 2400 0", "3 2310 new", "4 2005 +5" };
    QTest::newRow("a federation, the first month") << "BRA" << "2026-09" << QStringList { "1 2500 new", "2 2400 new", "3 2300 new" };
    QTest::newRow("a federation, a month after the newest") << "BRA" << "2027-01" << QStringList { "1 2520 +10", "2 2400 0", "3 2310 new", "4 2005 +5" };
    // clang-format on
}

void RatingListStoreTest::listsOfAnEarlierMonth()
{
    QFETCH(QString, federation);
    QFETCH(QString, month);
    QFETCH(QStringList, rows);
    QCOMPARE(importAs("month_a.txt", "2026-09").status, ImportResult::Status::Imported);
    QCOMPARE(importAs("month_b.txt", "2026-10").status, ImportResult::Status::Imported);
    QCOMPARE(importAs("month_c.txt", "2026-11").status, ImportResult::Status::Imported);
    RatingListStore store(database());
    ListQuery query;
    query.federation = federation;
    query.month = month;
    query.ratedOnly = true;
    QStringList shown;
    for (const ListRow &row : store.list(query)) {
        const int now = row.player.standard.rating.value_or(0);
        const QString change = row.listedBefore ? QString::number(now - row.before[0].rating.value_or(0)) : "new";
        shown << QStringLiteral("%1 %2 %3")
                     .arg(row.player.id - 4100000)
                     .arg(now)
                     .arg(change.toInt() > 0 ? u'+' + change : change);
    }
    QCOMPARE(shown, rows);
}

// The world's list of a month of many players with many equal ratings, sorted in place: every
// player once, by rating and then by name; a top list is its head.
void RatingListStoreTest::aLongListIsSortedWhole()
{
    const QString list = m_dir->filePath(QStringLiteral("long.txt"));
    constexpr int Players = 20000;
    QVERIFY(writeLongList(list, Players));
    RatingListImporter importer(database());
    importer.setMonth(QStringLiteral("2026-10"));
    QCOMPARE(importer.import(list).status, ImportResult::Status::Imported);
    RatingListStore store(database());
    ListQuery world;
    world.ratedOnly = true;
    const MonthList rows = store.rows(world);
    QCOMPARE(rows.size(), std::size_t(Players));
    std::vector<bool> seen(Players, false);
    for (std::size_t at = 0; at < rows.size(); ++at) {
        const MonthList::Entry entry = rows.entry(at);
        QVERIFY(entry.id >= 5000000 && entry.id < 5000000 + Players);
        QVERIFY(!seen[entry.id - 5000000]);
        seen[entry.id - 5000000] = true;
        // The rating the list was written with, found again in the row.
        QCOMPARE(*MonthList::kindOf(entry.now, 0).rating, 2800 - int(entry.id - 5000000) % 1800);
        if (at == 0)
            continue;
        const int rating = *MonthList::kindOf(entry.now, 0).rating;
        const int above = *MonthList::kindOf(rows.entry(at - 1).now, 0).rating;
        QVERIFY(above >= rating);
        if (above == rating)
            QVERIFY2(rows.name(at - 1) < rows.name(at), rows.name(at).data());
    }
    world.limit = 100;
    const MonthList top = store.rows(world);
    QCOMPARE(top.size(), std::size_t(100));
    for (std::size_t at = 0; at < top.size(); ++at) {
        QCOMPARE(top.entry(at).id, rows.entry(at).id);
        QCOMPARE(top.name(at), rows.name(at));
        QCOMPARE(top.row(at).player.federation, rows.row(at).player.federation);
    }
}

QString RatingListStoreTest::listFile(const QString &name)
{
    const QString path = m_dir->filePath(name);
    if (name == u"long.txt") {
        if (!writeLongList(path, 20000))
            return QString();
    } else if (name == u"flags_moved.txt") {
        QByteArray list = fixtureBytes("month_d.txt");
        for (qsizetype at = list.indexOf("\r\n") + 2; at + 160 < list.size(); at = list.indexOf("\r\n", at) + 2) {
            for (const int games : { 119, 132, 145 }) {
                if (list.mid(at + games, 4).trimmed().size() > 0)
                    list.replace(at + games, 4, "0   ");
            }
        }
        const auto flagOf = [&list](const char *id) { return list.indexOf(id) + 158; };
        list[flagOf("4200002")] = 'i';
        list[flagOf("4200003")] = ' ';
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(list) != list.size())
            return QString();
    } else {
        return fixture(name.toLatin1());
    }
    return path;
}

void RatingListStoreTest::aTopListIsTheListsHead_data()
{
    QTest::addColumn<QStringList>("steps"); // "file month" to import, "-month" to remove
    QTest::addColumn<QString>("month");
    QTest::addColumn<QString>("federation");
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("activeOnly");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("limit");
    QTest::addColumn<int>("count");
    const QStringList d { "month_d.txt 2026-12" };
    const QStringList moved { "month_d.txt 2026-12", "flags_moved.txt 2027-01" };
    const QStringList three { "month_a.txt 2026-09", "month_b.txt 2026-10", "month_c.txt 2026-11" };
    const QStringList longList { "long.txt 2026-10" };
    // clang-format off
    QTest::newRow("equal ratings by name, cut by the limit") << d << QString() << QString() << 0 << false << QString() << 3 << 3;
    QTest::newRow("active only, cut inside equal ratings") << d << QString() << QString() << 0 << true << QString() << 2 << 2;
    QTest::newRow("a federation, active only") << d << QString() << "bra" << 0 << true << QString() << 0 << 3;
    QTest::newRow("a federation, limited") << d << QString() << "BRA" << 0 << false << QString() << 2 << 2;
    QTest::newRow("a title") << d << QString() << QString() << 0 << false << "GM" << 1 << 1;
    QTest::newRow("rapid, whole") << d << QString() << QString() << 1 << false << QString() << 0 << 2;
    QTest::newRow("rapid, limited") << d << QString() << QString() << 1 << false << QString() << 1 << 1;
    QTest::newRow("a later month's flags, whole") << moved << QString() << QString() << 0 << true << QString() << 0 << 4;
    QTest::newRow("a later month's flags, limited") << moved << QString() << QString() << 0 << true << QString() << 3 << 3;
    QTest::newRow("the month before it") << moved << "2026-12" << QString() << 0 << true << QString() << 0 << 4;
    QTest::newRow("the month before it, limited") << moved << "2026-12" << QString() << 0 << true << QString() << 3 << 3;
    QTest::newRow("a player away for a month") << three << "2026-10" << QString() << 0 << false << QString() << 0 << 3;
    QTest::newRow("back after a month away, limited") << three << "2026-11" << QString() << 0 << false << QString() << 3 << 3;
    QTest::newRow("a federation, a row carried on") << three << "2026-11" << "BRA" << 0 << false << QString() << 0 << 4;
    QTest::newRow("the oldest month removed") << three + QStringList { "-2026-09" } << QString() << QString() << 0 << false << QString() << 0 << 4;
    QTest::newRow("the oldest removed, limited") << three + QStringList { "-2026-09" } << "2026-10" << QString() << 0 << false << QString() << 2 << 2;
    QTest::newRow("a month before any held") << three << "2026-01" << QString() << 0 << false << QString() << 10 << 0;
    QTest::newRow("a federation without players") << d << QString() << "NOR" << 0 << false << QString() << 10 << 0;
    QTest::newRow("a long list's head") << longList << QString() << QString() << 0 << true << QString() << 100 << 100;
    QTest::newRow("a long list, many asked") << longList << QString() << QString() << 0 << true << QString() << 6000 << 6000;
    QTest::newRow("a long list, whole") << longList << QString() << QString() << 0 << true << QString() << 0 << 20000;
    // clang-format on
}

// A top list holds the same rows as the month's list cut at the limit, in its order, however it
// was read.
void RatingListStoreTest::aTopListIsTheListsHead()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, month);
    QFETCH(QString, federation);
    QFETCH(int, kind);
    QFETCH(bool, activeOnly);
    QFETCH(QString, title);
    QFETCH(int, limit);
    QFETCH(int, count);
    for (const QString &step : steps) {
        RatingListImporter importer(database());
        importer.setMonth(step.section(u' ', 1));
        const ImportResult result = step.startsWith(u'-') ? importer.removeMonth(step.mid(1))
                                                          : importer.import(listFile(step.section(u' ', 0, 0)));
        QVERIFY2(result.status == ImportResult::Status::Imported, qPrintable(step + u' ' + result.message));
    }
    RatingListStore store(database());
    ListQuery query;
    query.month = month;
    query.federation = federation;
    query.kind = kind;
    query.activeOnly = activeOnly;
    query.title = title;
    query.ratedOnly = true;
    query.limit = limit;
    const MonthList top = store.top(query);
    QCOMPARE(top.ending(), MonthList::Ending::Whole);
    query.limit = 0;
    const MonthList whole = store.rows(query);
    QCOMPARE(top.size(), std::size_t(count));
    QCOMPARE(top.size(), limit > 0 ? std::min(whole.size(), std::size_t(limit)) : whole.size());
    QCOMPARE(top.month(), whole.month());
    for (std::size_t at = 0; at < top.size(); ++at) {
        const MonthList::Entry shown = top.entry(at);
        const MonthList::Entry listed = whole.entry(at);
        QCOMPARE(shown.id, listed.id);
        QCOMPARE(shown.now.details, listed.now.details);
        // The games of a row carried on from an earlier month are none, as the list shows them.
        QCOMPARE(shown.now.kinds, listed.now.kinds);
        QCOMPARE(top.name(at), whole.name(at));
        QCOMPARE(top.federation(at), whole.federation(at));
        QCOMPARE(top.shownTitle(at), whole.shownTitle(at));
    }
}

QTEST_GUILESS_MAIN(RatingListStoreTest)
#include "tst_ratingliststore.moc"

#include "damageddatabase.h"
#include "listfixtures.h"
#include "programrun.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>

// The rating list's commands run as a club's script runs them: the built program, no display,
// a data folder of the test's own.
class RatingListCommandsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();

    void importThenFind();
    void findPrintsTheTableRowsOrNothing_data();
    void findPrintsTheTableRowsOrNothing();
    void aBadFileIsRefusedAndTheOldListStays_data();
    void aBadFileIsRefusedAndTheOldListStays();
    void findWithoutAListSaysSo();
    void aBadFileWithoutAListBeforeSaysNoneStays();
    void aKilledImportLosesNothing();
    void monthsPrintAsTables_data();
    void monthsPrintAsTables();
    void theWorldsTopListPrintsTitlesAndTies_data();
    void theWorldsTopListPrintsTitlesAndTies();
    void aDamagedListHasAStatusOfItsOwn_data();
    void aDamagedListHasAStatusOfItsOwn();
    void aDamagedPageOfTheNamesIsSaid();
    void aLaterVersionsListIsNotReplaced();
    void aGuessedMonthIsSaid();

private:
    using Run = ProgramRun;
    QProcessEnvironment environment() const;
    Run run(const QStringList &arguments) const;
    QString dataFolder() const { return m_home->filePath(QStringLiteral("data/Cálculo do Rating ZUL")); }

    std::unique_ptr<QTemporaryDir> m_home;
};

void RatingListCommandsTest::init()
{
    m_home = std::make_unique<QTemporaryDir>();
}

QProcessEnvironment RatingListCommandsTest::environment() const
{
    return terminalEnvironment(m_home->path());
}

RatingListCommandsTest::Run RatingListCommandsTest::run(const QStringList &arguments) const
{
    return runProgram(QStringLiteral(RATING_ZUL_BINARY), arguments, environment(), 60000);
}

void RatingListCommandsTest::importThenFind()
{
    const Run imported = run({ "--import-rating-list", fixture("players_list_foa.txt") });
    QCOMPARE(imported.code, 0);
    QCOMPARE(imported.out, QString());
    QVERIFY2(imported.err.contains(QStringLiteral("lista importada")), qPrintable(imported.err));
    QVERIFY2(imported.err.contains(QStringLiteral("8 jogadores, 6 com rating")), qPrintable(imported.err));
    // Seconds in the user's decimal separator, as the window writes them.
    QVERIFY2(imported.err.contains(QRegularExpression(QStringLiteral("lista importada em [0-9]+,[0-9] s:"))),
        qPrintable(imported.err));
    // Each line that could not be read, with its number.
    QVERIFY2(imported.err.contains(QStringLiteral("linha 8 ignorada: linha curta")), qPrintable(imported.err));
    QVERIFY2(imported.err.contains(QStringLiteral("linha 13 ignorada: ID FIDE repetido")), qPrintable(imported.err));
    QVERIFY(QFileInfo::exists(dataFolder() + QStringLiteral("/ratinglist.sqlite")));
}

void RatingListCommandsTest::findPrintsTheTableRowsOrNothing_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("out");
    // clang-format off
    QTest::newRow("a name, one match") << "Carlsen, M" << 0 << "1503014\tCarlsen, Magnus\tNOR\tGM\t2830\t10\t10\t2820\t5\t20\t2880\t12\t20\t1990\t\n";
    QTest::newRow("an ID") << "3503470" << 0 << "3503470\tSilva, Ana\tBRA\tWFM\t2105\t4\t40\t2050\t9\t40\tsem rating\t\t\t2009\t\n";
    QTest::newRow("two matches in name order") << "carlsen" << 0
        << "2100010\tCarlsen, Henrik Albert\tNOR\t\tsem rating\t\t\tsem rating\t\t\tsem rating\t\t\t1963\tsim\n"
           "1503014\tCarlsen, Magnus\tNOR\tGM\t2830\t10\t10\t2820\t5\t20\t2880\t12\t20\t1990\t\n";
    QTest::newRow("none") << "kasparov" << 1 << "";
    QTest::newRow("an unknown ID") << "99" << 1 << "";
    // clang-format on
}

void RatingListCommandsTest::findPrintsTheTableRowsOrNothing()
{
    QFETCH(QString, typed);
    QFETCH(int, code);
    QFETCH(QString, out);
    QCOMPARE(run({ "--import-rating-list", fixture("players_list_foa.txt") }).code, 0);
    const Run found = run({ "--find-player", typed });
    QCOMPARE(found.code, code);
    QCOMPARE(found.out, out);
    QCOMPARE(found.err, QString());
}

void RatingListCommandsTest::aBadFileIsRefusedAndTheOldListStays_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("why");
    QTest::newRow("not a list") << QStringLiteral(RATINGLIST_FIXTURES "/../tst_ratinglistreaders.cpp") << "cabeçalho";
    QTest::newRow("no such file") << QStringLiteral("/nonexistent/players_list.zip") << "não pode ser aberto";
}

void RatingListCommandsTest::aBadFileIsRefusedAndTheOldListStays()
{
    QFETCH(QString, file);
    QFETCH(QString, why);
    QCOMPARE(run({ "--import-rating-list", fixture("standard_nov26frl.txt") }).code, 0);
    const Run refused = run({ "--import-rating-list", file });
    QVERIFY(refused.code != 0);
    QCOMPARE(refused.out, QString());
    QVERIFY2(refused.err.contains(why), qPrintable(refused.err));
    QVERIFY2(refused.err.contains(QStringLiteral("a lista anterior continua valendo")), qPrintable(refused.err));
    QVERIFY(run({ "--find-player", "1503014" })
                .out.startsWith(QStringLiteral("1503014\tCarlsen, Magnus\tNOR\tGM\t2831\t")));
}

void RatingListCommandsTest::aBadFileWithoutAListBeforeSaysNoneStays()
{
    const Run refused = run({ "--import-rating-list", QStringLiteral("/nonexistent/players_list.zip") });
    QVERIFY(refused.code != 0);
    QVERIFY2(refused.err.contains(QStringLiteral("não pode ser aberto")), qPrintable(refused.err));
    QVERIFY2(!refused.err.contains(QStringLiteral("lista anterior")), qPrintable(refused.err));
}

void RatingListCommandsTest::findWithoutAListSaysSo()
{
    const Run found = run({ "--find-player", "carlsen" });
    QCOMPARE(found.code, 1);
    QCOMPARE(found.out, QString());
    QVERIFY2(found.err.contains(QStringLiteral("nenhuma lista")), qPrintable(found.err));
}

// The import of a long list is killed as it reads: the list imported before still answers, and
// the next import clears what the killed one left.
void RatingListCommandsTest::aKilledImportLosesNothing()
{
    QCOMPARE(run({ "--import-rating-list", fixture("standard_nov26frl.txt") }).code, 0);
    const QString big = m_home->filePath(QStringLiteral("players_list_foa.txt"));
    {
        const QByteArray lines = fixtureBytes("players_list_foa.txt");
        const QByteArray line = lines.mid(lines.indexOf("\r\n") + 2, 163);
        QFile file(big);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(lines.left(lines.indexOf("\r\n") + 2));
        for (int id = 20000000; id < 20400000; ++id)
            file.write(QByteArray::number(id).leftJustified(15, ' ') + line.mid(15));
    }
    QProcess import;
    import.setProcessEnvironment(environment());
    import.setReadChannel(QProcess::StandardError);
    import.start(QStringLiteral(RATING_ZUL_BINARY), { "--import-rating-list", big });
    QVERIFY(import.waitForStarted());
    // Its first report of progress: it is reading and writing the new database.
    QString err;
    while (!err.contains(QStringLiteral("importando")) && import.waitForReadyRead(30000))
        err += QString::fromUtf8(import.readAllStandardError());
    QVERIFY2(err.contains(QStringLiteral("importando")), qPrintable(err));
    QVERIFY(::kill(pid_t(import.processId()), SIGKILL) == 0);
    QVERIFY(import.waitForFinished());
    QCOMPARE(import.exitStatus(), QProcess::CrashExit);

    const QStringList left = QDir(dataFolder()).entryList(QDir::Files);
    QVERIFY2(left.contains(QStringLiteral("ratinglist.sqlite")), qPrintable(left.join(u' ')));
    const Run found = run({ "--find-player", "Carlsen, M" });
    QCOMPARE(found.code, 0);
    QVERIFY2(found.out.startsWith(QStringLiteral("1503014\tCarlsen, Magnus\tNOR\tGM\t2831\t")), qPrintable(found.out));
    QCOMPARE(run({ "--find-player", "20000001" }).code, 1);

    QCOMPARE(run({ "--import-rating-list", fixture("players_list_foa.txt") }).code, 0);
    QCOMPARE(QDir(dataFolder()).entryList({ QStringLiteral("*.part-*") }, QDir::Files), QStringList());
}

void RatingListCommandsTest::monthsPrintAsTables_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("out");
    const QString top = QStringLiteral("Posição\tID FIDE\tNome\tFederação\tTítulo\tRating\tPartidas\tNascimento\n");
    // clang-format off
    QTest::newRow("a player's history, oldest first") << QStringList { "--player-history", "4100001" } << 0
        << "Mês\tStandard\tPartidas\tRápido\tPartidas\tBlitz\tPartidas\n2026-09\t2500\t5\t2450\t1\t\t\n2026-10\t2510\t6\t2450\t1\t\t\n";
    QTest::newRow("a player of one month") << QStringList { "--player-history", "4100003" } << 0
        << "Mês\tStandard\tPartidas\tRápido\tPartidas\tBlitz\tPartidas\n2026-09\t2300\t4\t\t\t\t\n";
    QTest::newRow("an unknown ID") << QStringList { "--player-history", "99" } << 1 << "";
    QTest::newRow("a player gone from the list, by ID") << QStringList { "--find-player", "4100003" } << 0
        << "4100003\tCharlie, Carla\tBRA\t\t2300\t4\t20\tsem rating\t\t\tsem rating\t\t\t2010\t\tlistado pela última vez em 09/2026\n";
    QTest::newRow("a player gone from the list, by name") << QStringList { "--find-player", "charlie" } << 0
        << "4100003\tCharlie, Carla\tBRA\t\t2300\t4\t20\tsem rating\t\t\tsem rating\t\t\t2010\t\tlistado pela última vez em 09/2026\n";
    QTest::newRow("a federation's top list") << QStringList { "--top", "BRA" } << 0
        << top + "1\t4100001\tAlfa, Ana\tBRA\t\t2510\t6\t1990\n2\t4100002\tBravo, Bruno\tBRA\t\t2400\t0\t1970\n3\t4100004\tDelta, Davi\tBRA\t\t2000\t9\t1950\n";
    QTest::newRow("limited") << QStringList { "--top", "bra", "--limit", "1" } << 0 << top + "1\t4100001\tAlfa, Ana\tBRA\t\t2510\t6\t1990\n";
    QTest::newRow("rapid") << QStringList { "--top", "all", "--kind", "rapid" } << 0 << top + "1\t4100001\tAlfa, Ana\tBRA\t\t2450\t1\t1990\n";
    QTest::newRow("a federation without players") << QStringList { "--top", "NOR" } << 1 << "";
    QTest::newRow("an unknown kind") << QStringList { "--top", "BRA", "--kind", "bullet" } << 2 << "";
    QTest::newRow("a month removed") << QStringList { "--remove-month", "2026-10" } << 0 << "";
    QTest::newRow("--month without an import") << QStringList { "--find-player", "x", "--month", "2026-10" } << 2 << "";
    // clang-format on
}

void RatingListCommandsTest::monthsPrintAsTables()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, code);
    QFETCH(QString, out);
    QCOMPARE(run({ "--import-rating-list", fixture("month_a.txt"), "--month", "2026-09" }).code, 0);
    QCOMPARE(run({ "--import-rating-list", fixture("month_b.txt"), "--month", "2026-10" }).code, 0);
    const Run result = run(arguments);
    QCOMPARE(result.code, code);
    QCOMPARE(result.out, out);
    if (arguments.first() == u"--remove-month") {
        QCOMPARE(run({ "--player-history", "4100001" }).out.count(u'\n'), 2);
        QVERIFY(run({ "--find-player", "4100003" }).out.startsWith(QStringLiteral("4100003\tCharlie, Carla")));
    }
}

void RatingListCommandsTest::theWorldsTopListPrintsTitlesAndTies_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("out");
    const QString top = QStringLiteral("Posição\tID FIDE\tNome\tFederação\tTítulo\tRating\tPartidas\tNascimento\n");
    // Alfa, Ari shares 2300 but is inactive; equal ratings follow the names, not the IDs.
    // clang-format off
    QTest::newRow("every active player") << QStringList { "--top", "all" }
        << top + "1\t4200007\tFoxtrot, Fabio\tARG\tGM\t2500\t1\t1990\n2\t4200002\tBravo, Beto\tBRA\tGM\t2300\t0\t1980\n3\t4200001\tEcho, Eva\tBRA\tWGM\t2300\t5\t2000\n4\t4200006\tDelta, Dora\tBRA\tWIM\t2100\t3\t2008\n";
    QTest::newRow("cut between equal ratings") << QStringList { "--top", "ALL", "--limit", "2" }
        << top + "1\t4200007\tFoxtrot, Fabio\tARG\tGM\t2500\t1\t1990\n2\t4200002\tBravo, Beto\tBRA\tGM\t2300\t0\t1980\n";
    QTest::newRow("rapid") << QStringList { "--top", "all", "--kind", "rapid", "--limit", "100000000" }
        << top + "1\t4200006\tDelta, Dora\tBRA\tWIM\t2200\t2\t2008\n2\t4200004\tZulu, Zeca\tBRA\t\t2100\t4\t1960\n";
    // clang-format on
}

void RatingListCommandsTest::theWorldsTopListPrintsTitlesAndTies()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, out);
    QCOMPARE(run({ "--import-rating-list", fixture("month_d.txt"), "--month", "2026-12" }).code, 0);
    const Run result = run(arguments);
    QCOMPARE(result.code, 0);
    QCOMPARE(result.out, out);
    QCOMPARE(result.err, QString());
}

void RatingListCommandsTest::aDamagedListHasAStatusOfItsOwn_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("find a player") << QStringList { "--find-player", "carlsen" };
    QTest::newRow("a player's history") << QStringList { "--player-history", "1503014" };
    QTest::newRow("a top list") << QStringList { "--top", "NOR" };
}

void RatingListCommandsTest::aDamagedListHasAStatusOfItsOwn()
{
    QFETCH(QStringList, arguments);
    QCOMPARE(run({ "--import-rating-list", fixture("players_list_foa.txt") }).code, 0);
    QFile database(dataFolder() + QStringLiteral("/ratinglist.sqlite"));
    QVERIFY(database.resize(database.size() / 3));
    const Run result = run(arguments);
    QCOMPARE(result.code, 3);
    QCOMPARE(result.out, QString());
    QVERIFY2(result.err.contains(QStringLiteral("danificado ou ilegível")), qPrintable(result.err));
    QVERIFY2(result.err.contains(QStringLiteral("importe a lista de novo")), qPrintable(result.err));
}

// One page of the name index that does not read: the search says so, and an import builds the
// list anew, keeping the damaged file aside.
void RatingListCommandsTest::aDamagedPageOfTheNamesIsSaid()
{
    const QString list = m_home->filePath(QStringLiteral("long.txt"));
    QVERIFY(writeLongList(list, 30000));
    QCOMPARE(run({ "--import-rating-list", list, "--month", "2026-10" }).code, 0);
    const QString database = dataFolder() + QStringLiteral("/ratinglist.sqlite");
    QVERIFY(damagePages(database, "name_search_data", 1, 1));
    const Run found = run({ "--find-player", "aaron" });
    QCOMPARE(found.code, 3);
    QCOMPARE(found.out, QString());
    QVERIFY2(found.err.contains(QStringLiteral("danificado")), qPrintable(found.err));

    const Run imported = run({ "--import-rating-list", fixture("month_a.txt"), "--month", "2026-09" });
    QCOMPARE(imported.code, 0);
    QVERIFY2(imported.err.contains(QStringLiteral("guardado em ") + database + QStringLiteral(".bak")),
        qPrintable(imported.err));
    QVERIFY(QFileInfo::exists(database + QStringLiteral(".bak")));
    QVERIFY(run({ "--find-player", "Alfa, Ana" }).out.startsWith(QStringLiteral("4100001\tAlfa, Ana")));
}

void RatingListCommandsTest::aLaterVersionsListIsNotReplaced()
{
    QCOMPARE(run({ "--import-rating-list", fixture("month_a.txt"), "--month", "2026-09" }).code, 0);
    QCOMPARE(run({ "--import-rating-list", fixture("month_b.txt"), "--month", "2026-10" }).code, 0);
    const QString database = dataFolder() + QStringLiteral("/ratinglist.sqlite");
    {
        sqlite3 *db = nullptr;
        QCOMPARE(sqlite3_open(QFile::encodeName(database).constData(), &db), SQLITE_OK);
        QCOMPARE(
            sqlite3_exec(db, "UPDATE meta SET value = 'rating-zul months 4'", nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(db);
    }
    const Run refused = run({ "--import-rating-list", fixture("month_c.txt"), "--month", "2026-11" });
    QCOMPARE(refused.code, 1);
    QVERIFY2(refused.err.contains(QStringLiteral("versão mais nova")), qPrintable(refused.err));
    const Run history = run({ "--player-history", "4100001" });
    QCOMPARE(history.code, 3);
    QVERIFY2(history.err.contains(QStringLiteral("não pode ser lido agora")), qPrintable(history.err));
    QVERIFY2(!history.err.contains(QStringLiteral("importe a lista de novo")), qPrintable(history.err));
    QCOMPARE(QDir(dataFolder()).entryList({ QStringLiteral("*.bak*") }, QDir::Files), QStringList());
    {
        sqlite3 *db = nullptr;
        QCOMPARE(sqlite3_open(QFile::encodeName(database).constData(), &db), SQLITE_OK);
        sqlite3_stmt *count = nullptr;
        sqlite3_prepare_v2(db, "SELECT count(*) FROM month", -1, &count, nullptr);
        QCOMPARE(sqlite3_step(count), SQLITE_ROW);
        QCOMPARE(sqlite3_column_int(count, 0), 2);
        sqlite3_finalize(count);
        sqlite3_close(db);
    }
}

void RatingListCommandsTest::aGuessedMonthIsSaid()
{
    const QString list = m_home->filePath(QStringLiteral("list.txt"));
    QVERIFY(QFile::copy(fixture("month_a.txt"), list));
    const Run imported = run({ "--import-rating-list", list });
    QCOMPARE(imported.code, 0);
    QVERIFY2(imported.err.contains(QStringLiteral("tirado da data do arquivo")), qPrintable(imported.err));
    QVERIFY2(imported.err.contains(QStringLiteral("--month AAAA-MM")), qPrintable(imported.err));
    const Run told = run({ "--import-rating-list", fixture("standard_nov26frl.txt") });
    QCOMPARE(told.code, 0);
    QVERIFY2(!told.err.contains(QStringLiteral("data do arquivo")), qPrintable(told.err));
}

QTEST_GUILESS_MAIN(RatingListCommandsTest)
#include "tst_ratinglistcommands.moc"

// --export-trf as a terminal user runs it: every fixture of the tournament tests exported in
// both layouts gives, read again by the program's own commands, the same rating report, the same
// standings and the same norms; a file that is no report writes nothing; the file may replace
// the one it was read from; a wrong call is a usage error.

#include "programrun.h"
#include "trfreader.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace zul::tournament;

namespace {

const QString Fixtures = QStringLiteral(ZUL_TOURNAMENT_FIXTURES "/");

// The same problem names other lines, and another file, in the written file.
QString withoutLinesAndPath(QString text, const QString &path)
{
    static const QRegularExpression lines(QStringLiteral("\\b(linhas?) [0-9][0-9, e]*"));
    return text.replace(path, QStringLiteral("FILE")).replace(lines, QStringLiteral("\\1 #"));
}

bool withholds(const QString &path)
{
    const TrfReading reading = readTrfFile(path);
    const auto &problems = std::get<TrfEvent>(reading).problems;
    return std::any_of(
        problems.begin(), problems.end(), [](const LineProblem &problem) { return problem.withholds(); });
}

} // namespace

class TrfCommandsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void exportedEventReadsTheSame_data();
    void exportedEventReadsTheSame();
    void summaryCountsInWords_data();
    void summaryCountsInWords();
    void refusedFileWritesNothing();
    void replacesTheFileItReads();
    void wrongCallsAreUsageErrors_data();
    void wrongCallsAreUsageErrors();

private:
    ProgramRun run(const QStringList &arguments)
    {
        return runProgram(QStringLiteral(RATING_ZUL_BINARY), arguments, terminalEnvironment(m_home.path()));
    }

    QTemporaryDir m_home;
    QTemporaryDir m_out;
};

void TrfCommandsTest::initTestCase()
{
    QVERIFY(m_home.isValid());
    QVERIFY(m_out.isValid());
}

void TrfCommandsTest::exportedEventReadsTheSame_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("layout");
    const QStringList names = QDir(Fixtures).entryList({ QStringLiteral("*.trf") }, QDir::Files);
    QVERIFY(names.size() >= 10);
    for (const QString &name : names) {
        QTest::addRow("%s, default layout", qPrintable(name)) << name << QString();
        QTest::addRow("%s, TRF16", qPrintable(name)) << name << QStringLiteral("16");
    }
}

void TrfCommandsTest::exportedEventReadsTheSame()
{
    QFETCH(QString, name);
    QFETCH(QString, layout);
    const QString in = Fixtures + name;
    const QString out = m_out.filePath(name + layout);
    QStringList arguments { QStringLiteral("--export-trf"), in, out };
    if (!layout.isEmpty())
        arguments << QStringLiteral("--layout") << layout;
    const ProgramRun exported = run(arguments);
    QCOMPARE(exported.status, QProcess::NormalExit);
    QCOMPARE(exported.code, withholds(in) ? 1 : 0);
    QVERIFY2(exported.out.startsWith(out + QStringLiteral(": ")), qPrintable(exported.out));
    QVERIFY(QFile::exists(out));

    for (const char *command : { "--tournament-report", "--standings", "--norms" }) {
        const ProgramRun original = run({ QLatin1String(command), in });
        const ProgramRun again = run({ QLatin1String(command), out });
        QCOMPARE(again.code, original.code);
        // A problem names its line in the report too: the written file has its own numbering.
        QCOMPARE(withoutLinesAndPath(again.out, out), withoutLinesAndPath(original.out, in));
        // A half-point bye written "=" with no opponent is said once, on reading: the written file
        // holds the H it was read as.
        QString originalErr = withoutLinesAndPath(original.err, in);
        originalErr.remove(QRegularExpression(QStringLiteral("[^\n]*«=» sem adversário, lido como[^\n]*\n")));
        QCOMPARE(withoutLinesAndPath(again.err, out), originalErr);
    }
}

void TrfCommandsTest::summaryCountsInWords_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("layout");
    QTest::addColumn<QString>("counts");
    QTest::newRow("one round")  << "one_round.trf"    << "2026" << "6 jogadores, 1 rodada, em TRF-2026\n";
    QTest::newRow("18 rounds")  << "hand_checked.trf" << "16"   << "12 jogadores, 18 rodadas, em TRF16\n";
}

void TrfCommandsTest::summaryCountsInWords()
{
    QFETCH(QString, name);
    QFETCH(QString, layout);
    QFETCH(QString, counts);
    const QString out = m_out.filePath(QStringLiteral("counted-") + name);
    const ProgramRun exported
        = run({ QStringLiteral("--export-trf"), Fixtures + name, out, QStringLiteral("--layout"), layout });
    QCOMPARE(exported.code, 0);
    QCOMPARE(exported.out, out + QStringLiteral(": ") + counts);
}

void TrfCommandsTest::refusedFileWritesNothing()
{
    const QString out = m_out.filePath(QStringLiteral("refused.trf"));
    const ProgramRun result = run({ QStringLiteral("--export-trf"), Fixtures + QStringLiteral("not_a_trf.txt"), out });
    QCOMPARE(result.code, 1);
    QVERIFY2(result.err.contains(QStringLiteral("O arquivo não é um TRF")), qPrintable(result.err));
    QVERIFY(!QFile::exists(out));
}

void TrfCommandsTest::replacesTheFileItReads()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("event.trf"));
    QVERIFY(QFile::copy(Fixtures + QStringLiteral("windows_latin1.trf"), path));
    const ProgramRun before = run({ QStringLiteral("--tournament-report"), path });
    const ProgramRun result
        = run({ QStringLiteral("--export-trf"), path, path, QStringLiteral("--layout"), QStringLiteral("16") });
    QCOMPARE(result.code, 0);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList { QStringLiteral("event.trf") });
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QVERIFY(bytes.contains("\r\n"));
    QCOMPARE(QString::fromUtf8(bytes).toUtf8(), bytes);
    QCOMPARE(run({ QStringLiteral("--tournament-report"), path }).out, before.out);
}

void TrfCommandsTest::wrongCallsAreUsageErrors_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("errStart");
    const QString in = Fixtures + QStringLiteral("norms.trf");
    // clang-format off
    QTest::newRow("no output file")      << QStringList { "--export-trf", in }                         << "rating-zul: falta o arquivo de saída";
    QTest::newRow("a third file")        << QStringList { "--export-trf", in, "a.trf", "b.trf" }         << "rating-zul: argumento inesperado: b.trf";
    QTest::newRow("unknown layout")      << QStringList { "--export-trf", in, "a.trf", "--layout", "17" } << "rating-zul: leiaute desconhecido: 17";
    QTest::newRow("layout alone")        << QStringList { "--layout", "16" }                            << "rating-zul: --layout só vale com --export-trf";
    QTest::newRow("beside another one")  << QStringList { "--export-trf", in, "a.trf", "--norms", in }  << "rating-zul: --export-trf não vai com outras opções";
    QTest::newRow("no file at all")      << QStringList { "--export-trf" }                             << "rating-zul: falta o arquivo depois de --export-trf";
    // clang-format on
}

void TrfCommandsTest::wrongCallsAreUsageErrors()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, errStart);
    const ProgramRun result = run(arguments);
    QCOMPARE(result.code, 2);
    QCOMPARE(result.out, QString());
    QVERIFY2(result.err.startsWith(errStart), qPrintable(result.err));
    QVERIFY(!QFile::exists(QStringLiteral("a.trf")));
}

QTEST_GUILESS_MAIN(TrfCommandsTest)
#include "tst_trfcommands.moc"

// What the program remembers and tells of the files handed to it: the kind of a file from its
// first bytes and its name, the folders and recent files kept in the settings, and the entry
// written into the desktop's shared list of recent files (in a data folder of the test's own).

#include "desktoprecentfiles.h"
#include "fakesettingsstore.h"
#include "filehistory.h"
#include "filekind.h"
#include "settingskeys.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <QUrl>
#include <sys/stat.h>

Q_DECLARE_METATYPE(zul::FileKind)

using zul::FileHistory;
using zul::FileKind;

class FileHandlingTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void kindOfContent_data();
    void kindOfContent();
    void kindOfFile_refusesWhatIsNoFile();

    void recentTournaments_newestFirstOnceAndAtMostTen_data();
    void recentTournaments_newestFirstOnceAndAtMostTen();
    void folders_arePerKindAndFallBackWhenGone();

    void desktopList_keepsOtherProgramsEntries_data();
    void desktopList_keepsOtherProgramsEntries();
    void desktopList_leavesAnOddListAlone_data();
    void desktopList_leavesAnOddListAlone();

private:
    QTemporaryDir m_dir;
};

void FileHandlingTest::kindOfContent_data()
{
    QTest::addColumn<QByteArray>("start");
    QTest::addColumn<QString>("name");
    QTest::addColumn<FileKind>("kind");

    const QByteArray trf = "012 Aberto de Teste\r\n001    1 m    Silva, Ana                        1800 BRA";
    // clang-format off
    QTest::newRow("report, CRLF")              << trf << "torneio.trf" << FileKind::Tournament;
    QTest::newRow("report, CR only")           << QByteArray(trf).replace("\r\n", "\r") << "torneio.trf" << FileKind::Tournament;
    QTest::newRow("report after a BOM")        << "\xEF\xBB\xBF" + trf << "torneio.trf" << FileKind::Tournament;
    QTest::newRow("report named .txt")         << trf << "torneio.txt" << FileKind::Tournament;
    QTest::newRow("players before the name")   << QByteArray("001    1 m    Silva, Ana") << "semnome" << FileKind::Tournament;
    QTest::newRow("rounds before the players") << QByteArray("XXR 9\n001   12 m    Silva, Ana") << "semnome" << FileKind::Tournament;
    QTest::newRow("a code without a player")   << QByteArray("022 Cidade\n092 Suíço") << "semnome" << FileKind::Other;
    QTest::newRow("zip")                       << QByteArray("PK\x03\x04\x14\x00\x00\x00", 8) << "players_list.zip" << FileKind::RatingList;
    QTest::newRow("zip named .trf")            << QByteArray("PK\x03\x04\x14\x00\x00\x00", 8) << "x.trf" << FileKind::RatingList;
    QTest::newRow("XML list")                  << QByteArray("<?xml version=\"1.0\"?>\n<playerslist>\n<player>") << "players_list_xml_foa.xml" << FileKind::RatingList;
    QTest::newRow("TXT list")                  << QByteArray("ID Number      Name                          Fed Sex") << "players_list_foa.txt" << FileKind::RatingList;
    QTest::newRow("TXT list after a BOM")      << QByteArray("\xEF\xBB\xBFID Number      Name") << "standard_nov26frl.txt" << FileKind::RatingList;
    QTest::newRow("other XML named .xml")      << QByteArray("<?xml version=\"1.0\"?>\n<html><body>") << "players_list.xml" << FileKind::Other;
    QTest::newRow("empty, named .trf")         << QByteArray() << "vazio.trf" << FileKind::Tournament;
    QTest::newRow("text named .TRF")           << QByteArray("sem registros") << "EVENTO.TRF" << FileKind::Tournament;
    QTest::newRow("text with a code line")     << QByteArray("uma lista de compras\n001    1 ovos") << "compras.txt" << FileKind::Other;
    QTest::newRow("numbered text")             << QByteArray("001 ovos\n002 leite") << "compras.txt" << FileKind::Other;
    QTest::newRow("a code without its blank")  << QByteArray("0012345") << "numeros.txt" << FileKind::Other;
    QTest::newRow("binary named .trf")         << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) << "foto.trf" << FileKind::Other;
    QTest::newRow("PDF")                       << QByteArray("%PDF-1.4\n%\xE2\xE3\xCF\xD3\n1 0 obj") << "relatorio.pdf" << FileKind::Other;
    // clang-format on
}

void FileHandlingTest::kindOfContent()
{
    QFETCH(QByteArray, start);
    QFETCH(QString, name);
    QFETCH(FileKind, kind);
    QCOMPARE(zul::kindOfContent(start, name), kind);
}

void FileHandlingTest::kindOfFile_refusesWhatIsNoFile()
{
    QCOMPARE(zul::kindOfFile(m_dir.filePath(QStringLiteral("nao-existe.trf"))), FileKind::Unreadable);
    QDir(m_dir.path()).mkdir(QStringLiteral("pasta.trf"));
    QCOMPARE(zul::kindOfFile(m_dir.filePath(QStringLiteral("pasta.trf"))), FileKind::Other);
    // A pipe is never opened: the sniffing would wait on it for ever.
    const QByteArray fifo = QFile::encodeName(m_dir.filePath(QStringLiteral("cano.trf")));
    QCOMPARE(::mkfifo(fifo.constData(), 0600), 0);
    QCOMPARE(zul::kindOfFile(QFile::decodeName(fifo)), FileKind::Other);
    QFile real(m_dir.filePath(QStringLiteral("real.trf")));
    QVERIFY(real.open(QIODevice::WriteOnly));
    real.write("012 Real\n");
    real.close();
    QCOMPARE(zul::kindOfFile(real.fileName()), FileKind::Tournament);
}

void FileHandlingTest::recentTournaments_newestFirstOnceAndAtMostTen_data()
{
    QTest::addColumn<QStringList>("opened");
    QTest::addColumn<QStringList>("recent");

    QStringList twelve;
    for (int n = 1; n <= 12; ++n)
        twelve << QStringLiteral("/t/%1.trf").arg(n);
    QStringList lastTen;
    for (int n = 12; n >= 3; --n)
        lastTen << QStringLiteral("/t/%1.trf").arg(n);
    // clang-format off
    QTest::newRow("none")              << QStringList {} << QStringList {};
    QTest::newRow("newest first")      << QStringList { "/t/a.trf", "/t/b.trf" } << QStringList { "/t/b.trf", "/t/a.trf" };
    QTest::newRow("opened again")      << QStringList { "/t/a.trf", "/t/b.trf", "/t/a.trf" } << QStringList { "/t/a.trf", "/t/b.trf" };
    QTest::newRow("twelve keep ten")   << twelve << lastTen;
    QTest::newRow("a line break")      << QStringList { "/t/a.trf", "/t/b\n.trf" } << QStringList { "/t/a.trf" };
    QTest::newRow("a relative path")   << QStringList { "rel.trf" } << QStringList { QDir::current().absoluteFilePath("rel.trf") };
    // clang-format on
}

void FileHandlingTest::recentTournaments_newestFirstOnceAndAtMostTen()
{
    QFETCH(QStringList, opened);
    QFETCH(QStringList, recent);

    FakeSettingsStore settings;
    {
        FileHistory history(settings);
        for (const QString &path : opened)
            history.addRecentTournament(path);
        QCOMPARE(history.recentTournaments(), recent);
    }
    // Read back from the store by a new history, as the next run does.
    QCOMPARE(FileHistory(settings).recentTournaments(), recent);
    if (!recent.isEmpty()) {
        QCOMPARE(settings.entries.value(FakeSettingsStore::path(QStringLiteral("Cálculo do Rating ZUL"),
                     zul::SettingsKeys::Section, zul::SettingsKeys::recentTournament(1))),
            recent.first());
        FileHistory history(settings);
        history.removeRecentTournament(recent.first());
        QCOMPARE(FileHistory(settings).recentTournaments(), recent.mid(1));
    }
}

void FileHandlingTest::folders_arePerKindAndFallBackWhenGone()
{
    FakeSettingsStore settings;
    FileHistory history(settings);
    QDir(m_dir.path()).mkpath(QStringLiteral("torneios"));
    QDir(m_dir.path()).mkpath(QStringLiteral("listas"));
    const QString tournaments = m_dir.filePath(QStringLiteral("torneios"));
    const QString lists = m_dir.filePath(QStringLiteral("listas"));

    QCOMPARE(history.folder(FileHistory::Kind::Tournament), QDir::homePath());
    QCOMPARE(history.folder(FileHistory::Kind::Csv, QStringLiteral("/beside")), QStringLiteral("/beside"));
    history.addRecentTournament(tournaments + QStringLiteral("/a.trf"));
    history.useFolderOf(FileHistory::Kind::RatingList, lists + QStringLiteral("/players_list.zip"));
    QCOMPARE(FileHistory(settings).folder(FileHistory::Kind::Tournament), tournaments);
    QCOMPARE(FileHistory(settings).folder(FileHistory::Kind::RatingList), lists);
    QCOMPARE(FileHistory(settings).folder(FileHistory::Kind::Pdf), QDir::homePath());

    // A folder removed since is not offered.
    QVERIFY(QDir(lists).removeRecursively());
    QCOMPARE(FileHistory(settings).folder(FileHistory::Kind::RatingList), QDir::homePath());
}

void FileHandlingTest::desktopList_keepsOtherProgramsEntries_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<int>("bookmarks");
    QTest::addColumn<int>("ourCount");

    const QByteArray gtk = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                           "<xbel version=\"1.0\"\n"
                           "      xmlns:bookmark=\"http://www.freedesktop.org/standards/desktop-bookmarks\"\n"
                           "      xmlns:mime=\"http://www.freedesktop.org/standards/shared-mime-info\"\n>\n"
                           "  <bookmark href=\"file:///home/u/notas.txt\" added=\"2026-01-02T10:00:00.000000Z\" "
                           "modified=\"2026-01-02T10:00:00.000000Z\" visited=\"2026-01-02T10:00:00.000000Z\">\n"
                           "    <info>\n"
                           "      <metadata owner=\"http://freedesktop.org\">\n"
                           "        <mime:mime-type type=\"text/plain\"/>\n"
                           "        <bookmark:applications>\n"
                           "          <bookmark:application name=\"gedit\" exec=\"&apos;gedit %u&apos;\" "
                           "modified=\"2026-01-02T10:00:00.000000Z\" count=\"3\"/>\n"
                           "        </bookmark:applications>\n"
                           "      </metadata>\n"
                           "    </info>\n"
                           "  </bookmark>\n"
                           "</xbel>\n";
    // What other programs may write is kept as written: text with entities, CDATA, groups,
    // comments and instructions, inside their entries and around the root.
    const QByteArray rich
        = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
          "<!-- kept by the desktop -->\n"
          "<xbel version=\"1.0\" xmlns:bookmark=\"http://www.freedesktop.org/standards/desktop-bookmarks\" "
          "xmlns:mime=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
          "  <bookmark href=\"file:///home/u/notas.txt\" added=\"2026-01-02T10:00:00.000000Z\">\n"
          "    <title>Notas &amp; contas &lt;2026&gt;</title>\n"
          "    <desc><![CDATA[<rascunho> & mais]]> fim</desc>\n"
          "    <info><metadata owner=\"http://freedesktop.org\">\n"
          "      <mime:mime-type type=\"text/plain\"/>\n"
          "      <bookmark:groups><bookmark:group>Textos</bookmark:group></bookmark:groups>\n"
          "      <bookmark:applications><bookmark:application name=\"gedit\" "
          "exec=\"&apos;gedit %u&apos;\" modified=\"2026-01-02T10:00:00.000000Z\" count=\"3\"/>"
          "</bookmark:applications>\n"
          "    </metadata></info>\n"
          "    <!-- the editor's own -->\n"
          "    <?editor cursor=\"12\"?>\n"
          "  </bookmark>\n"
          "</xbel>\n"
          "<!-- end -->\n";
    // clang-format off
    QTest::newRow("no list yet")        << QByteArray() << 1 << 1;
    QTest::newRow("another program's")  << gtk << 2 << 1;
    QTest::newRow("comments and CDATA") << rich << 2 << 1;
    // clang-format on
}

namespace {

// A node as Qt XML writes it, to compare what was read with what is written back.
QString saved(const QDomNode &node)
{
    QString text;
    QTextStream stream(&text);
    node.save(stream, 0);
    return text;
}

QStringList topLevelComments(const QDomDocument &document)
{
    QStringList comments;
    for (QDomNode node = document.firstChild(); !node.isNull(); node = node.nextSibling()) {
        if (node.isComment())
            comments << node.nodeValue();
    }
    return comments;
}

} // namespace

void FileHandlingTest::desktopList_keepsOtherProgramsEntries()
{
    QFETCH(QByteArray, before);
    QFETCH(int, bookmarks);
    QFETCH(int, ourCount);

    QTemporaryDir data;
    const QString folder = data.filePath(QStringLiteral("share"));
    zul::XbelRecentFiles list(folder);
    if (!before.isEmpty()) {
        QDir().mkpath(folder);
        QFile file(list.filePath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(before);
    }
    const QString trf = data.filePath(QStringLiteral("Aberto de Verão.trf"));
    QVERIFY(list.add(trf, QStringLiteral("text/x-fide-trf")));
    QVERIFY(list.add(trf, QStringLiteral("text/x-fide-trf")));

    QFile file(list.filePath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QDomDocument document;
    QVERIFY(document.setContent(&file, true));
    const QDomElement root = document.documentElement();
    QCOMPARE(root.tagName(), QStringLiteral("xbel"));
    const QDomNodeList all = root.elementsByTagName(QStringLiteral("bookmark"));
    QCOMPARE(all.size(), bookmarks);
    const QString href = QString::fromLatin1(QUrl::fromLocalFile(trf).toEncoded());
    QDomElement ours;
    for (int at = 0; at < all.size(); ++at) {
        if (all.at(at).toElement().attribute(QStringLiteral("href")) == href)
            ours = all.at(at).toElement();
    }
    QVERIFY2(!ours.isNull(), qPrintable(document.toString()));
    QVERIFY(!ours.attribute(QStringLiteral("added")).isEmpty());
    const QString bookmarkNs = QStringLiteral("http://www.freedesktop.org/standards/desktop-bookmarks");
    const QDomNodeList applications = ours.elementsByTagNameNS(bookmarkNs, QStringLiteral("application"));
    QCOMPARE(applications.size(), 1);
    QCOMPARE(applications.at(0).toElement().attribute(QStringLiteral("name")), QStringLiteral("rating-zul"));
    QCOMPARE(applications.at(0).toElement().attribute(QStringLiteral("count")).toInt(), ourCount + 1);
    const QDomNodeList types = ours.elementsByTagNameNS(
        QStringLiteral("http://www.freedesktop.org/standards/shared-mime-info"), QStringLiteral("mime-type"));
    QCOMPARE(types.size(), 1);
    QCOMPARE(types.at(0).toElement().attribute(QStringLiteral("type")), QStringLiteral("text/x-fide-trf"));
    if (!before.isEmpty()) {
        // gedit's entry is as it was.
        const QDomElement gedit = all.at(0).toElement();
        QCOMPARE(gedit.attribute(QStringLiteral("href")), QStringLiteral("file:///home/u/notas.txt"));
        const QDomElement app = gedit.elementsByTagNameNS(bookmarkNs, QStringLiteral("application")).at(0).toElement();
        QCOMPARE(app.attribute(QStringLiteral("count")), QStringLiteral("3"));
        QCOMPARE(app.attribute(QStringLiteral("exec")), QStringLiteral("'gedit %u'"));
        QDomDocument original;
        QVERIFY(original.setContent(before, true));
        QCOMPARE(saved(gedit), saved(original.documentElement().firstChildElement(QStringLiteral("bookmark"))));
        QCOMPARE(topLevelComments(document), topLevelComments(original));
    } else {
        QCOMPARE(file.permissions() & (QFileDevice::ReadOther | QFileDevice::ReadGroup), QFileDevice::Permissions());
    }
}

void FileHandlingTest::desktopList_leavesAnOddListAlone_data()
{
    QTest::addColumn<QString>("shape");

    QTest::newRow("a link") << QStringLiteral("link");
    QTest::newRow("a folder") << QStringLiteral("folder");
    QTest::newRow("a pipe") << QStringLiteral("pipe");
    QTest::newRow("not XML") << QStringLiteral("garbage");
    QTest::newRow("another root") << QStringLiteral("root");
    QTest::newRow("nested too deep") << QStringLiteral("deep");
}

void FileHandlingTest::desktopList_leavesAnOddListAlone()
{
    QFETCH(QString, shape);

    QTemporaryDir data;
    zul::XbelRecentFiles list(data.path());
    const QString path = list.filePath();
    const QString elsewhere = data.filePath(QStringLiteral("elsewhere.xml"));
    QByteArray kept("<xbel version=\"1.0\" partial");
    if (shape == QStringLiteral("root"))
        kept = "<html><body/></html>\n";
    else if (shape == QStringLiteral("deep"))
        kept = "<xbel version=\"1.0\">" + QByteArray("<a>").repeated(300) + QByteArray("</a>").repeated(300)
            + "</xbel>\n";
    if (shape == QStringLiteral("link")) {
        QFile target(elsewhere);
        QVERIFY(target.open(QIODevice::WriteOnly));
        target.write("<xbel version=\"1.0\"/>\n");
        target.close();
        QVERIFY(QFile::link(elsewhere, path));
    } else if (shape == QStringLiteral("folder")) {
        QVERIFY(QDir(data.path()).mkdir(QStringLiteral("recently-used.xbel")));
    } else if (shape == QStringLiteral("pipe")) {
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(kept);
    }

    QVERIFY(!list.add(data.filePath(QStringLiteral("a.trf")), QStringLiteral("text/x-fide-trf")));

    const QFileInfo after(path);
    if (shape == QStringLiteral("link")) {
        QVERIFY(after.isSymLink());
        QFile target(elsewhere);
        QVERIFY(target.open(QIODevice::ReadOnly));
        QCOMPARE(target.readAll(), QByteArray("<xbel version=\"1.0\"/>\n"));
    } else if (shape == QStringLiteral("folder")) {
        QVERIFY(after.isDir());
    } else if (shape == QStringLiteral("pipe")) {
        QVERIFY(!after.isFile());
    } else {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), kept);
    }
    // Nothing was left behind beside it.
    QCOMPARE(QDir(data.path())
                 .entryList(QDir::Files | QDir::Hidden | QDir::System)
                 .filter(QStringLiteral("recently-used"))
                 .size(),
        shape == QStringLiteral("folder") ? 0 : 1);
}

QTEST_GUILESS_MAIN(FileHandlingTest)
#include "tst_filehandling.moc"

#include "catalogue.h"
#include "generatedinput.h"
#include "listfixtures.h"
#include "listsource.h"
#include "parallelxmlreader.h"
#include "plainxmlblock.h"
#include "txtlistreader.h"
#include "xmllistreader.h"

#include <QBuffer>
#include <QTemporaryDir>
#include <QTest>

using namespace zul::ratinglist;

namespace {

struct Read {
    struct Player {
        qint64 line;
        qint64 id;
        QString name, fed, sex, title, womanTitle, otherTitle, foa, flag;
        RecordKind standard, rapid, blitz;
        int birth;
    };
    QList<Player> players;
    QList<std::pair<qint64, QString>> badLines;
    QString month;
    ReadOutcome outcome;

    const Player *byId(qint64 id) const
    {
        for (const Player &player : players) {
            if (player.id == id)
                return &player;
        }
        return nullptr;
    }
    QList<qint64> badLineNumbers() const
    {
        QList<qint64> numbers;
        for (const auto &bad : badLines)
            numbers << bad.first;
        return numbers;
    }
};

class CollectingSink : public RecordSink {
public:
    explicit CollectingSink(Read &read)
        : m_read(read)
    {
    }
    bool player(const PlayerRecord &r) override
    {
        const auto text = [](std::string_view view) { return QString::fromUtf8(view.data(), qsizetype(view.size())); };
        m_read.players.append(
            { r.line, r.id, text(r.name), text(r.federation), text(r.sex), text(r.title), text(r.womanTitle),
                text(r.otherTitle), text(r.foaTitle), text(r.flag), r.standard, r.rapid, r.blitz, r.birthYear });
        return stopAfter < 0 || m_read.players.size() < stopAfter;
    }
    void badLine(std::int64_t line, const QString &why) override { m_read.badLines.append({ line, why }); }
    void monthFound(const QString &month) override { m_read.month = month; }
    void progress(std::int64_t, std::int64_t) override { }
    bool cancelled() const override { return cancel; }
    int stopAfter = -1;
    bool cancel = false;

private:
    Read &m_read;
};

Read readSource(const QString &path, int stopAfter = -1)
{
    Read read;
    ListSource source = openListSource(path);
    if (!source.isOpen()) {
        read.outcome.status = ReadOutcome::Status::NotAList;
        read.outcome.message = source.error;
        return read;
    }
    CollectingSink sink(read);
    sink.stopAfter = stopAfter;
    read.outcome = source.format == ListSource::Format::Xml
        ? readXmlList(*source.device, sink)
        : readTxtList(*source.device, listKindFromName(source.name), sink);
    return read;
}

Read readTxtBytes(const QByteArray &bytes, ListKind kind = ListKind::Standard)
{
    Read read;
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    CollectingSink sink(read);
    read.outcome = readTxtList(buffer, kind, sink);
    return read;
}

// What a reading gave, line by line, to compare two readings; the lines read and the message only
// of a list read, as the block reader counts a spoilt block's lines within the block.
QStringList describe(const Read &read)
{
    QStringList lines;
    const auto kind
        = [](const RecordKind &k) { return QStringLiteral("%1/%2/%3").arg(k.rating).arg(k.games).arg(k.k); };
    for (const Read::Player &p : read.players) {
        lines << QStringList { QString::number(p.line), QString::number(p.id), p.name, p.fed, p.sex, p.title,
            p.womanTitle, p.otherTitle, p.foa, p.flag, kind(p.standard), kind(p.rapid), kind(p.blitz),
            QString::number(p.birth) }
                     .join(u'|');
    }
    for (const auto &[line, why] : read.badLines)
        lines << QStringLiteral("bad %1: %2").arg(line).arg(why);
    lines << QStringLiteral("status %1, columns %2").arg(int(read.outcome.status)).arg(read.outcome.ratingColumns);
    if (read.outcome.status == ReadOutcome::Status::Read)
        lines << QStringLiteral("%1 lines").arg(read.outcome.lines) << read.outcome.message;
    return lines;
}

} // namespace

// The readers on small files with the odd lines real ones have, each form of the list, and the
// zips as they are downloaded, whole, doubled, cut or empty.
class RatingListReadersTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void combinedTxtReadsEveryKindOfLine_data();
    void combinedTxtReadsEveryKindOfLine();
    void badLinesAreCountedWithTheirNumbersAndWhy();
    void oneKindListTakesItsColumnsAndMonthFromTheHeader();
    void headerPlacesTheColumnsNotTheUsualWidths();
    void xmlReadsTheSamePlayers();
    void xmlInBlocksKeepsOrderAndLineNumbers_data();
    void xmlInBlocksKeepsOrderAndLineNumbers();
    void zipIsStreamedFromItsListMember_data();
    void zipIsStreamedFromItsListMember();
    void notAListIsRefused_data();
    void notAListIsRefused();
    void notAListSaysWhyInTheWindowsLanguage_data();
    void notAListSaysWhyInTheWindowsLanguage();
    void aStoppedReadingSaysSo();

    void listsInOtherShapesAreRead_data();
    void listsInOtherShapesAreRead();
    void kindComesFromTheHeaderWhenItNamesIt_data();
    void kindComesFromTheHeaderWhenItNamesIt();
    void whatMustBeSkippedIsNotKept_data();
    void whatMustBeSkippedIsNotKept();
    void cancelIsAskedOnceABlock_data();
    void cancelIsAskedOnceABlock();
    void xmlBlocksAreCutOutsideTextSections_data();
    void xmlBlocksAreCutOutsideTextSections();
    void blanksAfterTheXmlRootKeepTheirLines();
    void plainXmlIsReadAsQtReadsIt_data();
    void plainXmlIsReadAsQtReadsIt();

private:
    QTemporaryDir m_dir;
};

void RatingListReadersTest::combinedTxtReadsEveryKindOfLine_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("CRLF, as published") << fixture("players_list_foa.txt");
    QTest::newRow("LF") << fixture("players_list_foa_lf.txt");
}

void RatingListReadersTest::combinedTxtReadsEveryKindOfLine()
{
    QFETCH(QString, file);
    const Read read = readSource(file);
    QCOMPARE(read.outcome.status, ReadOutcome::Status::Read);
    // Nine readable lines (a repeated ID is the store's to refuse), three that are not.
    QCOMPARE(read.players.size(), 9);

    const Read::Player *carlsen = read.byId(1503014);
    QVERIFY(carlsen);
    QCOMPARE(carlsen->name, QStringLiteral("Carlsen, Magnus"));
    QCOMPARE(carlsen->fed, QStringLiteral("NOR"));
    QCOMPARE(carlsen->title, QStringLiteral("GM"));
    QCOMPARE(carlsen->standard.rating, 2830);
    QCOMPARE(carlsen->standard.games, 10);
    QCOMPARE(carlsen->standard.k, 10);
    QCOMPARE(carlsen->rapid.rating, 2820);
    QCOMPARE(carlsen->rapid.k, 20);
    QCOMPARE(carlsen->blitz.rating, 2880);
    QCOMPARE(carlsen->blitz.games, 12);
    QCOMPARE(carlsen->birth, 1990);
    QCOMPARE(carlsen->flag, QString());

    // Blank ratings read as none; the flag is read from its column, not from the line's end.
    const Read::Player *henrik = read.byId(2100010);
    QVERIFY(henrik);
    QCOMPARE(henrik->standard.rating, NoNumber);
    QCOMPARE(henrik->blitz.k, NoNumber);
    QCOMPARE(henrik->flag, QStringLiteral("i"));
    QCOMPARE(read.byId(700002)->flag, QStringLiteral("wi"));
    QCOMPARE(read.byId(700002)->sex, QStringLiteral("F"));

    // The title fields, each in its own column.
    const Read::Player *silva = read.byId(3503470);
    QCOMPARE(silva->womanTitle, QStringLiteral("WFM"));
    QCOMPARE(silva->otherTitle, QStringLiteral("IA,FT"));
    QCOMPARE(silva->foa, QStringLiteral("AFM"));
    QCOMPARE(silva->title, QString());

    // A line running past the usual width, and a name without a comma.
    const Read::Player *longLine = read.byId(5000017);
    QVERIFY(longLine);
    QCOMPARE(longLine->standard.rating, 2310);
    QCOMPARE(longLine->flag, QString());
    QCOMPARE(read.byId(9900011)->name, QStringLiteral("Ng Kim"));
    QCOMPARE(read.byId(9900011)->blitz.rating, 1500);
}

void RatingListReadersTest::badLinesAreCountedWithTheirNumbersAndWhy()
{
    const Read read = readSource(fixture("players_list_foa.txt"));
    QCOMPARE(read.badLineNumbers(), (QList<qint64> { 8, 10, 11 }));
    QVERIFY2(read.badLines.at(0).second.contains(QStringLiteral("curta")), qPrintable(read.badLines.at(0).second));
    QVERIFY2(read.badLines.at(1).second.contains(QStringLiteral("SRtng")), qPrintable(read.badLines.at(1).second));
    QVERIFY2(read.badLines.at(2).second.contains(QStringLiteral("ID")), qPrintable(read.badLines.at(2).second));
    // The lines after a bad one are read.
    QVERIFY(read.byId(3503470));
    QCOMPARE(read.byId(3503470)->line, 9);
}

void RatingListReadersTest::oneKindListTakesItsColumnsAndMonthFromTheHeader()
{
    const Read read = readSource(fixture("standard_nov26frl.txt"));
    QCOMPARE(read.outcome.status, ReadOutcome::Status::Read);
    QCOMPARE(read.month, QStringLiteral("2026-11"));
    QCOMPARE(read.players.size(), 3);
    QCOMPARE(read.byId(1503014)->standard.rating, 2831);
    QCOMPARE(read.byId(1503014)->standard.games, 9);
    QCOMPARE(read.byId(1503014)->standard.k, 10);
    QCOMPARE(read.byId(1503014)->rapid.rating, NoNumber);
    QCOMPARE(read.byId(8602980)->standard.k, 40);
    QCOMPARE(read.byId(8602980)->flag, QStringLiteral("i"));
    QCOMPARE(read.byId(2100010)->standard.rating, NoNumber);

    // The same columns in a rapid list are rapid ratings.
    const Read rapid = readTxtBytes(fixtureBytes("standard_nov26frl.txt"), ListKind::Rapid);
    QCOMPARE(rapid.byId(1503014)->rapid.rating, 2831);
    QCOMPARE(rapid.byId(1503014)->standard.rating, NoNumber);
}

// Columns moved between years: a header with wider fields reads its lines where it says.
void RatingListReadersTest::headerPlacesTheColumnsNotTheUsualWidths()
{
    const QByteArray text = "ID Number   Name                      Fed  SRtng  SGm SK  B-day Flag\n"
                            "1503014     Carlsen, Magnus           NOR  2830   10  10  1990\n"
                            "8602980     Goncalves, Joao           BRA  1850   0   20  1985  i\n";
    const Read read = readTxtBytes(text);
    QCOMPARE(read.outcome.status, ReadOutcome::Status::Read);
    QCOMPARE(read.players.size(), 2);
    QCOMPARE(read.byId(1503014)->name, QStringLiteral("Carlsen, Magnus"));
    QCOMPARE(read.byId(1503014)->standard.rating, 2830);
    QCOMPARE(read.byId(8602980)->standard.k, 20);
    QCOMPARE(read.byId(8602980)->flag, QStringLiteral("i"));
}

void RatingListReadersTest::xmlReadsTheSamePlayers()
{
    const Read read = readSource(fixture("players_list_xml_foa.xml"));
    QCOMPARE(read.outcome.status, ReadOutcome::Status::Read);
    QCOMPARE(read.players.size(), 3);
    QCOMPARE(read.byId(1503014)->standard.rating, 2830);
    QCOMPARE(read.byId(1503014)->blitz.k, 20);
    QCOMPARE(read.byId(1503014)->title, QStringLiteral("GM"));
    QCOMPARE(read.byId(8602980)->name, QStringLiteral("Gonçalves, João"));
    QCOMPARE(read.byId(8602980)->rapid.rating, NoNumber);
    QCOMPARE(read.byId(8602980)->blitz.rating, 0);
    QCOMPARE(read.byId(8602980)->flag, QStringLiteral("i"));
    QCOMPARE(read.byId(3503470)->otherTitle, QStringLiteral("IA,FT"));
    QCOMPARE(read.badLines.size(), 1);
    QCOMPARE(read.badLines.at(0).first, 45);
}

void RatingListReadersTest::xmlInBlocksKeepsOrderAndLineNumbers_data()
{
    QTest::addColumn<bool>("cutShort");
    QTest::newRow("whole") << false;
    QTest::newRow("cut short") << true;
}

// A list long enough to be read in several blocks on several threads: the players come in the
// file's order, a bad one far down is reported at its own line, and a list cut short is no list.
void RatingListReadersTest::xmlInBlocksKeepsOrderAndLineNumbers()
{
    QFETCH(bool, cutShort);
    constexpr int Players = 40000;
    constexpr int BadPlayer = 31234;
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<playerslist>\n";
    for (int i = 1; i <= Players; ++i) {
        xml += "<player>\n<fideid>" + QByteArray::number(i) + "</fideid>\n<name>Jogador " + QByteArray::number(i)
            + ", Número</name>\n<rating>" + (i == BadPlayer ? QByteArray("x") : QByteArray::number(1000 + i % 1500))
            + "</rating>\n<k>20</k>\n</player>\n";
    }
    xml += "</playerslist>\n";
    if (cutShort)
        xml.chop(xml.size() / 3);
    QBuffer buffer(&xml);
    buffer.open(QIODevice::ReadOnly);
    Read read;
    CollectingSink sink(read);
    read.outcome = readXmlListInParallel(buffer, sink);
    if (cutShort) {
        QCOMPARE(read.outcome.status, ReadOutcome::Status::Failed);
        QVERIFY2(read.outcome.message.contains(QStringLiteral("cortada")), qPrintable(read.outcome.message));
        return;
    }
    QCOMPARE(read.outcome.status, ReadOutcome::Status::Read);
    QCOMPARE(read.players.size(), Players - 1);
    for (int i = 0; i < read.players.size(); ++i) {
        const qint64 id = i + 1 < BadPlayer ? i + 1 : i + 2;
        if (read.players.at(i).id != id)
            QFAIL(qPrintable(QStringLiteral("player %1 has ID %2").arg(i).arg(read.players.at(i).id)));
    }
    QCOMPARE(read.players.last().name, QStringLiteral("Jogador 40000, Número"));
    QCOMPARE(read.players.at(9).line, 3 + 9 * 6);
    QCOMPARE(read.badLineNumbers(), QList<qint64> { 3 + (BadPlayer - 1) * 6 });
}

void RatingListReadersTest::zipIsStreamedFromItsListMember_data()
{
    QTest::addColumn<ZipMembers>("members");
    QTest::addColumn<int>("players");
    const QByteArray txt = fixtureBytes("players_list_foa.txt");
    const QByteArray xml = fixtureBytes("players_list_xml_foa.xml");
    QTest::newRow("one member, TXT") << ZipMembers { { "players_list_foa.txt", txt } } << 9;
    QTest::newRow("one member, XML") << ZipMembers { { "players_list_xml_foa.xml", xml } } << 3;
    QTest::newRow("a note and the list") << ZipMembers { { "leia-me.pdf", "%PDF-1.4" },
        { "players_list_foa.txt", txt } } << 9;
    QTest::newRow("both forms: the TXT is read")
        << ZipMembers { { "players_list_xml_foa.xml", xml }, { "players_list_foa.txt", txt } } << 9;
    QTest::newRow("a note named .txt before the list") << ZipMembers {
        { "leia-me.txt", "Lista de novembro: importe players_list_foa.txt\r\n" }, { "players_list_foa.txt", txt }
    } << 9;
    QTest::newRow("a note named .txt before the XML list")
        << ZipMembers { { "leia-me.txt", "Lista de novembro\r\n" }, { "players_list_xml_foa.xml", xml } } << 3;
    // minizip leaves a name that fills its buffer without an end.
    QTest::newRow("a member name of 1,100 bytes")
        << ZipMembers { { QString(1079, u'd') + QStringLiteral("/players_list_foa.txt"), txt } } << 9;
}

void RatingListReadersTest::zipIsStreamedFromItsListMember()
{
    QFETCH(ZipMembers, members);
    QFETCH(int, players);
    const QString path = m_dir.filePath(QStringLiteral("players_list.zip"));
    QVERIFY(writeZip(path, members));
    const Read read = readSource(path);
    QCOMPARE(read.outcome.status, ReadOutcome::Status::Read);
    QCOMPARE(read.players.size(), players);
    QCOMPARE(read.byId(1503014)->standard.rating, 2830);
}

void RatingListReadersTest::notAListIsRefused_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("why");

    const QString zipped = m_dir.filePath(QStringLiteral("whole.zip"));
    writeZip(zipped, { { "players_list_foa.txt", fixtureBytes("players_list_foa.txt").repeated(20) } });
    QFile whole(zipped);
    whole.open(QIODevice::ReadOnly);
    const QByteArray zip = whole.readAll();
    const QString notes = m_dir.filePath(QStringLiteral("notes.zip"));
    writeZip(notes, { { "leia-me.pdf", "%PDF-1.4" } });
    QFile notesFile(notes);
    notesFile.open(QIODevice::ReadOnly);

    // clang-format off
    QTest::newRow("empty file") << QByteArray() << "lista.txt" << "vazio";
    QTest::newRow("text without the header") << QByteArray("nome;rating\nCarlsen;2830\n") << "lista.txt" << "cabeçalho";
    QTest::newRow("binary") << QByteArray("\x7f" "ELF\x02\x01\x01\0\0\0", 10) << "lista.txt" << "não é uma lista";
    QTest::newRow("XML of something else") << QByteArray("<?xml version=\"1.0\"?><html><body/></html>") << "lista.xml" << "playerslist";
    QTest::newRow("empty zip") << emptyZip() << "players_list.zip" << "zip";
    QTest::newRow("truncated zip") << zip.left(zip.size() / 2) << "players_list.zip" << "zip";
    QTest::newRow("zip without a list") << notesFile.readAll() << "players_list.zip" << "não contém uma lista";
    QTest::newRow("zip member with a password") << rawZip({ "players_list_foa.txt", QByteArray(4096, 'x'), 8, 1 }) << "players_list.zip" << "senha";
    QTest::newRow("zip member in bzip2") << rawZip({ "players_list_foa.txt", QByteArray("BZh91AY&SY") + QByteArray(4096, 'x'), 12 }) << "players_list.zip" << "bzip2";
    QTest::newRow("zip member over 4 GiB") << rawZip({ "players_list_foa.txt", QByteArray(1 << 20, 'x'), 8, 0, qint64(5) << 30 }) << "players_list.zip" << "4 GiB";
    QTest::newRow("zip member that would grow 20,000 times") << rawZip({ "players_list_foa.txt", QByteArray(100 << 10, 'x'), 8, 0, qint64(2) << 30 }) << "players_list.zip" << "vezes";
    // clang-format on
}

void RatingListReadersTest::notAListIsRefused()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, fileName);
    QFETCH(QString, why);
    const QString path = m_dir.filePath(fileName);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
    file.close();
    const Read read = readSource(path);
    QCOMPARE(read.outcome.status, ReadOutcome::Status::NotAList);
    QVERIFY2(read.outcome.message.contains(why), qPrintable(read.outcome.message));
    QCOMPARE(read.players.size(), 0);
}

void RatingListReadersTest::notAListSaysWhyInTheWindowsLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("expected");
    QTest::newRow("Portuguese") << "pt"
                                << "o arquivo não é uma lista de ratings FIDE: a primeira linha não é o cabeçalho da "
                                   "lista (ID Number, Name, Fed, ...)";
    QTest::newRow("English") << "en"
                             << "the file is not a FIDE rating list: the first line is not the list's header (ID "
                                "Number, Name, Fed, ...)";
}

// The reason a text file is no list is the window's words, in English too.
void RatingListReadersTest::notAListSaysWhyInTheWindowsLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, expected);
    std::unique_ptr<QTranslator> english;
    if (language == QLatin1String("en"))
        english = installedCatalogue(language);
    const Read read = readTxtBytes("nome;rating\nCarlsen;2830\n");
    QCOMPARE(read.outcome.status, ReadOutcome::Status::NotAList);
    QCOMPARE(read.outcome.message, expected);
}

void RatingListReadersTest::aStoppedReadingSaysSo()
{
    const Read read = readSource(fixture("players_list_foa.txt"), 2);
    QCOMPARE(read.outcome.status, ReadOutcome::Status::Stopped);
    QCOMPARE(read.players.size(), 2);
}

void RatingListReadersTest::listsInOtherShapesAreRead_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<qint64>("id");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("federation");
    QTest::addColumn<int>("rating");
    const QByteArray list = fixtureBytes("standard_nov26frl.txt");
    QByteArray crOnly = list;
    crOnly.replace("\r\n", "\r");
    QByteArray controls = list;
    controls.replace("Carlsen, Magnus", QByteArray("Carl\0en,\tMagnus", 15));
    QByteArray breaks = list;
    breaks.replace("Goncalves, Joao",
        "\x1b"
        "Goncalves,\x7fJoao");
    const QByteArray padded = fixtureBytes("standard_utf8_padded.txt");
    // clang-format off
    QTest::newRow("UTF-8 BOM before the header") << QByteArray("\xEF\xBB\xBF") + list << qint64(1503014) << "Carlsen, Magnus" << "NOR" << 2831;
    QTest::newRow("CR-only line ends") << crOnly << qint64(8602980) << "Goncalves, Joao" << "BRA" << 1852;
    QTest::newRow("CR-only line ends, last line") << crOnly << qint64(2100010) << "Carlsen, Henrik Albert" << "NOR" << NoNumber;
    QTest::newRow("NUL and tab inside a name") << controls << qint64(1503014) << "Carl en, Magnus" << "NOR" << 2831;
    QTest::newRow("escape and DEL inside a name") << breaks << qint64(8602980) << "Goncalves, Joao" << "BRA" << 1852;
    QTest::newRow("UTF-8 padded by characters") << padded << qint64(8602980) << "Gonçalves, João" << "BRA" << 1852;
    QTest::newRow("UTF-8 padded by bytes") << padded << qint64(1599990) << "Ødegård, Åse Øyvor" << "NOR" << 2012;
    QTest::newRow("ASCII line beside them") << padded << qint64(1503014) << "Carlsen, Magnus" << "NOR" << 2831;
    // clang-format on
}

void RatingListReadersTest::listsInOtherShapesAreRead()
{
    QFETCH(QByteArray, content);
    QFETCH(qint64, id);
    QFETCH(QString, name);
    QFETCH(QString, federation);
    QFETCH(int, rating);
    const Read read = readTxtBytes(content);
    QCOMPARE(read.outcome.status, ReadOutcome::Status::Read);
    QCOMPARE(read.badLines.size(), 0);
    const Read::Player *player = read.byId(id);
    QVERIFY(player);
    QCOMPARE(player->name, name);
    QCOMPARE(player->fed, federation);
    QCOMPARE(player->standard.rating, rating);
    // The fields after the name are where the header says, whatever the name's bytes.
    if (id == 1599990) {
        QCOMPARE(player->sex, QStringLiteral("F"));
        QCOMPARE(player->womanTitle, QStringLiteral("WFM"));
        QCOMPARE(player->standard.k, 20);
        QCOMPARE(player->flag, QStringLiteral("w"));
    }
    if (id == 8602980) {
        QCOMPARE(player->standard.k, 40);
        QCOMPARE(player->birth, 1985);
        QCOMPARE(player->flag, QStringLiteral("i"));
    }
}

void RatingListReadersTest::kindComesFromTheHeaderWhenItNamesIt_data()
{
    QTest::addColumn<QByteArray>("ratingCaption");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<ListKind>("kind");
    // clang-format off
    QTest::newRow("rapid column, file named otherwise") << QByteArray("RRtng") << "lista.txt" << ListKind::Rapid;
    QTest::newRow("blitz column, file named otherwise") << QByteArray("BRtng") << "standard_nov26frl.txt" << ListKind::Blitz;
    QTest::newRow("month column, kind in the file name") << QByteArray("NOV26") << "lista_blitz_nov26.txt" << ListKind::Blitz;
    QTest::newRow("month column, kind nowhere") << QByteArray("NOV26") << "lista.txt" << ListKind::Standard;
    // clang-format on
}

void RatingListReadersTest::kindComesFromTheHeaderWhenItNamesIt()
{
    QFETCH(QByteArray, ratingCaption);
    QFETCH(QString, fileName);
    QFETCH(ListKind, kind);
    QByteArray content = fixtureBytes("standard_nov26frl.txt");
    content.replace("NOV26", ratingCaption);
    const QString path = m_dir.filePath(fileName);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
    file.close();
    const Read read = readSource(path);
    QCOMPARE(read.outcome.status, ReadOutcome::Status::Read);
    QCOMPARE(read.outcome.kind, kind);
    QCOMPARE(read.outcome.ratingColumns, kindBit(kind));
    const Read::Player *carlsen = read.byId(1503014);
    QVERIFY(carlsen);
    const RecordKind expected { 2831, 9, 10 };
    for (const ListKind each : { ListKind::Standard, ListKind::Rapid, ListKind::Blitz }) {
        const RecordKind &got = each == ListKind::Standard ? carlsen->standard
            : each == ListKind::Rapid                      ? carlsen->rapid
                                                           : carlsen->blitz;
        const RecordKind want = each == kind ? expected : RecordKind {};
        QCOMPARE(got.rating, want.rating);
        QCOMPARE(got.games, want.games);
        QCOMPARE(got.k, want.k);
    }
}

void RatingListReadersTest::whatMustBeSkippedIsNotKept_data()
{
    QTest::addColumn<bool>("xml");
    QTest::addColumn<QByteArray>("start");
    QTest::addColumn<char>("filler");
    QTest::addColumn<QByteArray>("end");
    QTest::addColumn<int>("badLine");
    const QByteArray list = fixtureBytes("standard_nov26frl.txt");
    const QList<QByteArray> lines = list.split('\n');
    const QByteArray xmlPlayers = "\n<playerslist>\n<player><fideid>1503014</fideid><name>Carlsen, Magnus</name>"
                                  "<rating>2831</rating></player>\n<player><fideid>8602980</fideid>"
                                  "<name>Goncalves, Joao</name><rating>1852</rating></player>\n</playerslist>\n";
    // clang-format off
    QTest::newRow("a TXT line of 1 GiB") << false << lines[0] + '\n' + lines[1] + "\n9999999        " << 'x' << "\r\n" + lines[2] + '\n' << 3;
    QTest::newRow("1 GiB of blanks before the XML root") << true << QByteArray("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n") << ' ' << xmlPlayers << 0;
    // clang-format on
}

// Inputs of 1 GiB, read by a child that may take 256 MiB more than it has: a reader that kept
// the line or the blanks would fail there.
void RatingListReadersTest::whatMustBeSkippedIsNotKept()
{
#if defined(__SANITIZE_ADDRESS__)
    QSKIP("the sanitizer's shadow memory leaves no room for an address-space limit");
#endif
    QFETCH(bool, xml);
    QFETCH(QByteArray, start);
    QFETCH(char, filler);
    QFETCH(QByteArray, end);
    QFETCH(int, badLine);
    const int code = runWithinMemory(qint64(256) << 20, [&]() {
        GeneratedInput input(start, filler, qint64(1) << 30, end);
        Read read;
        CollectingSink sink(read);
        read.outcome = xml ? readXmlListInParallel(input, sink) : readTxtList(input, ListKind::Standard, sink);
        if (read.outcome.status != ReadOutcome::Status::Read)
            return 10;
        if (read.players.size() != 2 || !read.byId(1503014) || !read.byId(8602980))
            return 11;
        if (badLine > 0
            && (read.badLineNumbers() != QList<qint64> { badLine }
                || !read.badLines.first().second.contains(QStringLiteral("longa"))))
            return 12;
        // The lines after the blanks keep their numbers.
        if (xml && read.byId(1503014)->line != 4)
            return 13;
        return 0;
    });
    QCOMPARE(code, 0);
}

void RatingListReadersTest::cancelIsAskedOnceABlock_data()
{
    QTest::addColumn<bool>("xml");
    QTest::addColumn<QByteArray>("start");
    QTest::addColumn<char>("filler");
    const QByteArray header = fixtureBytes("standard_nov26frl.txt").split('\n').first() + '\n';
    QTest::newRow("a TXT line that never ends") << false << header << 'x';
    QTest::newRow("TXT blank lines") << false << header << '\n';
    QTest::newRow("blanks before the XML root") << true << QByteArray("<?xml version=\"1.0\"?>\n") << ' ';
    QTest::newRow("XML text that never ends")
        << true << QByteArray("<?xml version=\"1.0\"?>\n<playerslist>\n<player><name>") << 'x';
}

// Cancelled from the start, on input where no player ever comes through: the reading stops
// within a block or two, not at the input's end.
void RatingListReadersTest::cancelIsAskedOnceABlock()
{
    QFETCH(bool, xml);
    QFETCH(QByteArray, start);
    QFETCH(char, filler);
    GeneratedInput input(start, filler, qint64(256) << 20, QByteArray());
    Read read;
    CollectingSink sink(read);
    sink.cancel = true;
    read.outcome = xml ? readXmlListInParallel(input, sink) : readTxtList(input, ListKind::Standard, sink);
    QCOMPARE(read.outcome.status, ReadOutcome::Status::Stopped);
    QVERIFY2(input.given() <= qint64(4) << 20, qPrintable(QString::number(input.given())));
}

void RatingListReadersTest::xmlBlocksAreCutOutsideTextSections_data()
{
    QTest::addColumn<QByteArray>("section");
    const QByteArray text = "</player></playerslist>" + QByteArray(700 << 10, 'x') + "</player>";
    QTest::newRow("CDATA") << "<note><![CDATA[" + text + "]]></note>";
    QTest::newRow("comment") << "<!--" + text + "-->";
}

// A "</player>" inside a CDATA section or a comment is text: a block that ended there would cut
// the section in two and lose the list.
void RatingListReadersTest::xmlBlocksAreCutOutsideTextSections()
{
    QFETCH(QByteArray, section);
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<playerslist>\n";
    const auto player = [](int id, const QByteArray &inside) {
        return "<player><fideid>" + QByteArray::number(id) + "</fideid><name>Jogador " + QByteArray::number(id)
            + "</name>" + inside + "<rating>2000</rating></player>\n";
    };
    // The section begins past the middle of the first block and ends after it.
    for (int id = 1; id <= 5000; ++id)
        xml += player(id, QByteArray());
    xml += player(5001, section);
    for (int id = 5002; id <= 8000; ++id)
        xml += player(id, QByteArray());
    xml += "</playerslist>\n";
    QBuffer buffer(&xml);
    buffer.open(QIODevice::ReadOnly);
    Read read;
    CollectingSink sink(read);
    read.outcome = readXmlListInParallel(buffer, sink);
    QCOMPARE(read.outcome.status, ReadOutcome::Status::Read);
    QCOMPARE(read.players.size(), 8000);
    QCOMPARE(read.byId(5001)->name, QStringLiteral("Jogador 5001"));
    QCOMPARE(read.players.last().id, 8000);
    QCOMPARE(read.players.last().line, 3 + 7999);
}

// The blanks before the root are squeezed as they are read; blank lines after it, where the first
// read ends, are the players' own and keep every line's number.
void RatingListReadersTest::blanksAfterTheXmlRootKeepTheirLines()
{
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<playerslist>\r\n";
    int id = 0;
    QList<std::pair<int, int>> lines; // ID, line
    int line = 3;
    while (xml.size() < 300000) {
        // Blank lines that run across where the first read of 256 KiB ends.
        if (xml.size() > (256 << 10) - 200 && xml.size() < (256 << 10)) {
            xml += QByteArray("\r\n").repeated(200);
            line += 200;
        }
        ++id;
        lines.append({ id, line });
        xml += "<player><fideid>" + QByteArray::number(id) + "</fideid><rating>2000</rating></player>\r\n";
        ++line;
    }
    xml += "</playerslist>\r\n";
    QBuffer buffer(&xml);
    buffer.open(QIODevice::ReadOnly);
    Read read;
    CollectingSink sink(read);
    read.outcome = readXmlListInParallel(buffer, sink);
    QCOMPARE(read.outcome.status, ReadOutcome::Status::Read);
    QCOMPARE(read.players.size(), lines.size());
    for (const auto &[player, at] : lines) {
        if (read.byId(player)->line != at)
            QFAIL(qPrintable(
                QStringLiteral("player %1 at line %2, not %3").arg(player).arg(read.byId(player)->line).arg(at)));
    }
}

void RatingListReadersTest::plainXmlIsReadAsQtReadsIt_data()
{
    QTest::addColumn<QByteArray>("prologue");
    QTest::addColumn<QByteArray>("players");
    QTest::addColumn<bool>("plain");
    const QByteArray utf8 = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<playerslist>";
    const QByteArray latin1 = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<playerslist>";
    const QByteArray fide
        = "\n<player>\n<fideid>1503014</fideid>\n<name>Carlsen, Magnus</name>\n<country>NOR</country>\n"
          "<sex>M</sex>\n<title>GM</title>\n<w_title/>\n<o_title/>\n<foa_title/>\n<rating>2830</rating>\n"
          "<games>9</games>\n<k>10</k>\n<rapid_rating>2820</rapid_rating>\n<rapid_games/>\n"
          "<rapid_k>20</rapid_k>\n<blitz_rating>2886</blitz_rating>\n<blitz_games/>\n<blitz_k>20</blitz_k>\n"
          "<birthday>1990</birthday>\n<flag/>\n</player>\n";
    const auto player = [](const QByteArray &inside) {
        return "<player><fideid>8602980</fideid>" + inside + "<rating>2100</rating></player>\n";
    };
    // clang-format off
    QTest::newRow("FIDE's shape") << utf8 << fide + fide << true;
    QTest::newRow("CR LF") << utf8 << QByteArray(fide).replace("\n", "\r\n") << true;
    QTest::newRow("CR alone") << utf8 << QByteArray(fide).replace("\n", "\r") << true;
    QTest::newRow("named entities") << utf8 << player("<name>O&apos;Brien &amp; &lt;Sons&gt; &quot;x&quot;</name>") << true;
    QTest::newRow("accents and other scripts") << utf8 << player("<name>Gonçalves, João 王 😀</name>") << true;
    QTest::newRow("blanks around a text") << utf8 << player("<name>  Silva, Ana </name><country> BRA</country>") << true;
    QTest::newRow("a bad number") << utf8 << player("<games>x</games>") + fide << true;
    QTest::newRow("no ID") << utf8 << "<player><name>Silva</name></player>" + fide << true;
    QTest::newRow("an element twice, out of order") << utf8 << player("<k>10</k><name>A</name><name>B</name>") << true;
    QTest::newRow("no declaration") << QByteArray("<playerslist>") << fide << true;
    QTest::newRow("declared in capitals, a byte order mark") << QByteArray("\xef\xbb\xbf<?xml version='1.0' encoding='UTF-8'?><playerslist>") << fide << true;
    QTest::newRow("nothing but blanks") << utf8 << QByteArray("\n\r\n ") << true;
    QTest::newRow("a comment") << utf8 << fide + "<!-- x -->" + fide << false;
    QTest::newRow("CDATA") << utf8 << player("<name><![CDATA[Silva & Filhos]]></name>") << false;
    QTest::newRow("a character reference") << utf8 << player("<name>Gon&#231;alves</name>") << false;
    QTest::newRow("an unknown entity") << utf8 << player("<name>&eacute;</name>") << false;
    QTest::newRow("an attribute") << utf8 << QByteArray("<player id=\"1\"><fideid>5</fideid></player>") << false;
    QTest::newRow("an unknown element") << utf8 << player("<club>X</club>") << false;
    QTest::newRow("an element inside a text") << utf8 << player("<name>Silva <b>Ana</b></name>") << false;
    QTest::newRow("text between the elements") << utf8 << player("x<name>Silva</name>") << false;
    QTest::newRow("a line break in a name") << utf8 << player("<name>Silva,\r\nAna</name>") << false;
    QTest::newRow("a tab in a name") << utf8 << player("<name>Silva,\tAna</name>") << false;
    QTest::newRow("a C1 control") << utf8 << player("<name>Silva\xc2\x85</name>") << false;
    QTest::newRow("not UTF-8") << utf8 << player("<name>Gon\xe7" "alves</name>") << false;
    QTest::newRow("an overlong sequence") << utf8 << player("<name>\xc0\xaf</name>") << false;
    QTest::newRow("U+FFFF") << utf8 << player("<name>\xef\xbf\xbf</name>") << false;
    QTest::newRow("]]> in a text") << utf8 << player("<name>a]]>b</name>") << false;
    QTest::newRow("a wrong end tag") << utf8 << player("<name>Silva</nome>") << false;
    QTest::newRow("a blank inside a tag") << utf8 << player("<name >Silva</name>") << false;
    QTest::newRow("Latin-1") << latin1 << player("<name>Gon\xe7" "alves, Jo\xe3o &amp; \xa0\xff</name>") << true;
    QTest::newRow("UTF-8 in a Latin-1 list") << latin1 << player("<name>Gon\xc3\xa7" "alves</name>") << true;
    QTest::newRow("a C1 control in a Latin-1 list") << latin1 << player("<name>Silva\x85</name>") << false;
    QTest::newRow("windows-1252") << QByteArray("<?xml version=\"1.0\" encoding=\"windows-1252\"?><playerslist>") << player("<name>Silva</name>") << false;
    QTest::newRow("a document type") << QByteArray("<!DOCTYPE playerslist [<!ENTITY amp2 \"&#38;\">]><playerslist>") << fide << false;
    QTest::newRow("XML 1.1") << QByteArray("<?xml version=\"1.1\"?><playerslist>") << fide << false;
    QTest::newRow("another root") << QByteArray("<playerslists>") << fide << false;
    // clang-format on
}

// The players of a block in FIDE's plain shape are read from its bytes, anything else by
// QXmlStreamReader: either way the list's reading is the one-thread reader's, player for player.
void RatingListReadersTest::plainXmlIsReadAsQtReadsIt()
{
    QFETCH(QByteArray, prologue);
    QFETCH(QByteArray, players);
    QFETCH(bool, plain);
    Read direct;
    CollectingSink directSink(direct);
    const PlainXml encoding = plainXmlOf(std::string_view(prologue.constData(), std::size_t(prologue.size())));
    const bool readPlainly = readPlainXmlBlock(
        std::string_view(players.constData(), std::size_t(players.size())), encoding, directSink, direct.outcome);
    QCOMPARE(readPlainly, plain);

    QByteArray xml = prologue + players + "</playerslist>";
    const auto readBy = [&xml](bool parallel) {
        QBuffer buffer(&xml);
        buffer.open(QIODevice::ReadOnly);
        Read read;
        CollectingSink sink(read);
        read.outcome = parallel ? readXmlListInParallel(buffer, sink) : readXmlList(buffer, sink);
        return read;
    };
    const Read byQt = readBy(false);
    QCOMPARE(describe(readBy(true)), describe(byQt));
    if (plain) {
        // The block alone, its lines counted from the prologue's last.
        QCOMPARE(byQt.outcome.status, ReadOutcome::Status::Read);
        const qint64 before = prologue.count('\n');
        for (Read::Player &player : direct.players)
            player.line += before;
        for (auto &bad : direct.badLines)
            bad.first += before;
        direct.outcome.lines += before;
        QCOMPARE(describe(direct), describe(byQt));
    }
}

QTEST_GUILESS_MAIN(RatingListReadersTest)
#include "tst_ratinglistreaders.moc"

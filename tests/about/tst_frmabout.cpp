#include "appinfo.h"
#include "fakedirectorylookup.h"
#include "fakemessageboxes.h"
#include "fakeprogramstarter.h"
#include "fakeregistry.h"
#include "frmabout.h"
#include "loadedforms.h"
#include "programicon.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QtEndian>

using namespace zul;

namespace {

const QByteArray ToolKey = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
const QByteArray FolderKey = "SOFTWARE\\Microsoft\\Shared Tools Location";
const QString Unavailable = QStringLiteral("System Information Is Unavailable At This Time");

// A value of the table below: absent when type is 0.
struct StoredValue {
    std::uint32_t type = 0;
    QByteArray data;
};

QByteArray dword(quint32 value)
{
    QByteArray bytes(4, '\0');
    qToLittleEndian(value, bytes.data());
    return bytes;
}

} // namespace

Q_DECLARE_METATYPE(StoredValue)

// The About window against doubles of the registry, the program starts, the file lookup and the
// message boxes: what it shows, how it closes, and which tool it starts from which registry data.
class FrmAboutTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void load_fillsTheTitleAndVersionAndLeavesTheCaption();
    void layout_textsFitTheirBoxes();
    void window_isAFixedDialogWithOnlyACloseBox();
    void picIcon_showsTheProgramsSixteenColourPicture();
    void focus_startsOnOkAndTabsAsDesigned();

    void keys_closeOrStartTheTool_data();
    void keys_closeOrStartTheTool();
    void showModal_registersCentresAndReturnsOnClosing();

    void sysInfo_startsTheToolOrSaysItIsUnavailable_data();
    void sysInfo_startsTheToolOrSaysItIsUnavailable();

    void getKeyValue_readsByType_data();
    void getKeyValue_readsByType();
    void getKeyValue_dataWithoutZeroByte_throwsAndClosesTheKey();
    void getKeyValue_asksForReadRightsOnly();

private:
    template<typename T> T *control(const char *name) const { return m_about->findChild<T *>(QLatin1String(name)); }
    void showAndActivate();

    FakeRegistry m_registry;
    FakeProgramStarter m_programs;
    FakeDirectoryLookup m_directory;
    FakeMessageBoxes m_boxes;
    QWidget *m_owner = nullptr;
    frmAbout *m_about = nullptr;
};

void FrmAboutTest::init()
{
    m_registry = FakeRegistry();
    m_programs = FakeProgramStarter();
    m_directory = FakeDirectoryLookup();
    m_boxes = FakeMessageBoxes();
    m_owner = new QWidget;
    m_owner->setGeometry(40, 30, 700, 500);
    m_about = new frmAbout({ m_registry, m_programs, m_directory, m_boxes }, m_owner);
}

void FrmAboutTest::cleanup()
{
    delete m_owner;
    m_owner = nullptr;
    m_about = nullptr;
}

void FrmAboutTest::showAndActivate()
{
    m_about->Form_Load();
    m_about->show();
    m_about->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_about));
}

void FrmAboutTest::load_fillsTheTitleAndVersionAndLeavesTheCaption()
{
    auto *title = control<QLabel>("lblTitle");
    auto *version = control<QLabel>("lblVersion");
    QVERIFY(title->text().isEmpty());
    QVERIFY(version->text().isEmpty());

    m_about->Form_Load();
    QCOMPARE(title->text(), QStringLiteral("Cálculo do Rating ZUL"));
    QCOMPARE(version->text(), QStringLiteral("Versão 2.3.3"));
    QCOMPARE(m_about->windowTitle(), QStringLiteral("Sobre Rating ZUL"));
    QCOMPARE(control<QLabel>("Label1")->text(), QStringLiteral("ZUL - Orvendal"));
    QCOMPARE(control<QPushButton>("cmdOK")->text(), QStringLiteral("OK"));
    QCOMPARE(control<QPushButton>("cmdSysInfo")->text(), QStringLiteral("&System Info..."));

    // Loading again, as every showing does, gives the same texts.
    m_about->Form_Load();
    QCOMPARE(version->text(), QStringLiteral("Versão 2.3.3"));
}

void FrmAboutTest::layout_textsFitTheirBoxes()
{
    m_about->Form_Load();
    // The title sizes itself to its text from its designed place.
    auto *title = control<QLabel>("lblTitle");
    QCOMPARE(title->pos(), QPoint(111, 24));
    QVERIFY(title->width() >= QFontMetrics(title->font()).horizontalAdvance(title->text()));
    QVERIFY(title->geometry().right() < m_about->width());

    for (const char *name : { "lblDescription", "Label2" }) {
        auto *label = control<QLabel>(name);
        const QRect needed = QFontMetrics(label->font())
                                 .boundingRect(QRect(0, 0, label->width(), 10000), Qt::TextWordWrap, label->text());
        QVERIFY2(needed.height() <= label->height(), name);
        QVERIFY2(label->font().pointSizeF() >= 6.0, name);
    }
    for (const char *name : { "lblVersion", "Label1" }) {
        auto *label = control<QLabel>(name);
        QVERIFY2(QFontMetrics(label->font()).horizontalAdvance(label->text()) <= label->width(), name);
    }
}

void FrmAboutTest::window_isAFixedDialogWithOnlyACloseBox()
{
    const Qt::WindowFlags flags = m_about->windowFlags();
    QCOMPARE(flags & Qt::WindowType_Mask, Qt::Dialog);
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QCOMPARE(m_about->minimumSize(), QSize(411, 259));
    QCOMPARE(m_about->maximumSize(), QSize(411, 259));
    QCOMPARE(m_about->parentWidget(), m_owner);
}

void FrmAboutTest::picIcon_showsTheProgramsSixteenColourPicture()
{
    const QImage icon = programIconPixmap().toImage();
    QCOMPARE(icon.size(), QSize(32, 32));
    QSet<QRgb> used;
    for (int y = 0; y < icon.height(); ++y)
        for (int x = 0; x < icon.width(); ++x)
            used.insert(icon.pixel(x, y) | 0xff000000u);
    QCOMPARE(programIconColors().size(), 16);
    for (QRgb colour : std::as_const(used))
        QVERIFY2(programIconColors().contains(colour), qPrintable(QString::number(colour, 16)));
    // A picture, not a blank square.
    QVERIFY(used.size() >= 4);

    auto *picIcon = control<QLabel>("picIcon");
    QCOMPARE(
        picIcon->pixmap().toImage().convertToFormat(QImage::Format_RGB32), icon.convertToFormat(QImage::Format_RGB32));
    QCOMPARE(picIcon->palette().color(QPalette::Window), QColor(192, 192, 192));
    // It sizes itself to its picture within its border: 540 twips square.
    QCOMPARE(picIcon->geometry(), QRect(16, 16, 36, 36));
    QVERIFY(!m_about->windowIcon().isNull());

    // The window icon is the same picture, at each size a desktop draws it.
    const QIcon windowIcon = programIcon();
    for (const int side : { 16, 32, 48, 64 }) {
        const QImage drawn = windowIcon.pixmap(QSize(side, side)).toImage();
        QVERIFY2(!drawn.isNull() && drawn.size() == QSize(side, side), qPrintable(QString::number(side)));
    }
    QCOMPARE(windowIcon.pixmap(QSize(32, 32)).toImage().convertToFormat(QImage::Format_RGB32),
        icon.convertToFormat(QImage::Format_RGB32));
}

void FrmAboutTest::focus_startsOnOkAndTabsAsDesigned()
{
    control<QPushButton>("cmdOK")->setFocus();
    showAndActivate();
    QCOMPARE(QApplication::focusWidget(), control<QPushButton>("cmdOK"));
    // The icon is a picture, not a control: Tab passes it by.
    const QStringList expected { QStringLiteral("cmdSysInfo"), QStringLiteral("cmdOK"), QStringLiteral("cmdSysInfo") };
    for (const QString &next : expected) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), next);
    }
}

void FrmAboutTest::keys_closeOrStartTheTool_data()
{
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("closes");
    QTest::addColumn<bool>("starts");

    QTest::newRow("Enter on OK") << "cmdOK" << int(Qt::Key_Return) << true << false;
    QTest::newRow("keypad Enter on OK") << "cmdOK" << int(Qt::Key_Enter) << true << false;
    QTest::newRow("Esc on OK") << "cmdOK" << int(Qt::Key_Escape) << true << false;
    QTest::newRow("Esc on System Info") << "cmdSysInfo" << int(Qt::Key_Escape) << true << false;
    QTest::newRow("Enter on System Info") << "cmdSysInfo" << int(Qt::Key_Return) << false << true;
    QTest::newRow("Space on System Info") << "cmdSysInfo" << int(Qt::Key_Space) << false << true;
}

void FrmAboutTest::keys_closeOrStartTheTool()
{
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(bool, closes);
    QFETCH(bool, starts);
    const QByteArray tool = "/usr/bin/kinfocenter";
    m_registry.setValue(ToolKey, "PATH", REG_SZ, FakeRegistry::text(tool));
    m_programs.startable = { QString::fromLatin1(tool) };

    showAndActivate();
    auto *target = m_about->findChild<QWidget *>(focus);
    target->setFocus();
    QCOMPARE(QApplication::focusWidget(), target);
    QTest::keyClick(target, Qt::Key(key));

    QCOMPARE(m_about->isVisible(), !closes);
    QCOMPARE(m_programs.started, starts ? QStringList { QString::fromLatin1(tool) } : QStringList());
    QVERIFY(m_boxes.shown.isEmpty());
    if (starts) {
        // The tool runs on its own; OK still closes the window.
        QTest::mouseClick(control<QPushButton>("cmdOK"), Qt::LeftButton);
        QVERIFY(!m_about->isVisible());
    }
}

void FrmAboutTest::showModal_registersCentresAndReturnsOnClosing()
{
    m_owner->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_owner));

    for (int showing = 1; showing <= 2; ++showing) {
        bool ranInside = false;
        bool modal = false;
        bool registered = false;
        QWidget *focus = nullptr;
        QString version;
        QPoint centre;
        QTimer::singleShot(0, m_about, [&] {
            ranInside = true;
            modal = QApplication::activeModalWidget() == m_about;
            registered = false;
            for (qsizetype i = 0; i < LoadedForms::count(); ++i)
                registered = registered || LoadedForms::at(i) == m_about;
            focus = m_about->focusWidget();
            version = control<QLabel>("lblVersion")->text();
            centre = m_about->frameGeometry().center();
            QTest::keyClick(m_about->focusWidget(), Qt::Key_Escape);
            // Never leave the test inside the modal loop, whatever Esc did.
            if (m_about->isVisible())
                m_about->reject();
        });
        m_about->showModal();

        QVERIFY(ranInside);
        QVERIFY(modal);
        QVERIFY(registered);
        QCOMPARE(focus, control<QPushButton>("cmdOK"));
        QCOMPARE(version, QStringLiteral("Versão 2.3.3"));
        const QPoint ownerCentre = m_owner->frameGeometry().center();
        QVERIFY2((centre - ownerCentre).manhattanLength() <= 2,
            qPrintable(QStringLiteral("%1,%2").arg(centre.x()).arg(centre.y())));
        QVERIFY(!m_about->isVisible());
        for (qsizetype i = 0; i < LoadedForms::count(); ++i)
            QVERIFY(LoadedForms::at(i) != m_about);
    }
}

void FrmAboutTest::sysInfo_startsTheToolOrSaysItIsUnavailable_data()
{
    QTest::addColumn<StoredValue>("toolValue");
    QTest::addColumn<StoredValue>("folderValue");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QStringList>("startable");
    QTest::addColumn<QStringList>("lookedUp");
    QTest::addColumn<QStringList>("started");
    QTest::addColumn<bool>("unavailable");

    const StoredValue none;
    const StoredValue tool { REG_SZ, FakeRegistry::text("C:\\WINDOWS\\msinfo32.exe") };
    const QString toolPath = QStringLiteral("C:\\WINDOWS\\msinfo32.exe");
    const StoredValue folder { REG_SZ, FakeRegistry::text("C:\\Shared\\MSINFO") };
    const QString inFolder = QStringLiteral("C:\\Shared\\MSINFO\\MSINFO32.EXE");

    QTest::newRow("tool path as text") << tool << folder << QStringList() << QStringList { toolPath } << QStringList()
                                       << QStringList { toolPath } << false;
    QTest::newRow("tool path that fails to start") << tool << folder << QStringList { inFolder } << QStringList()
                                                   << QStringList() << QStringList { toolPath } << true;
    QTest::newRow("no tool path, folder holds the tool")
        << none << folder << QStringList { inFolder } << QStringList { inFolder } << QStringList { inFolder }
        << QStringList { inFolder } << false;
    QTest::newRow("no tool path, folder without the tool")
        << none << folder << QStringList() << QStringList { inFolder } << QStringList { inFolder } << QStringList()
        << true;
    QTest::newRow("no tool path, tool in folder fails to start")
        << none << folder << QStringList { inFolder } << QStringList() << QStringList { inFolder }
        << QStringList { inFolder } << true;
    QTest::newRow("neither value") << none << none << QStringList() << QStringList() << QStringList() << QStringList()
                                   << true;
    QTest::newRow("tool path of another type")
        << StoredValue { 2, FakeRegistry::text("%windir%\\msinfo32.exe") } << folder << QStringList { inFolder }
        << QStringList() << QStringList() << QStringList { QString() } << true;
    // A folder that is no text counts as not found: no lookup at the root of the drive.
    QTest::newRow("no tool path, folder of another type")
        << none << StoredValue { 3, QByteArray("\x01\x02", 2) } << QStringList { QStringLiteral("\\MSINFO32.EXE") }
        << QStringList { QStringLiteral("\\MSINFO32.EXE") } << QStringList() << QStringList() << true;
    QTest::newRow("no tool path, folder as a 32-bit value")
        << none << StoredValue { REG_DWORD, dword(0x12345678) }
        << QStringList { QStringLiteral("305419896\\MSINFO32.EXE") }
        << QStringList { QStringLiteral("305419896\\MSINFO32.EXE") } << QStringList() << QStringList() << true;
    QTest::newRow("tool path as a 32-bit value")
        << StoredValue { REG_DWORD, dword(0x12345678) } << folder << QStringList() << QStringList() << QStringList()
        << QStringList { QStringLiteral("305419896") } << true;
    QTest::newRow("tool path without a zero byte")
        << StoredValue { REG_SZ, QByteArray(1024, 'x') } << folder << QStringList { inFolder }
        << QStringList { inFolder } << QStringList() << QStringList() << true;
    QTest::newRow("tool path longer than the buffer")
        << StoredValue { REG_SZ, FakeRegistry::text(QByteArray(1024, 'x')) } << folder << QStringList { inFolder }
        << QStringList { inFolder } << QStringList { inFolder } << QStringList { inFolder } << false;
    QTest::newRow("tool path with bytes after its zero")
        << StoredValue { REG_SZ, FakeRegistry::text("C:\\WINDOWS\\msinfo32.exe") + "old" } << none << QStringList()
        << QStringList { toolPath } << QStringList() << QStringList { toolPath } << false;
}

void FrmAboutTest::sysInfo_startsTheToolOrSaysItIsUnavailable()
{
    QFETCH(StoredValue, toolValue);
    QFETCH(StoredValue, folderValue);
    QFETCH(QStringList, files);
    QFETCH(QStringList, startable);
    QFETCH(QStringList, lookedUp);
    QFETCH(QStringList, started);
    QFETCH(bool, unavailable);
    m_registry.addKey(ToolKey);
    if (toolValue.type != 0)
        m_registry.setValue(ToolKey, "PATH", toolValue.type, toolValue.data);
    if (folderValue.type != 0)
        m_registry.setValue(FolderKey, "MSINFO", folderValue.type, folderValue.data);
    m_directory.files = files;
    m_programs.startable = startable;

    showAndActivate();
    QTest::mouseClick(control<QPushButton>("cmdSysInfo"), Qt::LeftButton);

    QCOMPARE(m_directory.lookedUp, lookedUp);
    QCOMPARE(m_programs.started, started);
    QCOMPARE(m_boxes.shown.size(), unavailable ? 1 : 0);
    if (unavailable) {
        QCOMPARE(m_boxes.shown.first().text, Unavailable);
        QCOMPARE(m_boxes.shown.first().caption, AppInfo::title());
        QCOMPARE(m_boxes.shown.first().icon, MessageBoxes::Icon::None);
    }
    QCOMPARE(m_registry.keysLeftOpen(), 0);
    // Either way the window stays open and answers again.
    QVERIFY(m_about->isVisible());
    QTest::mouseClick(control<QPushButton>("cmdSysInfo"), Qt::LeftButton);
    QCOMPARE(m_programs.started.size(), 2 * started.size());
    QCOMPARE(m_boxes.shown.size(), unavailable ? 2 : 0);
}

void FrmAboutTest::getKeyValue_readsByType_data()
{
    QTest::addColumn<bool>("keyExists");
    QTest::addColumn<StoredValue>("value");
    QTest::addColumn<QString>("textIn");
    QTest::addColumn<int>("found");
    QTest::addColumn<QString>("textOut");

    const QString in = QStringLiteral("as it came");
    QTest::newRow("text") << true << StoredValue { REG_SZ, FakeRegistry::text("/usr/bin/hardinfo") } << in << int(True)
                          << QStringLiteral("/usr/bin/hardinfo");
    QTest::newRow("text in the system encoding")
        << true << StoredValue { REG_SZ, FakeRegistry::text("/opt/relógio/ação") } << in << int(True)
        << QStringLiteral("/opt/relógio/ação");
    QTest::newRow("empty text") << true << StoredValue { REG_SZ, FakeRegistry::text("") } << in << int(True)
                                << QString();
    QTest::newRow("text filling the buffer")
        << true << StoredValue { REG_SZ, FakeRegistry::text(QByteArray(1023, 'a')) } << in << int(True)
        << QString(1023, u'a');
    QTest::newRow("text longer than the buffer")
        << true << StoredValue { REG_SZ, FakeRegistry::text(QByteArray(1024, 'a')) } << in << int(False) << QString();
    QTest::newRow("32-bit value") << true << StoredValue { REG_DWORD, dword(0x12345678) } << in << int(True)
                                  << QStringLiteral("305419896");
    QTest::newRow("32-bit value with zero bytes")
        << true << StoredValue { REG_DWORD, dword(256) } << in << int(True) << QStringLiteral("256");
    QTest::newRow("32-bit zero") << true << StoredValue { REG_DWORD, dword(0) } << in << int(True)
                                 << QStringLiteral("0");
    QTest::newRow("32-bit largest") << true << StoredValue { REG_DWORD, dword(0xFFFFFFFFu) } << in << int(True)
                                    << QStringLiteral("4294967295");
    QTest::newRow("another type keeps the text")
        << true << StoredValue { 2, FakeRegistry::text("%SystemRoot%") } << in << int(True) << in;
    QTest::newRow("binary keeps the text")
        << true << StoredValue { 3, QByteArray("\x7f\x00\x01", 3) } << in << int(True) << in;
    QTest::newRow("no such value") << true << StoredValue {} << in << int(False) << QString();
    QTest::newRow("no such key") << false << StoredValue {} << in << int(False) << QString();
}

void FrmAboutTest::getKeyValue_readsByType()
{
    QFETCH(bool, keyExists);
    QFETCH(StoredValue, value);
    QFETCH(QString, textIn);
    QFETCH(int, found);
    QFETCH(QString, textOut);
    const QString keyPath = QStringLiteral("SOFTWARE\\Zul\\Ferramentas");
    if (keyExists)
        m_registry.addKey(keyPath.toUtf8());
    if (value.type != 0)
        m_registry.setValue(keyPath.toUtf8(), "Caminho", value.type, value.data);

    QString text = textIn;
    QCOMPARE(m_about->GetKeyValue(HKEY_LOCAL_MACHINE, keyPath, QStringLiteral("Caminho"), text), Flag(found));
    QCOMPARE(text, textOut);
    QCOMPARE(m_registry.opens.size(), 1);
    QCOMPARE(m_registry.opens.first().root, HKEY_LOCAL_MACHINE);
    QCOMPARE(m_registry.opens.first().keyPath, keyPath.toUtf8());
    QCOMPARE(m_registry.opens.first().options, 0u);
    QCOMPARE(m_registry.queried, keyExists ? QList<QByteArray> { "Caminho" } : QList<QByteArray>());
    QCOMPARE(m_registry.keysLeftOpen(), 0);
}

void FrmAboutTest::getKeyValue_dataWithoutZeroByte_throwsAndClosesTheKey()
{
    m_registry.setValue(ToolKey, "PATH", REG_SZ, QByteArray(1024, 'x'));
    QString text = QStringLiteral("as it came");
    QVERIFY_THROWS_EXCEPTION(std::runtime_error,
        m_about->GetKeyValue(HKEY_LOCAL_MACHINE, QString::fromLatin1(ToolKey), QStringLiteral("PATH"), text));
    QCOMPARE(m_registry.keysLeftOpen(), 0);
}

void FrmAboutTest::getKeyValue_asksForReadRightsOnly()
{
    // Where the user may not write the machine's keys, asking for write rights would lose the tool.
    m_registry.refuseWriteAccess = true;
    m_registry.setValue(ToolKey, "PATH", REG_SZ, FakeRegistry::text("/usr/bin/kinfocenter"));
    QString text;
    QCOMPARE(
        m_about->GetKeyValue(HKEY_LOCAL_MACHINE, QString::fromLatin1(ToolKey), QStringLiteral("PATH"), text), True);
    QCOMPARE(text, QStringLiteral("/usr/bin/kinfocenter"));
    QVERIFY((m_registry.opens.first().access & RegistryQueryValue) != 0);
}

QTEST_MAIN(FrmAboutTest)
#include "tst_frmabout.moc"

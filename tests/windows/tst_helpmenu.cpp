// The help menu, its keys and what it opens: the guide, the list of keys and the About window.

#include "allwindows.h"
#include "clocksettings.h"
#include "conversions.h"
#include "frmfide.h"
#include "shortcutlist.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTextBrowser>
#include <QTreeWidget>

class HelpMenuTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void helpMenuHoldsItsEntries();
    void keysOpenAndQuit_data();
    void keysOpenAndQuit();
    void everyMenuShortcutIsListed();
    void theListShowsEveryKey();
    void theGuideOpensAtItsStart();
    void theGuidesLinksLead_data();
    void theGuidesLinksLead();
    void theGuidesAndTheManualNameEverySetting_data();
    void theGuidesAndTheManualNameEverySetting();
    void theGuidesAndTheManualReadACommaAsTheProgramDoes_data();
    void theGuidesAndTheManualReadACommaAsTheProgramDoes();
};

void HelpMenuTest::helpMenuHoldsItsEntries()
{
    MainWindowFixture fixture;
    fixture.open();
    auto *help = fixture.control<QMenu>("mnuHelp");
    QCOMPARE(help->title(), QStringLiteral("Aj&uda"));
    QStringList entries;
    for (const QAction *action : help->actions()) {
        if (!action->isSeparator())
            entries << action->text() + u'|' + action->shortcut().toString();
    }
    QCOMPARE(entries, (QStringList { "&Manual|F1", "&Atalhos de teclado|", "&Sobre|" }));
    // "Sobre" stays where it always was too, and "Sair" has its key.
    QCOMPARE(fixture.window->findChild<QAction *>("mnuHelpAbout")->text(), QStringLiteral("&Sobre"));
    QVERIFY(
        fixture.control<QMenu>("mnuFile")->actions().contains(fixture.window->findChild<QAction *>("mnuHelpAbout")));
    QCOMPARE(fixture.window->findChild<QAction *>("mnuFileExit")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));
}

void HelpMenuTest::keysOpenAndQuit_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("opened");
    // clang-format off
    QTest::newRow("F1")                      << "F1"               << "manual";
    QTest::newRow("Atalhos de teclado")      << "mnuHelpKeys"      << "shortcuts";
    QTest::newRow("Sobre in Ajuda")          << "mnuHelpAboutHelp" << "about";
    QTest::newRow("Sobre in Opções")         << "mnuHelpAbout"     << "about";
    QTest::newRow("Ctrl+Q")                  << "Ctrl+Q"           << "closed";
    QTest::newRow("Sair")                    << "mnuFileExit"      << "closed";
    // clang-format on
}

void HelpMenuTest::keysOpenAndQuit()
{
    QFETCH(QString, how);
    QFETCH(QString, opened);
    MainWindowFixture fixture;
    fixture.open();
    if (how == QStringLiteral("F1"))
        QTest::keyClick(fixture.window.get(), Qt::Key_F1);
    else if (how == QStringLiteral("Ctrl+Q"))
        QTest::keyClick(fixture.window.get(), Qt::Key_Q, Qt::ControlModifier);
    else
        fixture.window->findChild<QAction *>(how)->trigger();
    const FakeModalWindows &windows = fixture.windows;
    QCOMPARE(windows.manualShown, opened == QStringLiteral("manual") ? 1 : 0);
    QCOMPARE(windows.shortcutsShown, opened == QStringLiteral("shortcuts") ? 1 : 0);
    QCOMPARE(windows.aboutShown, opened == QStringLiteral("about") ? 1 : 0);
    QCOMPARE(fixture.window->isVisible(), opened != QStringLiteral("closed"));
    // Quitting by the key saves the window's place, as its close box does.
    QCOMPARE(fixture.settings.writes.contains(QStringLiteral("MainLeft")), opened == QStringLiteral("closed"));
}

void HelpMenuTest::everyMenuShortcutIsListed()
{
    MainWindowFixture fixture;
    fixture.open();
    QStringList listed;
    for (const zul::KeyShortcut &key : zul::ShortcutList::all()) {
        if (QLatin1String(key.window) == QLatin1String("Janela principal"))
            listed << QString::fromUtf8(key.keys).split(QStringLiteral(", "));
    }
    int shortcuts = 0;
    for (const QAction *action : fixture.window->findChildren<QAction *>()) {
        if (action->shortcut().isEmpty())
            continue;
        ++shortcuts;
        QVERIFY2(listed.contains(action->shortcut().toString()), qPrintable(action->objectName()));
    }
    QCOMPARE(shortcuts, 7);
}

void HelpMenuTest::theListShowsEveryKey()
{
    AllWindows windows;
    auto *keys = childControl<QTreeWidget>(windows.shortcuts.get(), "trvKeys");
    QStringList groups;
    int rows = 0;
    for (int top = 0; top < keys->topLevelItemCount(); ++top) {
        groups << keys->topLevelItem(top)->text(0);
        rows += keys->topLevelItem(top)->childCount();
    }
    QCOMPARE(groups,
        (QStringList {
            "Janela principal", "Relógio", "Regras FIDE atuais", "Lista de ratings FIDE", "Torneio", "Sobre" }));
    QCOMPARE(rows, int(zul::ShortcutList::all().size()));
    QCOMPARE(keys->topLevelItem(0)->child(5)->text(0), QStringLiteral("Ctrl+Q"));
    QCOMPARE(keys->topLevelItem(0)->child(5)->text(1), QStringLiteral("Sai do programa"));
}

void HelpMenuTest::theGuideOpensAtItsStart()
{
    AllWindows windows;
    auto *guide = childControl<QTextBrowser>(windows.manual.get(), "txtGuide");
    QCOMPARE(guide->source(), QUrl(QStringLiteral("qrc:/guide/guia-pt_BR.html")));
    QCOMPARE(guide->documentTitle(), QStringLiteral("Cálculo do Rating ZUL — Manual"));
    QVERIFY(guide->toPlainText().contains(QStringLiteral("Onde ficam as configurações")));
}

void HelpMenuTest::theGuidesLinksLead_data()
{
    QTest::addColumn<QString>("page");
    QTest::newRow("Portuguese") << "qrc:/guide/guia-pt_BR.html";
    QTest::newRow("English") << "qrc:/guide/guide-en.html";
}

// Every section the contents name is there, and every section is named in the contents.
void HelpMenuTest::theGuidesLinksLead()
{
    QFETCH(QString, page);
    QFile file(page.mid(3));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(file.readAll());
    QStringList links;
    for (const auto &match : QRegularExpression(QStringLiteral("href=\"#([^\"]+)\"")).globalMatch(html))
        links << match.captured(1);
    QStringList sections;
    for (const auto &match : QRegularExpression(QStringLiteral("<h2 id=\"([^\"]+)\"")).globalMatch(html))
        sections << match.captured(1);
    QCOMPARE(links, sections);
    QCOMPARE(sections.size(), 12);
}

namespace {

QString documentText(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("no document %s", qPrintable(path));
    return QString::fromUtf8(file.readAll());
}

} // namespace

void HelpMenuTest::theGuidesAndTheManualNameEverySetting_data()
{
    QTest::addColumn<QString>("key");
    // Every key the settings file keeps: the main window's placement, the current rules' K and the
    // clock's choices.
    for (const QString &key : { QStringLiteral("MainLeft"), QStringLiteral("MainTop"), QStringLiteral("MainWidth"),
             QStringLiteral("MainHeight"), zul::frmFide::settingsKey(), zul::ClockSettings::SavedControls,
             zul::ClockSettings::LastControl, zul::ClockSettings::PressSound, zul::ClockSettings::LowTimeWarning,
             zul::ClockSettings::SplitKeyboard })
        QTest::newRow(qPrintable(key)) << key;
}

void HelpMenuTest::theGuidesAndTheManualNameEverySetting()
{
    QFETCH(QString, key);
    for (const QString &guide : { QStringLiteral(":/guide/guia-pt_BR.html"), QStringLiteral(":/guide/guide-en.html") })
        QVERIFY2(documentText(guide).contains(QStringLiteral("<code>%1</code>").arg(key)), qPrintable(guide));
    QVERIFY(documentText(QStringLiteral(ZUL_MANUAL_PAGE))
                .contains(QRegularExpression(QStringLiteral("\\b%1\\b").arg(key))));
    QVERIFY(documentText(QStringLiteral(ZUL_MANUAL_PAGE)).contains(QStringLiteral("[Clock]")));
}

// What the documents say "5,5" reads as in the points box is what the box reads.
void HelpMenuTest::theGuidesAndTheManualReadACommaAsTheProgramDoes_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("saying");
    QTest::newRow("Portuguese guide") << ":/guide/guia-pt_BR.html"
                                      << "<code>5,5</code> vale ([0-9]+(?:,[0-9]+)?)";
    QTest::newRow("English guide") << ":/guide/guide-en.html"
                                   << "<code>5,5</code> reads as ([0-9]+(?:\\.[0-9]+)?)";
    QTest::newRow("manual page") << ZUL_MANUAL_PAGE << "5,5\\s+reads as ([0-9]+(?:\\.[0-9]+)?)";
}

void HelpMenuTest::theGuidesAndTheManualReadACommaAsTheProgramDoes()
{
    QFETCH(QString, path);
    QFETCH(QString, saying);
    const QRegularExpressionMatch said = QRegularExpression(saying).match(documentText(path));
    QVERIFY2(said.hasMatch(), qPrintable(saying));
    const double documented = said.captured(1).replace(u',', u'.').toDouble();
    QCOMPARE(zul::leadingNumberOrComma(QStringLiteral("5,5")), documented);
}

QTEST_MAIN(HelpMenuTest)
#include "tst_helpmenu.moc"

// The windows in the language that the desktop asks for, as the program starts them: run once
// under LANGUAGE=en and once under a Portuguese desktop (ZUL_EXPECTED_LANGUAGE says which). Every
// text a window shows or says of itself (captions, titles, hints, accessible names, headers,
// menus) must be one of that language's texts in the translation file, and Qt's own texts follow.

#include "allwindows.h"
#include "appinfo.h"
#include "neweventdialog.h"
#include "reporttable.h"
#include "roundspanel.h"
#include "tournamentreport.h"
#include "translations.h"

#include <QAbstractButton>
#include <QFileInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTreeWidget>
#include <QXmlStreamReader>

namespace {

// The translation the reader stands on: its text, or each form of a plural ("%n linha(s)").
QList<QPair<QString, QString>> translations(QXmlStreamReader &xml, const QString &source)
{
    QList<QPair<QString, QString>> forms;
    QString text;
    while (!xml.atEnd() && !(xml.readNext() == QXmlStreamReader::EndElement && xml.name() == u"translation")) {
        if (xml.isStartElement() && xml.name() == u"numerusform")
            forms.append({ source, xml.readElementText() });
        else if (xml.isCharacters())
            text += xml.text();
    }
    if (forms.isEmpty())
        forms.append({ source, text });
    return forms;
}

// Each message of a translation file: its Portuguese source and its translation, English or the
// Portuguese plural forms.
QList<QPair<QString, QString>> catalogue(const char *path)
{
    QFile file(QString::fromUtf8(path));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", path);
    QList<QPair<QString, QString>> messages;
    QXmlStreamReader xml(&file);
    QString source;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"source")
            source = xml.readElementText();
        else if (xml.name() == u"translation")
            messages.append(translations(xml, source));
    }
    return messages;
}

// A text matches a catalogue text that it equals, with any %1 standing for a value, or that it
// starts with when only a number and punctuation follow ("Versão 2.3.3", "Rating do adversário 1:").
bool fromTexts(const QString &shown, const QStringList &texts)
{
    static const QRegularExpression valueOnly(QStringLiteral("^[\\s\\d.,:;()+\\-−]*$"));
    for (QString text : texts) {
        // Accessible names and copied text drop a caption's mnemonic.
        if (!shown.contains(u'&'))
            text.remove(u'&');
        if (shown == text)
            return true;
        if (shown.startsWith(text) && valueOnly.match(shown.mid(text.size())).hasMatch())
            return true;
        if (text.contains(u'%')) {
            // Each %1 or %n stands for a value; the text between them is matched as it is.
            static const QRegularExpression placeholder(QStringLiteral("%[\\dn]"));
            QStringList pieces = text.split(placeholder);
            for (QString &piece : pieces)
                piece = QRegularExpression::escape(piece);
            if (QRegularExpression(u'^' + pieces.join(QStringLiteral(".+")) + u'$').match(shown).hasMatch())
                return true;
        }
    }
    return false;
}

// What a window shows or tells a screen reader, each with where it was found.
QList<QPair<QString, QString>> shownTexts(QWidget *window)
{
    QList<QPair<QString, QString>> texts;
    const auto add = [&texts](const QObject *where, const char *what, const QString &text) {
        if (!text.trimmed().isEmpty())
            texts.append({ where->objectName() + u' ' + QLatin1String(what), text });
    };
    add(window, "title", window->windowTitle());
    QList<QWidget *> widgets = window->findChildren<QWidget *>();
    widgets.prepend(window);
    for (QWidget *widget : widgets) {
        if (widget->window() != window)
            continue;
        add(widget, "tooltip", widget->toolTip());
        add(widget, "accessible name", widget->accessibleName());
        add(widget, "accessible description", widget->accessibleDescription());
        if (auto *label = qobject_cast<QLabel *>(widget))
            add(widget, "text", label->text());
        if (auto *button = qobject_cast<QAbstractButton *>(widget))
            add(widget, "text", button->text());
        if (auto *group = qobject_cast<QGroupBox *>(widget))
            add(widget, "title", group->title());
        if (auto *table = qobject_cast<QTableView *>(widget)) {
            for (int column = 0; column < table->model()->columnCount(); ++column)
                add(widget, "header", table->model()->headerData(column, Qt::Horizontal).toString());
        }
        if (auto *tree = qobject_cast<QTreeWidget *>(widget)) {
            for (int column = 0; column < tree->columnCount(); ++column)
                add(widget, "header", tree->headerItem()->text(column));
            for (QTreeWidgetItemIterator item(tree); *item; ++item) {
                for (int column = 0; column < tree->columnCount(); ++column)
                    add(widget, "item", (*item)->text(column));
            }
        }
        if (auto *menuBar = qobject_cast<QMenuBar *>(widget)) {
            for (const QAction *menu : menuBar->actions()) {
                add(menu->menu(), "title", menu->text());
                for (const QAction *action : menu->menu()->actions())
                    add(action, "text", action->text());
            }
        }
    }
    return texts;
}

} // namespace

class WindowLanguageTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void everyTextInTheLanguage_data();
    void everyTextInTheLanguage();
    void qtsOwnTexts();
    void theGuideInTheLanguage();
    void eachAltKeyReachesOneControl_data();
    void eachAltKeyReachesOneControl();

private:
    QString m_expected;
    QStringList m_allowed;
    QStringList m_otherLanguage;
};

void WindowLanguageTest::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    m_expected = qEnvironmentVariable("ZUL_EXPECTED_LANGUAGE");
    QVERIFY2(!m_expected.isEmpty(), "ZUL_EXPECTED_LANGUAGE names the language the desktop asks for");
    QCOMPARE(zul::installTranslations(*QCoreApplication::instance()), m_expected);
    const bool english = m_expected == QStringLiteral("en");
    // A counted text reads in Portuguese as its plural forms say, never as its source ("mês(es)").
    QStringList counted;
    QStringList portugueseForms;
    for (const auto &[source, form] : catalogue(ZUL_PLURALS_TS)) {
        counted << source;
        portugueseForms << form;
    }
    for (const auto &[source, translation] : catalogue(ZUL_ENGLISH_TS)) {
        if (english || !counted.contains(source))
            m_allowed << (english ? translation : source);
        if (source != translation)
            m_otherLanguage << (english ? source : translation);
    }
    (english ? m_otherLanguage : m_allowed) << portugueseForms;
}

void WindowLanguageTest::everyTextInTheLanguage_data()
{
    QTest::addColumn<QString>("window");
    for (const QString &name : AllWindows::names())
        QTest::newRow(qPrintable(name)) << name;
}

void WindowLanguageTest::everyTextInTheLanguage()
{
    QFETCH(QString, window);
    AllWindows windows;
    QList<QPair<QString, QString>> texts = shownTexts(windows.window(window));
    // The tournament's cells are names and figures, but where K comes from, what is remarked on a
    // player and why a game is left out are the window's own words.
    if (window == QStringLiteral("tournament")) {
        const QAbstractItemModel *players = childControl<QTableView>(windows.tournament.get(), "grdPlayers")->model();
        for (int row = 0; row < players->rowCount(); ++row) {
            for (const int column :
                { zul::tournament::ReportTable::KOriginColumn, zul::tournament::ReportTable::RemarkColumn })
                texts.append({ QStringLiteral("grdPlayers cell"), players->index(row, column).data().toString() });
        }
        auto *games = childControl<QTableWidget>(windows.tournament.get(), "grdGames");
        for (int row = 0; row < games->rowCount(); ++row) {
            for (const int column : { 2, 5 })
                texts.append({ QStringLiteral("grdGames cell"), games->item(row, column)->text() });
        }
    }
    // The list's players are names and figures, but an unrated kind and an inactive player are
    // told in the window's words.
    if (window == QStringLiteral("ratinglist")) {
        const QAbstractItemModel *players
            = childControl<QTableView>(windows.ratingListWindow.get(), "grdPlayers")->model();
        QVERIFY(players->rowCount() > 0);
        for (int row = 0; row < players->rowCount(); ++row) {
            for (const int column : { 4, 7, 10, 14 })
                texts.append({ QStringLiteral("grdPlayers cell"), players->index(row, column).data().toString() });
        }
    }
    // The file's own words (the event's name) are in no language of the program's.
    QStringList fromTheFile;
    if (window == QStringLiteral("tournament"))
        fromTheFile << windows.tournament->report()->event().name;
    QStringList wrong;
    for (const auto &[where, text] : texts) {
        if (fromTheFile.contains(text))
            continue;
        // The program's name is the same in every language, and a value or a sign has none.
        static const QRegularExpression letter(QStringLiteral("\\p{L}{2}"));
        if (text == zul::AppInfo::title() || !letter.match(text).hasMatch())
            continue;
        if (!fromTexts(text, m_allowed) || m_otherLanguage.contains(text))
            wrong << where + QStringLiteral(": ") + text;
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(u'\n')));
}

void WindowLanguageTest::qtsOwnTexts()
{
    const bool english = m_expected == QStringLiteral("en");
    QCOMPARE(QCoreApplication::translate("QLineEdit", "&Undo"), english ? "&Undo" : "&Desfazer");
    QCOMPARE(QCoreApplication::translate("QLineEdit", "Select All"), english ? "Select All" : "Selecionar tudo");
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), english ? "Cancel" : "Cancelar");
}

void WindowLanguageTest::theGuideInTheLanguage()
{
    QFile guide(zul::frmManual::guidePage(zul::installedLanguage()).mid(3));
    QVERIFY(guide.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(guide.readAll());
    QVERIFY(html.contains(m_expected == QStringLiteral("en") ? QStringLiteral("<html lang=\"en\"")
                                                             : QStringLiteral("<html lang=\"pt-BR\"")));
}

namespace {

// The Alt keys of a window's controls on the page shown, each with the texts that carry it: those
// visible and those the page hides itself at times (a long calculation's cancel, the file's
// problems), which come up where they are.
QMap<QString, QStringList> altKeys(QWidget *window, const QStringList &more)
{
    QMap<QString, QStringList> byKey;
    const auto add = [&byKey](const QString &text) {
        const QKeySequence key = QKeySequence::mnemonic(text);
        if (!key.isEmpty())
            byKey[key.toString()] << QString(text).remove(u'&');
    };
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        const QWidget *parent = widget->parentWidget();
        if (widget->window() != window
            || !(widget->isVisibleTo(window) || parent == window || (parent && parent->isVisibleTo(window))))
            continue;
        if (auto *button = qobject_cast<QAbstractButton *>(widget))
            add(button->text());
        if (auto *label = qobject_cast<QLabel *>(widget); label && label->buddy())
            add(label->text());
    }
    for (const QString &text : more)
        add(text);
    return byKey;
}

} // namespace

void WindowLanguageTest::eachAltKeyReachesOneControl_data()
{
    QTest::addColumn<int>("tab"); // -1: the "Novo torneio" form
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("editing"); // a player's entry in the Rodadas tab's fields

    const QString swiss = AllWindows::tournamentFile();
    const QString roundRobin = QStringLiteral(ZUL_TOURNAMENT_FIXTURES "/print_roundrobin.trf");
    // clang-format off
    QTest::newRow("rating changes")                << 0 << AllWindows::troubledTournamentFile() << false;
    QTest::newRow("standings")                     << 1 << AllWindows::troubledTournamentFile() << false;
    QTest::newRow("norms")                         << 2 << swiss << false;
    QTest::newRow("rounds, Swiss")                 << 3 << swiss << false;
    QTest::newRow("rounds, round robin")           << 3 << roundRobin << false;
    QTest::newRow("rounds, a player being edited") << 3 << swiss << true;
    QTest::newRow("new event form")                << -1 << swiss << false;
    // clang-format on
}

// Two controls shown together with the same Alt key make Qt only move the focus between them: the
// key presses no button. The event is run by these keys on each tab of the tournament window, the
// tab bar beside it, and in the form that starts an event.
void WindowLanguageTest::eachAltKeyReachesOneControl()
{
    QFETCH(int, tab);
    QFETCH(QString, file);
    QFETCH(bool, editing);

    AllWindows windows;
    QWidget *shown = windows.tournament.get();
    QVERIFY(windows.tournament->openFile(file));
    auto *tabs = childControl<QTabWidget>(shown, "tabViews");
    QStringList tabTexts;
    for (int at = 0; at < tabs->count(); ++at)
        tabTexts << tabs->tabText(at);
    std::unique_ptr<zul::tournament::NewEventDialog> form;
    if (tab < 0) {
        form = std::make_unique<zul::tournament::NewEventDialog>(shown);
        shown = form.get();
        tabTexts.clear();
    } else {
        tabs->setCurrentIndex(tab);
    }
    // The Rodadas tab runs the file opened, a Swiss or a round robin with its absence button.
    if (tab == 3)
        QCOMPARE(QFileInfo(shown->findChild<zul::tournament::RoundsPanel *>()->event()->path()), QFileInfo(file));
    if (editing) {
        childControl<QTableWidget>(shown, "grdEntrants")->setCurrentCell(0, 1);
        childControl<QAbstractButton>(shown, "cmdEdit")->click();
        QVERIFY(!childControl<QLineEdit>(shown, "txtPlayerName")->text().isEmpty());
    }
    const QMap<QString, QStringList> byKey = altKeys(shown, tabTexts);
    QStringList wrong;
    for (auto at = byKey.cbegin(); at != byKey.cend(); ++at) {
        if (at.value().size() > 1)
            wrong << at.key() + QStringLiteral(": ") + at.value().join(QStringLiteral(", "));
    }
    QVERIFY2(byKey.size() >= (tab < 0 ? 10 : 8), qPrintable(QStringList(byKey.keys()).join(u' ')));
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(u'\n')));
}

QTEST_MAIN(WindowLanguageTest)
#include "tst_windowlanguage.moc"

// The windows in the language that the desktop asks for, as the program starts them: run once
// under LANGUAGE=en and once under a Portuguese desktop (ZUL_EXPECTED_LANGUAGE says which). Every
// text a window shows or says of itself (captions, titles, hints, accessible names, headers,
// menus) must be one of that language's texts in the translation file, and Qt's own texts follow.

#include "allwindows.h"
#include "appinfo.h"
#include "translations.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTreeWidget>
#include <QXmlStreamReader>

namespace {

// Each message of the translation file: its Portuguese source and its English translation.
QList<QPair<QString, QString>> catalogue()
{
    QFile file(QStringLiteral(ZUL_ENGLISH_TS));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", ZUL_ENGLISH_TS);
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
            messages.append({ source, xml.readElementText() });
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
            QString pattern = QRegularExpression::escape(text);
            pattern.replace(QRegularExpression(QStringLiteral("%\\d")), QStringLiteral(".+"));
            if (QRegularExpression(u'^' + pattern + u'$').match(shown).hasMatch())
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
        if (auto *table = qobject_cast<QTableWidget *>(widget)) {
            for (int column = 0; column < table->columnCount(); ++column)
                add(widget, "header", table->horizontalHeaderItem(column)->text());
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
    for (const auto &[source, translation] : catalogue()) {
        const bool english = m_expected == QStringLiteral("en");
        m_allowed << (english ? translation : source);
        if (source != translation)
            m_otherLanguage << (english ? source : translation);
    }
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
    QStringList wrong;
    for (const auto &[where, text] : shownTexts(windows.window(window))) {
        // The program's name is the same in every language, and a value or a sign has none.
        static const QRegularExpression letter(QStringLiteral("\\p{L}{2}"));
        if (text == zul::AppInfo::title() || !letter.match(text).hasMatch())
            continue;
        if (!fromTexts(text, m_allowed) || m_otherLanguage.contains(text))
            wrong << where + QStringLiteral(": ") + text;
    }
    QEXPECT_FAIL("clock", "the clock's first texts (title, frames, options, bonus captions) are not given to tr() yet",
        Continue);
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

QTEST_MAIN(WindowLanguageTest)
#include "tst_windowlanguage.moc"

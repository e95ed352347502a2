#include "translations.h"

#include <QTest>

// Which language the windows speak for the desktop's list of languages.
class TranslationsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void chosenLanguage_data();
    void chosenLanguage();
    void englishIsBuiltIn();
};

void TranslationsTest::chosenLanguage_data()
{
    QTest::addColumn<QStringList>("desktop");
    QTest::addColumn<QString>("expected");
    // clang-format off
    QTest::newRow("English")                          << QStringList { "en" }                    << "en";
    QTest::newRow("English of a country")             << QStringList { "en-GB" }                 << "en";
    QTest::newRow("a locale name with its encoding")  << QStringList { "en_US.UTF-8" }           << "en";
    QTest::newRow("Brazilian Portuguese")             << QStringList { "pt-BR", "en" }           << "pt";
    QTest::newRow("European Portuguese first")        << QStringList { "pt_PT", "en" }           << "pt";
    QTest::newRow("English before Portuguese")        << QStringList { "en-US", "pt-BR" }        << "en";
    QTest::newRow("untranslated, then English")       << QStringList { "de-DE", "en" }           << "en";
    QTest::newRow("untranslated, then Portuguese")    << QStringList { "fr", "pt", "en" }        << "pt";
    QTest::newRow("only untranslated languages")      << QStringList { "de", "fr-CA" }           << "pt";
    QTest::newRow("the C locale")                     << QStringList { "C" }                     << "pt";
    QTest::newRow("no language at all")               << QStringList {}                          << "pt";
    QTest::newRow("upper-case names")                 << QStringList { "EN_us" }                 << "en";
    QTest::newRow("a modifier")                       << QStringList { "pt@euro", "en" }         << "pt";
    QTest::newRow("a language that starts like one")  << QStringList { "eng", "ptx" }            << "pt";
    // clang-format on
}

void TranslationsTest::chosenLanguage()
{
    QFETCH(QStringList, desktop);
    QFETCH(QString, expected);
    QCOMPARE(zul::chosenLanguage(desktop, { QStringLiteral("en") }), expected);
}

void TranslationsTest::englishIsBuiltIn()
{
    QCOMPARE(zul::translatedLanguages(), QStringList { QStringLiteral("en") });
}

QTEST_GUILESS_MAIN(TranslationsTest)
#include "tst_translations.moc"

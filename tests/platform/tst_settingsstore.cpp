#include "settingsstore.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace zul;

class SettingsStoreTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void absentEntry_givesTheDefault();
    void savedEntry_lastsIntoANewStore();
    void unreadableStore_givesNothing();
    void unwritableStore_reportsFailure();
};

namespace {
const QString application = QStringLiteral("Cálculo do Rating ZUL");
const QString section = QStringLiteral("Settings");
} // namespace

void SettingsStoreTest::absentEntry_givesTheDefault()
{
    QTemporaryDir folder;
    UserSettingsStore store(folder.path());
    QCOMPARE(store.getSetting(application, section, QStringLiteral("MainLeft"), QStringLiteral("100")),
        std::optional<QString>(QStringLiteral("100")));
}

void SettingsStoreTest::savedEntry_lastsIntoANewStore()
{
    QTemporaryDir folder;
    QVERIFY(UserSettingsStore(folder.path())
                .saveSetting(application, section, QStringLiteral("MainTop"), QStringLiteral("1500")));
    UserSettingsStore later(folder.path());
    QCOMPARE(later.getSetting(application, section, QStringLiteral("MainTop"), QStringLiteral("100")),
        std::optional<QString>(QStringLiteral("1500")));
}

void SettingsStoreTest::unreadableStore_givesNothing()
{
    QTemporaryDir folder;
    QFile broken(folder.filePath(application + QStringLiteral(".conf")));
    QVERIFY(broken.open(QIODevice::WriteOnly));
    // A key line with no section and a stray byte sequence QSettings cannot parse as INI.
    broken.write("[Settings\nMainLeft=1\n");
    broken.close();

    UserSettingsStore store(folder.path());
    QCOMPARE(store.getSetting(application, section, QStringLiteral("MainLeft"), QStringLiteral("100")), std::nullopt);
}

void SettingsStoreTest::unwritableStore_reportsFailure()
{
    QTemporaryDir folder;
    // A folder where the store's file should be cannot be written as a file.
    QVERIFY(QDir(folder.path()).mkdir(application + QStringLiteral(".conf")));
    UserSettingsStore store(folder.path());
    QVERIFY(!store.saveSetting(application, section, QStringLiteral("MainLeft"), QStringLiteral("1")));
}

QTEST_GUILESS_MAIN(SettingsStoreTest)
#include "tst_settingsstore.moc"

#include "loadedforms.h"
#include "mainwindowfixture.h"
#include "settingsstore.h"

#include <QAccessible>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QTemporaryDir>

namespace {
// A window frame's few pixels may fall on either side of the exact centre.
bool centredOnThePrimaryScreen(const QWidget &window)
{
    const QPoint offset
        = window.frameGeometry().center() - QGuiApplication::primaryScreen()->availableGeometry().center();
    return offset.manhattanLength() <= 4;
}

const QString Welcome = QStringLiteral("Bem-vindo ao Rating ZUL.");

// The desktop's face at another size for one test; the test's own face comes back after it.
struct DesktopFontSize {
    explicit DesktopFontSize(double points)
    {
        QFont font = before;
        font.setPointSizeF(points);
        QApplication::setFont(font);
    }
    ~DesktopFontSize() { QApplication::setFont(before); }
    Q_DISABLE_COPY_MOVE(DesktopFontSize)
    const QFont before = QApplication::font();
};

// The label's whole text fits inside the label, in a face still readable.
bool showsWhole(const QLabel *label)
{
    const int needed = QFontMetrics(label->font()).horizontalAdvance(label->text());
    return needed <= label->contentsRect().width() && label->font().pointSizeF() >= 6.0;
}

void addFontSizes()
{
    QTest::addColumn<double>("points");
    QTest::newRow("the program's 8-point face") << 8.0;
    QTest::newRow("a 9-point desktop face") << 9.0;
    QTest::newRow("an 11-point desktop face") << 11.0;
}

QString stored(const FakeSettingsStore &store, const char *key)
{
    return store.entries.value(FakeSettingsStore::path(
        QStringLiteral("Cálculo do Rating ZUL"), QStringLiteral("Settings"), QLatin1String(key)));
}

void store(FakeSettingsStore &settings, const char *key, const QString &text)
{
    settings.entries.insert(FakeSettingsStore::path(QStringLiteral("Cálculo do Rating ZUL"), QStringLiteral("Settings"),
                                QLatin1String(key)),
        text);
}
} // namespace

// The window around the worksheet: its frame, menu, hints, keyboard order and placement.
class MainWindowTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { fixture = std::make_unique<MainWindowFixture>(); }
    void cleanup() { fixture.reset(); }

    void hasItsDesignedFrame();
    void hintsFollowThePointer_data();
    void hintsFollowThePointer();
    void hintsStayOverLabelsAndTicks();
    void hintsShowWholeInTheStatusBar_data();
    void hintsShowWholeInTheStatusBar();
    void slotCaptionShowsWholeBeforeText4_data();
    void slotCaptionShowsWholeBeforeText4();
    void disabledControlsShowTheWelcome();
    void openingTheMenuShowsItsHint();
    void shortcutsWorkFromAnyControl_data();
    void shortcutsWorkFromAnyControl();
    void printShowsItsMessageOnly();
    void tabFollowsTheDesignedOrder();
    void screenReadersNameEveryBoxAndTick();

    void closingUnloadsEveryOtherWindow();

    void placement_firstRunReadsTheDefaults();
    void placement_storedPlaceIsUsedWhenOnScreen_data();
    void placement_storedPlaceIsUsedWhenOnScreen();
    void placement_farOutOfRangeStartsCentredAndStoresASoundPlace_data();
    void placement_farOutOfRangeStartsCentredAndStoresASoundPlace();
    void placement_unreadableStoreStartsCentred();
    void placement_closingSavesTheFourEntries();
    void placement_closingMinimisedSavesNothing();
    void placement_unwritableStoreIsSaidOnceAndCloses();
    void placement_unwritableStoreOnASignal_showsNoMessage();
    void placement_roundTripsThroughARealStore();

private:
    void moveOver(const char *name) const
    {
        QWidget *control = fixture->control(name);
        QTest::mouseMove(fixture->window.get(), control->mapTo(fixture->window.get(), control->rect().center()));
    }
    void moveOverBareSurface() const { QTest::mouseMove(fixture->window.get(), surfacePoint()); }
    QPoint surfacePoint() const
    {
        QWidget *surface = fixture->window->centralWidget();
        return surface->mapTo(fixture->window.get(), QPoint(surface->width() - 5, surface->height() - 5));
    }
    QString status() const { return fixture->window->statusText(); }

    std::unique_ptr<MainWindowFixture> fixture;
};

void MainWindowTest::hasItsDesignedFrame()
{
    zul::frmMain &window = fixture->open();
    QCOMPARE(window.windowTitle(), QStringLiteral("Rating ZUL - Orvendal"));
    QCOMPARE(window.minimumSize(), window.maximumSize());
    QVERIFY(!(window.windowFlags() & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(window.windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(window.windowFlags() & Qt::WindowCloseButtonHint);
    // 5745 x 3270 twips of worksheet above a status bar of 270.
    QCOMPARE(window.centralWidget()->size(), QSize(383, 218));
    QCOMPARE(fixture->control("sbStatusBar")->height(), 18);
    QCOMPARE(fixture->control("Text1")->geometry(), QRect(176, 16, 33, 19));
    QCOMPARE(fixture->control("Command2")->geometry(), QRect(224, 176, 137, 25));
    QCOMPARE(status(), Welcome);
}

void MainWindowTest::hintsFollowThePointer_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("hint");

    QTest::newRow("Text1") << "Text1"
                           << "Digite o seu rating atual, ou clique em 'Não tenho'.";
    QTest::newRow("Check1") << "Check1"
                            << "Clique aqui se ainda não possui rating.";
    QTest::newRow("Text2") << "Text2"
                           << "Digite o total de partidas jogadas. Mínimo 16 para primeiro rating.";
    QTest::newRow("Text3") << "Text3"
                           << "Total de pontos obtidos: 1=Vitória, 0.5=Empate, 0=Derrota.";
    QTest::newRow("Text4") << "Text4"
                           << "Digite o rating dos adversários, ou preencha campo 'Média dos ratings'.";
    QTest::newRow("Command3") << "Command3"
                              << "Zera a lista de ratings dos adversários.";
    QTest::newRow("Text5") << "Text5"
                           << "Digite a média dos ratings dos adversários, ou clique em 'Calcular média'.";
    QTest::newRow("Command1") << "Command1"
                              << "Calcula a média dos ratings da lista de ratings dos adversários.";
    QTest::newRow("Text6") << "Text6"
                           << "Clique em 'Calcular rating' para obter o seu novo rating.";
    QTest::newRow("Command2") << "Command2"
                              << "Calcula o seu novo rating.";
}

void MainWindowTest::hintsFollowThePointer()
{
    QFETCH(QString, control);
    QFETCH(QString, hint);

    fixture->open();
    // Every control with a hint takes the pointer once it is enabled.
    fixture->typeInto("Text1", QStringLiteral("2000"));
    fixture->typeInto("Text2", QStringLiteral("1"));
    fixture->typeInto("Text3", QStringLiteral("1"));
    fixture->typeInto("Text5", QStringLiteral("2000"));

    moveOverBareSurface();
    moveOver(control.toLatin1());
    QCOMPARE(status(), hint);
    moveOverBareSurface();
    QCOMPARE(status(), Welcome);
}

void MainWindowTest::hintsStayOverLabelsAndTicks()
{
    fixture->open();
    fixture->typeInto("Text2", QStringLiteral("3")); // enables the scroll bar
    for (const char *quiet : { "Label1", "Check2", "HScroll1", "sbStatusBar" }) {
        moveOver("Text1");
        moveOver(quiet);
        QVERIFY2(status() == QStringLiteral("Digite o seu rating atual, ou clique em 'Não tenho'."), quiet);
    }
}

void MainWindowTest::hintsShowWholeInTheStatusBar_data()
{
    addFontSizes();
}

void MainWindowTest::hintsShowWholeInTheStatusBar()
{
    QFETCH(double, points);
    const DesktopFontSize desktop(points);
    fixture->open();
    fixture->typeInto("Text1", QStringLiteral("2000"));
    fixture->typeInto("Text2", QStringLiteral("1"));
    fixture->typeInto("Text3", QStringLiteral("1"));
    fixture->typeInto("Text5", QStringLiteral("2000"));

    auto *text = fixture->control<QLabel>("sbStatusText");
    QWidget *bar = fixture->control("sbStatusBar");
    for (const char *control :
        { "Text1", "Check1", "Text2", "Text3", "Text4", "Command3", "Text5", "Command1", "Text6", "Command2" }) {
        moveOver(control);
        QVERIFY2(showsWhole(text), qPrintable(text->text()));
        QVERIFY2(bar->rect().contains(text->geometry()), control);
    }
    // A hint that fits shows in the desktop's own face.
    moveOver("Command2");
    QCOMPARE(text->font().pointSizeF(), points);
}

void MainWindowTest::slotCaptionShowsWholeBeforeText4_data()
{
    addFontSizes();
}

void MainWindowTest::slotCaptionShowsWholeBeforeText4()
{
    QFETCH(double, points);
    const DesktopFontSize desktop(points);
    fixture->open();
    fixture->typeInto("Text2", QStringLiteral("999"));
    auto *label = fixture->control<QLabel>("Label4");
    const double faceAtSlotOne = label->font().pointSizeF();
    auto *bar = fixture->control<QScrollBar>("HScroll1");
    for (int slot : { 1, 10, 120, 888, 999 }) {
        bar->setValue(slot);
        QCOMPARE(label->text(), QStringLiteral("Rating do adversário %1:").arg(slot));
        QVERIFY2(showsWhole(label), qPrintable(label->text()));
        // Nor does it run under Text4, which stands right after it.
        const int textEnd
            = label->x() + label->contentsRect().left() + QFontMetrics(label->font()).horizontalAdvance(label->text());
        QVERIFY2(textEnd <= fixture->control("Text4")->x(), qPrintable(label->text()));
        // One face for every slot: the caption does not change size as the user scrolls.
        QCOMPARE(label->font().pointSizeF(), faceAtSlotOne);
    }
}

void MainWindowTest::disabledControlsShowTheWelcome()
{
    fixture->open();
    for (const char *disabled : { "Text4", "HScroll1", "Command1", "Command2", "Command3" }) {
        moveOver("Text1");
        moveOver(disabled);
        QVERIFY2(status() == Welcome, disabled);
    }
    fixture->click("Check1");
    moveOver("Text3");
    moveOver("Text1");
    QCOMPARE(status(), Welcome);
}

void MainWindowTest::openingTheMenuShowsItsHint()
{
    zul::frmMain &window = fixture->open();
    auto *menu = window.findChild<QMenu *>(QStringLiteral("mnuFile"));
    QVERIFY(menu);
    QMenuBar *bar = window.menuBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu->menuAction()).center());
    QTRY_VERIFY(menu->isVisible());
    QCOMPARE(status(), QStringLiteral("Menu de opções."));
    menu->close();
    QCOMPARE(status(), QStringLiteral("Menu de opções."));

    const QStringList captions { "&Novo", "&Relógio", "Regras &FIDE atuais...", "&Lista de ratings FIDE...",
        "&Torneio (arquivo TRF)...", "&Imprimir...", "", "Sai&r", "", "&Sobre" };
    QStringList shown;
    for (const QAction *action : menu->actions())
        shown << action->text();
    QCOMPARE(shown, captions);
}

void MainWindowTest::shortcutsWorkFromAnyControl_data()
{
    QTest::addColumn<QString>("control");
    for (const char *name : { "Text1", "Check1", "Text3", "Text6", "Check5" })
        QTest::newRow(name) << name;
}

void MainWindowTest::shortcutsWorkFromAnyControl()
{
    QFETCH(QString, control);
    fixture->open();
    fixture->typeInto("Text3", QStringLiteral("2"));
    QWidget *focus = fixture->control(control.toLatin1());
    focus->setFocus();

    QTest::keyClick(focus, Qt::Key_R, Qt::ControlModifier);
    QCOMPARE(fixture->windows.clockShown, 1);
    QTest::keyClick(focus, Qt::Key_T, Qt::ControlModifier);
    QCOMPARE(fixture->windows.tournamentShown, 1);
    QTest::keyClick(focus, Qt::Key_L, Qt::ControlModifier);
    QCOMPARE(fixture->windows.ratingListShown, 1);
    QTest::keyClick(focus, Qt::Key_N, Qt::ControlModifier);
    QCOMPARE(fixture->text("Text3"), QString());
    QCOMPARE(fixture->windows.aboutShown, 0);
}

void MainWindowTest::printShowsItsMessageOnly()
{
    zul::frmMain &window = fixture->open();
    fixture->typeInto("Text1", QStringLiteral("2000"));
    window.findChild<QAction *>(QStringLiteral("mnuFilePrint"))->trigger();
    QCOMPARE(fixture->messageBoxes.shown.size(), 1);
    QCOMPARE(fixture->messageBoxes.shown[0].text, QStringLiteral("Aguarde a próxima versão!"));
    QCOMPARE(fixture->messageBoxes.shown[0].caption, QStringLiteral("Cálculo do Rating ZUL"));
    QCOMPARE(fixture->messageBoxes.shown[0].icon, zul::MessageBoxes::Icon::None);
    QCOMPARE(fixture->text("Text1"), QStringLiteral("2000"));

    window.findChild<QAction *>(QStringLiteral("mnuHelpAbout"))->trigger();
    QCOMPARE(fixture->windows.aboutShown, 1);
}

void MainWindowTest::tabFollowsTheDesignedOrder()
{
    fixture->open();
    // Everything enabled, so every stop takes the focus.
    fixture->typeInto("Text1", QStringLiteral("2000"));
    fixture->typeInto("Text2", QStringLiteral("1"));
    fixture->typeInto("Text3", QStringLiteral("1"));
    fixture->typeInto("Text5", QStringLiteral("2000"));
    fixture->control("Text1")->setFocus();

    const QStringList order { "Text1", "Check1", "Text2", "Text3", "Text4", "Text5", "Command2", "HScroll1", "Command1",
        "Command3", "Text6", "Check2", "Check3", "Check4", "Check5", "Text1" };
    QStringList visited { QApplication::focusWidget()->objectName() };
    for (int step = 1; step < order.size(); ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(visited, order);
}

void MainWindowTest::screenReadersNameEveryBoxAndTick()
{
    fixture->open();
    const auto name = [&](const char *control) {
        return QAccessible::queryAccessibleInterface(fixture->control(control))->text(QAccessible::Name);
    };
    QCOMPARE(name("Text1"), QStringLiteral("Rating anterior:"));
    QCOMPARE(name("Text2"), QStringLiteral("Quantidade de jogos:"));
    QCOMPARE(name("Text5"), QStringLiteral("Média dos ratings:"));
    QCOMPARE(name("Text6"), QStringLiteral("Novo rating:"));
    QCOMPARE(name("Check2"), QStringLiteral("Rating anterior pronto"));
    QCOMPARE(name("Check5"), QStringLiteral("Média dos ratings pronta"));
}

void MainWindowTest::closingUnloadsEveryOtherWindow()
{
    zul::frmMain &window = fixture->open();
    QWidget first;
    QWidget second;
    for (QWidget *other : { &first, &second }) {
        other->show();
        zul::LoadedForms::add(other);
    }
    QCOMPARE(zul::LoadedForms::count(), 3);
    QCOMPARE(zul::LoadedForms::at(0), &window);

    fixture->window->findChild<QAction *>(QStringLiteral("mnuFileExit"))->trigger();
    QVERIFY(!first.isVisible());
    QVERIFY(!second.isVisible());
    QVERIFY(!window.isVisible());
    QCOMPARE(fixture->settings.writes.size(), 4);
    zul::LoadedForms::remove(&first);
    zul::LoadedForms::remove(&second);
}

void MainWindowTest::placement_firstRunReadsTheDefaults()
{
    zul::frmMain &window = fixture->open();
    QCOMPARE(fixture->settings.reads, (QStringList { "MainLeft", "MainTop", "MainWidth", "MainHeight" }));
    // 100 twips from the corner of the screen is on the screen.
    QCOMPARE(window.pos(), QPoint(7, 7));
}

void MainWindowTest::placement_storedPlaceIsUsedWhenOnScreen_data()
{
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("top");
    QTest::addColumn<bool>("used");

    QTest::newRow("on the screen") << "1500"
                                   << "3000" << true;
    QTest::newRow("mostly on the screen") << "9000"
                                          << "1500" << true;
    QTest::newRow("mostly off the screen") << "10500"
                                           << "1500" << false;
    QTest::newRow("far away") << "99999"
                              << "99999" << false;
    QTest::newRow("left not a number") << "esquerda"
                                       << "1500" << false;
    QTest::newRow("top empty") << "1500"
                               << "" << false;
}

void MainWindowTest::placement_storedPlaceIsUsedWhenOnScreen()
{
    QFETCH(QString, left);
    QFETCH(QString, top);
    QFETCH(bool, used);

    store(fixture->settings, "MainLeft", left);
    store(fixture->settings, "MainTop", top);
    store(fixture->settings, "MainWidth", QStringLiteral("9000"));
    store(fixture->settings, "MainHeight", QStringLiteral("9000"));
    zul::frmMain &window = fixture->open();

    QCOMPARE(window.width(), 383);
    if (used) {
        QCOMPARE(window.pos(), QPoint(left.toInt() / 15, top.toInt() / 15));
    } else {
        QVERIFY(centredOnThePrimaryScreen(window));
    }
}

void MainWindowTest::placement_farOutOfRangeStartsCentredAndStoresASoundPlace_data()
{
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("top");

    // clang-format off
    QTest::newRow("left 3e38")        << "3e38"        << "1500";
    QTest::newRow("left 2147483648")  << "2147483648"  << "1500";
    QTest::newRow("left -2147483648") << "-2147483648" << "1500";
    QTest::newRow("left 1e10")        << "1e10"        << "1500";
    QTest::newRow("top -1e10")        << "1500"        << "-1e10";
    QTest::newRow("left nan")         << "nan"         << "1500";
    QTest::newRow("top inf")          << "1500"        << "inf";
    // clang-format on
}

// A damaged settings file gives the default place, and the next close mends it.
void MainWindowTest::placement_farOutOfRangeStartsCentredAndStoresASoundPlace()
{
    QFETCH(QString, left);
    QFETCH(QString, top);

    store(fixture->settings, "MainLeft", left);
    store(fixture->settings, "MainTop", top);
    zul::frmMain &window = fixture->open();
    QVERIFY(centredOnThePrimaryScreen(window));
    const QPoint place = window.frameGeometry().topLeft();
    window.close();
    QCOMPARE(stored(fixture->settings, "MainLeft"), QString::number(place.x() * 15));
    QCOMPARE(stored(fixture->settings, "MainTop"), QString::number(place.y() * 15));
}

void MainWindowTest::placement_unreadableStoreStartsCentred()
{
    fixture->settings.unreadable = true;
    zul::frmMain &window = fixture->open();
    QVERIFY(centredOnThePrimaryScreen(window));
    QCOMPARE(fixture->messageBoxes.shown.size(), 0);
}

void MainWindowTest::placement_closingSavesTheFourEntries()
{
    zul::frmMain &window = fixture->open();
    window.move(40, 60);
    window.close();
    QCOMPARE(fixture->settings.writes, (QStringList { "MainLeft", "MainTop", "MainWidth", "MainHeight" }));
    QCOMPARE(fixture->settings.saves, 1); // the file is written once
    QCOMPARE(stored(fixture->settings, "MainLeft"), QStringLiteral("600"));
    QCOMPARE(stored(fixture->settings, "MainTop"), QStringLiteral("900"));
    QCOMPARE(stored(fixture->settings, "MainWidth"), QStringLiteral("5835"));
    QCOMPARE(stored(fixture->settings, "MainHeight"), QStringLiteral("4200"));
}

void MainWindowTest::placement_closingMinimisedSavesNothing()
{
    store(fixture->settings, "MainLeft", QStringLiteral("1500"));
    zul::frmMain &window = fixture->open();
    window.showMinimized();
    QTRY_VERIFY(window.isMinimized());
    window.close();
    QCOMPARE(fixture->settings.writes, QStringList());
    QCOMPARE(stored(fixture->settings, "MainLeft"), QStringLiteral("1500"));
}

// The place is not kept, the closing says why once, and the window closes all the same.
void MainWindowTest::placement_unwritableStoreIsSaidOnceAndCloses()
{
    fixture->settings.unwritable = true;
    zul::frmMain &window = fixture->open();
    window.close();
    QCOMPARE(fixture->settings.writes.size(), 4);
    QCOMPARE(fixture->settings.saves, 1);
    QCOMPARE(fixture->messageBoxes.shown.size(), 1);
    QCOMPARE(fixture->messageBoxes.shown.first().text,
        QStringLiteral("As configurações não foram gravadas: o disco está cheio."));
    QVERIFY(!window.isVisible());
}

// Closing on a signal, nobody may be there to answer a message box.
void MainWindowTest::placement_unwritableStoreOnASignal_showsNoMessage()
{
    fixture->settings.unwritable = true;
    zul::frmMain &window = fixture->open();
    window.closeOnSignal();
    QCOMPARE(fixture->settings.saves, 1);
    QCOMPARE(fixture->messageBoxes.shown.size(), 0);
    QVERIFY(!window.isVisible());
}

void MainWindowTest::placement_roundTripsThroughARealStore()
{
    QTemporaryDir folder;
    zul::UserSettingsStore settings(folder.path());
    const auto run = [&](const std::function<void(zul::frmMain &)> &use) {
        zul::frmMain window({ settings, fixture->messageBoxes, fixture->windows });
        window.Show();
        use(window);
        window.close();
    };
    run([](zul::frmMain &window) { window.move(120, 90); });
    run([](zul::frmMain &window) { QCOMPARE(window.pos(), QPoint(120, 90)); });
    QCOMPARE(settings.getSetting(QStringLiteral("Cálculo do Rating ZUL"), QStringLiteral("Settings"),
                 QStringLiteral("MainLeft"), QString()),
        std::optional<QString>(QStringLiteral("1800")));
}

QTEST_MAIN(MainWindowTest)
#include "tst_mainwindow.moc"

#pragma once

// The main window: a worksheet whose every edit runs its box's Change handling at once, updates
// one readiness flag and calls Habilita, which enables "Calcular rating" when all four flags
// hold. The opponents' list is edited slot by slot through Text4, chosen with HScroll1, and
// averaged into Text5, whose own Change handling takes the mean into the worksheet. The handlers
// rely on Qt running a control's handler nested inside the statement that changes its value in
// code (see platform/), exactly as a user's edit would.

#include "flag.h"

#include <QMainWindow>
#include <array>
#include <cstdint>
#include <optional>

class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QScrollBar;
class QStatusBar;

namespace zul {

class CheckBox;
class FittedLabel;
class MessageBoxes;
class ModalWindows;
class PointerHints;
class SettingsStore;
class TextBox;

struct MainWindowServices {
    SettingsStore &settings;
    MessageBoxes &messageBoxes;
    ModalWindows &windows;
};

class frmMain : public QMainWindow {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(frmMain)

public:
    explicit frmMain(const MainWindowServices &services);
    ~frmMain() override;

    // Loads the window (placement and worksheet reset) and shows it, at the stored place when
    // that place is on a screen, otherwise centred.
    void Show();

    QString statusText() const;

    // Closes as the close box does, for a signal: nobody may be there to answer a message, so a
    // store that cannot be written is said on the standard error instead.
    void closeOnSignal();

    static constexpr int ListSlots = 1000;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    friend class MainWindowInspector; // the randomized sessions read the worksheet's fields

    void createControls();
    void createMenu();
    void createHints();
    void fitControlsToFont();
    void fixSize();
    void setTabOrderAsDesigned();

    void Form_Load();
    void Form_Unload();
    void loadPlacement();
    void placeForFirstShowing();

    void Habilita();
    void Text1_Change();
    void Text2_Change();
    void Text3_Change();
    void Text5_Change();
    void Check1_Click();
    void Command2_Click();
    void Command3_Click();
    void mnuFileNew_Click();

    void HScroll1_Change();
    static QString slotCaption(int slot);
    void Text4_Change();
    void Text4_KeyPress(int &keyAscii);
    void Command1_Click();

    void mnuFile_Click();
    void mnuFileToll_Click();
    void mnuFileFide_Click();
    void mnuFileTournament_Click();
    void mnuFileRatingList_Click();
    void mnuFilePrint_Click();
    void mnuFileExit_Click();
    void mnuHelpAbout_Click();
    void mnuHelp_Click();
    void mnuHelpManual_Click();
    void mnuHelpKeys_Click();
    void showHint(const QString &text);

    SettingsStore &m_settings;
    MessageBoxes &m_messageBoxes;
    ModalWindows &m_windows;

    // Worksheet
    double ratingAnterior = 0;
    std::int16_t jogos = 0;
    double pontos = 0;
    double media = 0;
    std::int16_t k = 0;
    double esperado = 0;
    double novoRating = 0;
    Flag okRating = False;
    Flag okJogos = False;
    Flag okPontos = True;
    Flag okMedia = False;
    // Slot n holds the n-th opponent's rating; slot 0 is never used.
    std::array<std::int16_t, ListSlots> adv {};
    std::int16_t i = 0;

    // The stored left and top as last read, in twips; empty when the store could not be read.
    std::optional<QString> m_storedLeft;
    std::optional<QString> m_storedTop;

    CheckBox *Check1 = nullptr;
    CheckBox *Check2 = nullptr;
    CheckBox *Check3 = nullptr;
    CheckBox *Check4 = nullptr;
    CheckBox *Check5 = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *Label3 = nullptr;
    FittedLabel *Label4 = nullptr;
    QLabel *Label5 = nullptr;
    QLabel *Label7 = nullptr;
    TextBox *Text1 = nullptr;
    TextBox *Text2 = nullptr;
    TextBox *Text3 = nullptr;
    TextBox *Text4 = nullptr;
    TextBox *Text5 = nullptr;
    TextBox *Text6 = nullptr;
    QScrollBar *HScroll1 = nullptr;
    QPushButton *Command1 = nullptr;
    QPushButton *Command2 = nullptr;
    QPushButton *Command3 = nullptr;
    QStatusBar *sbStatusBar = nullptr;
    FittedLabel *m_statusLabel = nullptr;

    QMenu *mnuFile = nullptr;
    QAction *mnuFileNew = nullptr;
    QAction *mnuFileToll = nullptr;
    QAction *mnuFileFide = nullptr;
    QAction *mnuFileTournament = nullptr;
    QAction *mnuFileRatingList = nullptr;
    QAction *mnuFilePrint = nullptr;
    QAction *mnuFileExit = nullptr;
    QAction *mnuHelpAbout = nullptr;
    QMenu *mnuHelp = nullptr;
    QAction *mnuHelpManual = nullptr;
    QAction *mnuHelpKeys = nullptr;
    QAction *mnuHelpAboutHelp = nullptr;

    PointerHints *m_hints = nullptr;
    bool m_closingOnSignal = false;
};

} // namespace zul

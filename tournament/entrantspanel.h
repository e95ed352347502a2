#pragma once

// The Rodadas tab's players: typed in (numbered in the initial order until the first pairing, late
// entries after it) or edited, withdrawn, given the bye they ask for in a round not yet paired
// (half a point or none), or kept from meeting another; the players found in the FIDE list come
// with the rating of the event's rate. A round robin offers neither the bye (an absence lost by
// forfeit instead) nor forbidden pairs nor entries once paired, and says so. Each change goes
// through the tab, which writes the file.

#include "eventtables.h"
#include "playerlookup.h"
#include "runningevent.h"

#include <QWidget>
#include <functional>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTableWidget;

namespace zul {

class MessageBoxes;

namespace tournament {

class EntrantsPanel : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(EntrantsPanel)

public:
    // Runs the change on the event and writes the file; false when it was refused or not allowed.
    using Change = std::function<bool(const std::function<QString(RunningEvent &)> &)>;

    EntrantsPanel(MessageBoxes &messageBoxes, Change change, QWidget *parent = nullptr);

    // The event shown (none: no event open); the fields take input only when enabled.
    void setEvent(const RunningEvent *event, bool enabled);
    // A new event: the fields empty, a new player to type.
    void startOver();
    void focusName();
    // With the offline FIDE list, a player is found by ID or name (F3).
    void setLookup(PlayerLookup *lookup);

private:
    void createControls();
    void showEntrants();
    void showRoundRobin();
    std::optional<PlayerEntry> typedEntry();
    int selectedRank() const;

    void cmdAdd_Click();
    void cmdEdit_Click();
    void cmdWithdraw_Click();
    void cmdBye_Click();
    void cmdForbid_Click();
    void cmdFind_Click();
    void cboFound_Change();
    void cboRate_Change();

    MessageBoxes &m_messageBoxes;
    Change m_change;
    const RunningEvent *m_event = nullptr;
    bool m_enabled = false;
    PlayerLookup *m_lookup = nullptr;
    std::vector<FoundPlayer> m_found;
    int m_editing = 0; // the player whose entry is in the fields; 0: a new one

    QLineEdit *txtPlayerName = nullptr;
    QLineEdit *txtTitle = nullptr;
    QLineEdit *txtPlayerFederation = nullptr;
    QComboBox *cboSex = nullptr;
    QLineEdit *txtBirth = nullptr;
    QLineEdit *txtRating = nullptr;
    QLineEdit *txtFideId = nullptr;
    QPushButton *cmdAdd = nullptr;
    QPushButton *cmdEdit = nullptr;
    QPushButton *cmdWithdraw = nullptr;
    QPushButton *cmdBye = nullptr;
    QComboBox *cboByePoints = nullptr;
    QSpinBox *spnByeRound = nullptr;
    QPushButton *cmdForbid = nullptr;
    QSpinBox *spnForbidden = nullptr;
    QComboBox *cboRate = nullptr;
    QPushButton *cmdFind = nullptr;
    QComboBox *cboFound = nullptr;
    QTableWidget *grdEntrants = nullptr;
    std::optional<TableCells> m_entrantCells;
    QLabel *lblRoundRobin = nullptr;
};

} // namespace tournament
} // namespace zul

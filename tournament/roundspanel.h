#pragma once

// The "Rodadas" tab: the event being run on its file. The players are typed in (numbered in the
// initial order until the first pairing, late entries after it), withdrawn or given the bye they
// ask for; the rounds are paired (the pairing runs on a thread of its own, the tab saying so) and
// undone while no result is in; results are typed board by board from the keyboard
// (resultstable.h). Every change is written to the file at once, and eventChanged() tells the
// window, whose other tabs read the file again.

#include "eventtables.h"
#include "runningevent.h"

#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

class QAction;
class QLabel;
class QPushButton;
class QSpinBox;
class QTableWidget;

namespace zul {

class FileDialogs;
class MessageBoxes;
class PrintPreview;

namespace tournament {

class EntrantsPanel;
struct Sheet;
class PairingThread;
class PlayerLookup;
class ResultsTable;

class RoundsPanel : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(RoundsPanel)

public:
    RoundsPanel(FileDialogs &files, MessageBoxes &messageBoxes, QWidget *parent = nullptr);
    ~RoundsPanel() override;

    // Asks the event's header and where to save it; false when cancelled or refused.
    bool newEvent();
    // Runs the event in the file; a file already open is not read again. False when refused.
    bool openEvent(const QString &path);
    const RunningEvent *event() const;
    bool pairing() const { return m_thread != nullptr; }
    // With a printer's preview, the round's pairing sheet is printed, and the standings, the
    // crosstable and the wall chart.
    void setPrinting(PrintPreview *print);
    // With the offline FIDE list, players are found in it.
    void setLookup(PlayerLookup *lookup);

Q_SIGNALS:
    void eventChanged(const QString &path);

private:
    void createControls();
    QWidget *createRounds(QWidget *content);
    void refresh();
    void showBoards();
    QString playerText(int rank) const;
    // Runs the change on the event once the file may be written over; shows why not when refused.
    bool change(const std::function<QString(RunningEvent &)> &edit);
    bool mayWrite();

    void cmdPair_Click();
    void cmdUndo_Click();
    void cmdExport_Click();
    void cmdPrint_Click();
    void printSheet(Sheet (*build)(const RunningEvent &event));
    void pairingFinished();
    void spnRound_Change();
    void grdBoards_Result(int row, char result);
    void grdBoards_Confirm(int row);

    FileDialogs &m_files;
    MessageBoxes &m_messageBoxes;
    std::optional<RunningEvent> m_event;
    PairingThread *m_thread = nullptr;
    PrintPreview *m_print = nullptr;
    std::vector<BoardResult> m_boards;
    int m_boardsRound = 0; // the round the boards' table holds

    QLabel *lblEvent = nullptr;
    EntrantsPanel *pnlEntrants = nullptr;
    QSpinBox *spnRound = nullptr;
    ResultsTable *grdBoards = nullptr;
    std::optional<TableCells> m_boardCells;
    QLabel *lblUnpaired = nullptr;
    QPushButton *cmdPair = nullptr;
    QPushButton *cmdUndo = nullptr;
    QPushButton *cmdExport = nullptr;
    QPushButton *cmdPrint = nullptr;
    QPushButton *cmdPrintTables = nullptr;
    QAction *mnuWallChart = nullptr;
    QLabel *lblProgress = nullptr;
};

} // namespace tournament
} // namespace zul

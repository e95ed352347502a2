#pragma once

// The tournament window's title norms view: every player with Rp and, for each norm the player
// could seek, the verdict or the requirement that fails; the selected player's games with each
// one's part in Ra and in the counts, the norm's requirements with their articles, and the norm
// report saved as PDF for a norm made.

#include "titlenorms.h"

#include <QWidget>
#include <atomic>
#include <memory>

class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;
class QTimer;

namespace zul {

class FileDialogs;
class MessageBoxes;
class PrintPreview;

namespace tournament {
class BackgroundWork;
class NormsReport;
struct TrfEvent;

class NormsPanel : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(NormsPanel)

public:
    NormsPanel(FileDialogs &files, MessageBoxes &messageBoxes, QWidget *parent = nullptr);
    ~NormsPanel() override;

    // The event in place of the one before; the path names the PDF's suggested file. A small
    // event is judged at once; a larger one away from the window, which says how far it got and
    // can stop it, and shows the norms when they are ready.
    void setEvent(const TrfEvent &event, const QString &path);
    // Whether the norms of the last event are still being worked out.
    bool busy() const;
    const NormsReport *report() const { return m_report.get(); }
    // With a printer's preview, "Imprimir norma" prints the pages of the norm report's PDF.
    void setPrinting(PrintPreview *print);

private:
    void grdNormPlayers_SelectionChange();
    void cmbNorm_Change();
    void cmdNormPdf_Click();
    void cmdNormPrint_Click();
    void cmdNormCancel_Click();
    void tmrNormProgress_Timer();

    void reportReady(std::shared_ptr<NormsReport> report);
    void workEnded(bool cancelled);
    void showReport();
    int selectedRow() const;
    const NormVerdict *selectedVerdict() const;
    void showVerdict();

    FileDialogs &m_files;
    MessageBoxes &m_messageBoxes;
    QString m_path;
    std::shared_ptr<NormsReport> m_report;
    bool m_inPlace = false; // the report shown is the same event's after a change
    BackgroundWork *m_work = nullptr;
    std::shared_ptr<std::atomic<int>> m_done; // players judged by the current worker
    int m_total = 0;
    PrintPreview *m_print = nullptr;

    QTableWidget *grdNormPlayers = nullptr;
    QLabel *lblNorm = nullptr;
    QComboBox *cmbNorm = nullptr;
    QTableWidget *grdNormGames = nullptr;
    QTableWidget *grdRequirements = nullptr;
    QLabel *lblNormStatus = nullptr;
    QPushButton *cmdNormPdf = nullptr;
    QPushButton *cmdNormPrint = nullptr;
    QPushButton *cmdNormCancel = nullptr;
    QTimer *tmrNormProgress = nullptr;
};

} // namespace tournament
} // namespace zul

#pragma once

// "Novo torneio": the event's header (name, place, dates, host federation, arbiters, time
// control), the rate it is rated for, its rounds and its pairing system, and the tie-breaks,
// offered as the rules' defaults for the system chosen.

#include "runningevent.h"

#include <QDialog>

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QSpinBox;

namespace zul::tournament {

class NewEventDialog : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(NewEventDialog)

public:
    explicit NewEventDialog(QWidget *owner);

    EventSetup setup() const;

private:
    void cboSystem_Change();
    void dtpStart_Change();

    QLineEdit *txtName = nullptr;
    QLineEdit *txtCity = nullptr;
    QLineEdit *txtFederation = nullptr;
    QDateEdit *dtpStart = nullptr;
    QDateEdit *dtpEnd = nullptr;
    QLineEdit *txtChief = nullptr;
    QPlainTextEdit *txtDeputies = nullptr;
    QLineEdit *txtTimeControl = nullptr;
    QComboBox *cboRate = nullptr;
    QComboBox *cboSystem = nullptr;
    QSpinBox *spnRounds = nullptr;
    QLineEdit *txtTieBreaks = nullptr;
    QLabel *lblRules = nullptr;
};

} // namespace zul::tournament

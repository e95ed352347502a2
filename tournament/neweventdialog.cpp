#include "neweventdialog.h"

#include "rulestext.h"
#include "tiebreaks.h"

#include <QComboBox>
#include <QDate>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace zul::tournament {

namespace {

constexpr const char *DateFormat = "yyyy/MM/dd";

QString defaultTieBreaks(bool roundRobin)
{
    QStringList codes;
    for (const TieBreakChoice &choice : TieBreaks::defaults(roundRobin))
        codes << choice.code();
    return codes.join(QStringLiteral(", "));
}

} // namespace

NewEventDialog::NewEventDialog(QWidget *owner)
    : QDialog(owner)
{
    setObjectName(QStringLiteral("frmNovoTorneio"));
    setWindowTitle(tr("Novo torneio"));
    auto *form = new QFormLayout;
    const auto line = [this](const char *name) {
        auto *edit = new QLineEdit(this);
        edit->setObjectName(QLatin1String(name));
        return edit;
    };
    txtName = line("txtName");
    txtCity = line("txtCity");
    txtFederation = line("txtFederation");
    txtFederation->setMaxLength(3);
    txtFederation->setText(QStringLiteral("BRA"));
    const auto date = [this](const char *name) {
        auto *edit = new QDateEdit(QDate::currentDate(), this);
        edit->setObjectName(QLatin1String(name));
        edit->setDisplayFormat(QLatin1String(DateFormat));
        edit->setCalendarPopup(true);
        return edit;
    };
    dtpStart = date("dtpStart");
    dtpEnd = date("dtpEnd");
    txtChief = line("txtChief");
    txtDeputies = new QPlainTextEdit(this);
    txtDeputies->setObjectName(QStringLiteral("txtDeputies"));
    txtDeputies->setTabChangesFocus(true);
    txtDeputies->setMaximumHeight(txtDeputies->fontMetrics().height() * 4);
    txtTimeControl = line("txtTimeControl");
    // The rating a player found in the FIDE list is entered with.
    cboRate = new QComboBox(this);
    cboRate->setObjectName(QStringLiteral("cboRate"));
    cboRate->addItem(tr("clássico"), int(RateKind::Standard));
    cboRate->addItem(tr("rápido"), int(RateKind::Rapid));
    cboRate->addItem(tr("relâmpago"), int(RateKind::Blitz));
    cboSystem = new QComboBox(this);
    cboSystem->setObjectName(QStringLiteral("cboSystem"));
    cboSystem->addItem(tr("Suíço (sistema holandês)"), int(PairingSystem::Swiss));
    cboSystem->addItem(tr("Todos contra todos (tabelas de Berger)"), int(PairingSystem::RoundRobin));
    cboSystem->addItem(tr("Todos contra todos em dois turnos"), int(PairingSystem::DoubleRoundRobin));
    spnRounds = new QSpinBox(this);
    spnRounds->setObjectName(QStringLiteral("spnRounds"));
    spnRounds->setRange(1, 120);
    spnRounds->setValue(9);
    txtTieBreaks = line("txtTieBreaks");
    txtTieBreaks->setText(defaultTieBreaks(false));

    form->addRow(tr("&Nome:"), txtName);
    form->addRow(tr("&Local:"), txtCity);
    form->addRow(tr("Federação &anfitriã:"), txtFederation);
    form->addRow(tr("&Início:"), dtpStart);
    form->addRow(tr("&Fim:"), dtpEnd);
    form->addRow(tr("Árbitro &principal:"), txtChief);
    form->addRow(tr("Árbitros ad&juntos (um por linha):"), txtDeputies);
    form->addRow(tr("&Ritmo de jogo:"), txtTimeControl);
    form->addRow(tr("Ra&ting do torneio:"), cboRate);
    form->addRow(tr("&Sistema:"), cboSystem);
    form->addRow(tr("R&odadas:"), spnRounds);
    form->addRow(tr("&Desempates:"), txtTieBreaks);
    // The systems are those of the text in force when the event starts, which the standings follow.
    lblRules = new QLabel(this);
    lblRules->setObjectName(QStringLiteral("lblRules"));
    form->addRow(QString(), lblRules);
    dtpStart_Change();

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(tr("Criar"));
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("Cancelar"));
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(cboSystem, &QComboBox::currentIndexChanged, this, &NewEventDialog::cboSystem_Change);
    connect(dtpStart, &QDateEdit::dateChanged, this, &NewEventDialog::dtpStart_Change);
}

void NewEventDialog::dtpStart_Change()
{
    lblRules->setText(tr("Desempates do %1.").arg(RulesTexts::name(RulesTexts::inForceOn(dtpStart->date()))));
}

// A round robin's rounds come from its players; the tie-breaks follow the system while the user
// has not written others.
void NewEventDialog::cboSystem_Change()
{
    const bool roundRobin = PairingSystem(cboSystem->currentData().toInt()) != PairingSystem::Swiss;
    spnRounds->setEnabled(!roundRobin);
    if (txtTieBreaks->text() == defaultTieBreaks(!roundRobin))
        txtTieBreaks->setText(defaultTieBreaks(roundRobin));
}

EventSetup NewEventDialog::setup() const
{
    EventSetup setup;
    setup.name = txtName->text();
    setup.city = txtCity->text();
    setup.federation = txtFederation->text();
    setup.startDate = dtpStart->date().toString(QLatin1String(DateFormat));
    setup.endDate = dtpEnd->date().toString(QLatin1String(DateFormat));
    setup.chiefArbiter = txtChief->text();
    for (const QString &deputy : txtDeputies->toPlainText().split(u'\n')) {
        if (!deputy.trimmed().isEmpty())
            setup.deputyArbiters << deputy.trimmed();
    }
    setup.timeControl = txtTimeControl->text();
    setup.rate = RateKind(cboRate->currentData().toInt());
    setup.system = PairingSystem(cboSystem->currentData().toInt());
    setup.rounds = setup.system == PairingSystem::Swiss ? spnRounds->value() : 0;
    setup.tieBreaks = txtTieBreaks->text();
    return setup;
}

} // namespace zul::tournament

#include "entrantspanel.h"

#include "eventtables.h"
#include "gameinput.h"
#include "messageboxes.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <map>

namespace zul::tournament {

namespace {

enum EntrantColumn { RankColumn, NameColumn, TitleColumn, FederationColumn, RatingColumn, PointsColumn, StateColumn };

} // namespace

EntrantsPanel::EntrantsPanel(MessageBoxes &messageBoxes, Change change, QWidget *parent)
    : QWidget(parent)
    , m_messageBoxes(messageBoxes)
    , m_change(std::move(change))
{
    setObjectName(QStringLiteral("pnlEntrants"));
    createControls();
    setEvent(nullptr, false);
}

void EntrantsPanel::setEvent(const RunningEvent *event, bool enabled)
{
    m_event = event;
    m_enabled = event && enabled;
    for (QWidget *control :
        std::initializer_list<QWidget *> { txtPlayerName, txtTitle, txtPlayerFederation, cboSex, txtBirth, txtRating,
            txtFideId, cmdAdd, cmdEdit, cmdWithdraw, cmdBye, cmdForbid, spnForbidden, cboRate, cmdFind, cboFound })
        control->setEnabled(m_enabled);
    // A bye (in a round robin, an absence lost by forfeit) is asked for any round not yet paired.
    const int next = event ? event->pairedRounds() + 1 : 1;
    const int last = event ? event->plannedRounds() : 0;
    for (QWidget *control : std::initializer_list<QWidget *> { cmdBye, cboByePoints, spnByeRound })
        control->setEnabled(m_enabled && next <= last);
    spnByeRound->setRange(next, std::max(next, last));
    if (event) {
        const QSignalBlocker quiet(cboRate);
        cboRate->setCurrentIndex(std::max(0, cboRate->findData(int(event->rate()))));
    }
    showRoundRobin();
    showEntrants();
}

// What a round robin does not offer is greyed out and said why (roundrobinrules.h): no forbidden
// pair, no entry once paired, and an absence for the round instead of the half-point bye.
void EntrantsPanel::showRoundRobin()
{
    const bool roundRobin = m_event && m_event->system() != PairingSystem::Swiss;
    const bool paired = m_event && m_event->pairedRounds() > 0;
    cmdBye->setText(roundRobin ? tr("Ausência na rodada (&W.O.)") : tr("Pedir &bye"));
    cmdBye->setToolTip(roundRobin
            ? tr("Na rodada ao lado, ainda não emparceirada, o jogador perde por W.O. a partida da "
                 "tabela; de novo, cancela")
            : tr("Bye do jogador selecionado na rodada ao lado, ainda não emparceirada; de novo, "
                 "cancela"));
    // An absence has no points to choose.
    if (roundRobin)
        cboByePoints->setCurrentIndex(cboByePoints->findData(int('Z')));
    cboByePoints->setEnabled(cboByePoints->isEnabled() && !roundRobin);
    cmdForbid->setEnabled(m_enabled && !roundRobin);
    spnForbidden->setEnabled(m_enabled && !roundRobin);
    cmdAdd->setEnabled(m_enabled && !(roundRobin && paired && m_editing == 0));
    lblRoundRobin->setVisible(roundRobin);
    if (!roundRobin)
        return;
    lblRoundRobin->setText(paired
            ? tr("Todos contra todos já emparceirado: não entram jogadores, pois a tabela de Berger foi fixada pelo "
                 "número de jogadores; todos se enfrentam, sem encontro proibido; quem se retira ou falta a uma "
                 "rodada perde por W.O. as partidas da tabela.")
            : tr("Todos contra todos: os jogadores entram até a rodada 1 ser emparceirada; todos se enfrentam, sem "
                 "encontro proibido; quem se retira ou falta a uma rodada perde por W.O. as partidas da tabela."));
}

void EntrantsPanel::setLookup(PlayerLookup *lookup)
{
    m_lookup = lookup;
    for (QWidget *control : std::initializer_list<QWidget *> { cboRate, cmdFind, cboFound })
        control->setVisible(m_lookup != nullptr);
}

// The event's month: the list of the month the event starts in, where the program holds it.
void EntrantsPanel::cmdFind_Click()
{
    if (!m_lookup || !m_event || !m_enabled)
        return;
    const QString typed = txtFideId->text().trimmed().isEmpty() ? txtPlayerName->text() : txtFideId->text();
    const QString start = m_event->event().startDate;
    const QString month = start.size() >= 7 ? start.left(4) + u'-' + start.mid(5, 2) : QString();
    const QSignalBlocker quiet(cboFound);
    cboFound->clear();
    m_found = m_lookup->find(typed, month, m_event->rate(), 50);
    if (m_found.empty()) {
        m_messageBoxes.show(
            this, tr("Ninguém na lista FIDE com \"%1\".").arg(typed.trimmed()), QString(), MessageBoxes::Icon::None);
        return;
    }
    for (const FoundPlayer &found : m_found) {
        const PlayerEntry &entry = found.entry;
        cboFound->addItem(tr("%1 (%2), ID %3, %4, lista de %5")
                              .arg(entry.name, entry.federation)
                              .arg(entry.fideId)
                              .arg(entry.rating > 0 ? QString::number(entry.rating) : tr("sem rating"))
                              .arg(found.month));
    }
    cboFound->setCurrentIndex(0);
    cboFound_Change();
    cboFound->setFocus();
}

void EntrantsPanel::cboFound_Change()
{
    const int at = cboFound->currentIndex();
    if (at < 0 || at >= int(m_found.size()))
        return;
    const PlayerEntry &entry = m_found[std::size_t(at)].entry;
    txtPlayerName->setText(entry.name);
    txtTitle->setText(entry.title);
    txtPlayerFederation->setText(entry.federation);
    cboSex->setCurrentIndex(std::max(0, cboSex->findData(entry.sex)));
    txtBirth->setText(entry.birthYear > 0 ? QString::number(entry.birthYear) : QString());
    txtRating->setText(entry.rating > 0 ? QString::number(entry.rating) : QString());
    txtFideId->setText(QString::number(entry.fideId));
}

// The event's rate, which the event file keeps: the ratings found are of it.
void EntrantsPanel::cboRate_Change()
{
    if (!m_event || !m_enabled)
        return;
    const auto rate = RateKind(cboRate->currentData().toInt());
    if (rate == m_event->rate() || m_change([rate](RunningEvent &event) { return event.setRate(rate); }))
        return;
    const QSignalBlocker quiet(cboRate);
    cboRate->setCurrentIndex(std::max(0, cboRate->findData(int(m_event->rate()))));
}

void EntrantsPanel::startOver()
{
    m_editing = 0;
    cmdAdd->setText(tr("&Adicionar jogador"));
    for (QLineEdit *edit : { txtPlayerName, txtTitle, txtPlayerFederation, txtBirth, txtRating, txtFideId })
        edit->clear();
    cboSex->setCurrentIndex(0);
    showRoundRobin();
}

void EntrantsPanel::focusName()
{
    txtPlayerName->setFocus();
}

void EntrantsPanel::createControls()
{
    QWidget *page = this;
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    // Two lines of fields: the name with the title and federation, then the rest.
    auto *fields = new QGridLayout;
    const auto place = [&](QWidget *edit, const QString &label, int row, int column, int span) {
        auto *caption = new QLabel(label, page);
        caption->setBuddy(edit);
        fields->addWidget(caption, row, column, 1, span);
        fields->addWidget(edit, row + 1, column, 1, span);
    };
    const auto field
        = [&](QLineEdit *&edit, const char *name, const QString &label, int maxLength, int row, int column, int span) {
              edit = new QLineEdit(page);
              edit->setObjectName(QLatin1String(name));
              edit->setMaxLength(maxLength);
              edit->setAccessibleName(QString(label).remove(u'&').remove(u':'));
              place(edit, label, row, column, span);
              connect(edit, &QLineEdit::returnPressed, this, &EntrantsPanel::cmdAdd_Click);
          };
    field(txtPlayerName, "txtPlayerName", tr("No&me:"), 33, 0, 0, 2);
    field(txtTitle, "txtTitle", tr("Título (&GM, IM...):"), 3, 0, 2, 1);
    field(txtPlayerFederation, "txtPlayerFederation", tr("&Federação:"), 3, 0, 3, 1);
    cboSex = new QComboBox(page);
    cboSex->setObjectName(QStringLiteral("cboSex"));
    cboSex->addItem(tr("não informado"), QString());
    cboSex->addItem(tr("masculino"), QStringLiteral("m"));
    cboSex->addItem(tr("feminino"), QStringLiteral("w"));
    place(cboSex, tr("&Sexo:"), 2, 0, 1);
    field(txtBirth, "txtBirth", tr("Ano de nas&cimento:"), 4, 2, 1, 1);
    field(txtRating, "txtRating", tr("&Rating:"), 4, 2, 2, 1);
    field(txtFideId, "txtFideId", tr("ID FI&DE:"), 11, 2, 3, 1);
    for (int column = 0; column < 4; ++column)
        fields->setColumnStretch(column, 1);
    txtBirth->setValidator(new QIntValidator(0, 9999, txtBirth));
    txtRating->setValidator(new QIntValidator(0, 9999, txtRating));
    layout->addLayout(fields);

    cmdAdd = new QPushButton(tr("&Adicionar jogador"), page);
    cmdAdd->setObjectName(QStringLiteral("cmdAdd"));
    cmdEdit = new QPushButton(tr("&Editar jogador"), page);
    cmdEdit->setObjectName(QStringLiteral("cmdEdit"));
    cmdWithdraw = new QPushButton(tr("Re&tirar do torneio"), page);
    cmdWithdraw->setObjectName(QStringLiteral("cmdWithdraw"));
    cmdBye = new QPushButton(tr("Pedir &bye"), page);
    cmdBye->setObjectName(QStringLiteral("cmdBye"));
    cboByePoints = new QComboBox(page);
    cboByePoints->setObjectName(QStringLiteral("cboByePoints"));
    cboByePoints->setAccessibleName(tr("Valor do bye pedido"));
    cboByePoints->addItem(tr("de ½ ponto"), int('H'));
    cboByePoints->addItem(tr("sem ponto"), int('Z'));
    auto *byeCaption = new QLabel(tr("na rodada:"), page);
    spnByeRound = new QSpinBox(page);
    spnByeRound->setObjectName(QStringLiteral("spnByeRound"));
    spnByeRound->setAccessibleName(tr("Rodada do bye pedido"));
    byeCaption->setBuddy(spnByeRound);
    // The offline FIDE list, when the program has one: the ID typed, else the name.
    cboRate = new QComboBox(page);
    cboRate->setObjectName(QStringLiteral("cboRate"));
    cboRate->setAccessibleName(tr("Rating do torneio"));
    cboRate->addItem(tr("rating clássico"), int(RateKind::Standard));
    cboRate->addItem(tr("rating rápido"), int(RateKind::Rapid));
    cboRate->addItem(tr("rating relâmpago"), int(RateKind::Blitz));
    cmdFind = new QPushButton(tr("Procurar na lista FIDE (F3)"), page);
    cmdFind->setObjectName(QStringLiteral("cmdFind"));
    cmdFind->setShortcut(QKeySequence(Qt::Key_F3));
    cmdFind->setToolTip(tr("Procura o ID FIDE digitado, ou o nome, na lista de ratings importada"));
    cboFound = new QComboBox(page);
    cboFound->setObjectName(QStringLiteral("cboFound"));
    cboFound->setAccessibleName(tr("Jogadores encontrados na lista FIDE"));
    cboFound->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    cboFound->setMinimumContentsLength(24);
    auto *findRow = new QHBoxLayout;
    findRow->addWidget(cboRate);
    findRow->addWidget(cmdFind);
    findRow->addWidget(cboFound, 1);
    layout->addLayout(findRow);
    for (QWidget *control : std::initializer_list<QWidget *> { cboRate, cmdFind, cboFound })
        control->setVisible(false);

    auto *buttons = new QHBoxLayout;
    for (QPushButton *button : { cmdAdd, cmdEdit, cmdWithdraw })
        buttons->addWidget(button);
    buttons->addStretch();
    layout->addLayout(buttons);
    auto *byeRow = new QHBoxLayout;
    byeRow->addWidget(cmdBye);
    byeRow->addWidget(cboByePoints);
    byeRow->addWidget(byeCaption);
    byeRow->addWidget(spnByeRound);
    byeRow->addStretch();
    layout->addLayout(byeRow);
    cmdForbid = new QPushButton(tr("Proibir ou liberar o encontro com o nº:"), page);
    cmdForbid->setObjectName(QStringLiteral("cmdForbid"));
    cmdForbid->setToolTip(tr("O jogador selecionado e o do número ao lado não serão emparceirados; de novo, "
                             "podem ser"));
    spnForbidden = new QSpinBox(page);
    spnForbidden->setObjectName(QStringLiteral("spnForbidden"));
    spnForbidden->setAccessibleName(tr("Número do jogador que não deve enfrentar o selecionado"));
    spnForbidden->setRange(1, 9999);
    auto *forbidRow = new QHBoxLayout;
    forbidRow->addWidget(cmdForbid);
    forbidRow->addWidget(spnForbidden);
    forbidRow->addStretch();
    layout->addLayout(forbidRow);
    lblRoundRobin = new QLabel(page);
    lblRoundRobin->setObjectName(QStringLiteral("lblRoundRobin"));
    lblRoundRobin->setWordWrap(true);
    lblRoundRobin->setVisible(false);
    layout->addWidget(lblRoundRobin);

    auto *caption = new QLabel(tr("&Jogadores:"), page);
    grdEntrants = prepareTable(new QTableWidget(page), "grdEntrants",
        { tr("Nº"), tr("Nome"), tr("Título"), tr("Fed."), tr("Rating"), tr("Pontos"), tr("Situação") });
    grdEntrants->setAccessibleName(tr("Jogadores"));
    m_entrantCells.emplace(grdEntrants);
    caption->setBuddy(grdEntrants);
    layout->addWidget(caption);
    layout->addWidget(grdEntrants, 1);

    connect(cmdAdd, &QPushButton::clicked, this, &EntrantsPanel::cmdAdd_Click);
    connect(cmdEdit, &QPushButton::clicked, this, &EntrantsPanel::cmdEdit_Click);
    connect(cmdWithdraw, &QPushButton::clicked, this, &EntrantsPanel::cmdWithdraw_Click);
    connect(cmdBye, &QPushButton::clicked, this, &EntrantsPanel::cmdBye_Click);
    connect(cmdForbid, &QPushButton::clicked, this, &EntrantsPanel::cmdForbid_Click);
    connect(cmdFind, &QPushButton::clicked, this, &EntrantsPanel::cmdFind_Click);
    connect(cboFound, &QComboBox::activated, this, &EntrantsPanel::cboFound_Change);
    connect(cboFound, &QComboBox::currentIndexChanged, this, &EntrantsPanel::cboFound_Change);
    connect(cboRate, &QComboBox::currentIndexChanged, this, &EntrantsPanel::cboRate_Change);
    for (QPushButton *button : { cmdAdd, cmdEdit, cmdWithdraw, cmdBye, cmdForbid, cmdFind }) {
        button->setAutoDefault(false);
        button->setDefault(false);
    }
}

void EntrantsPanel::showEntrants()
{
    const int selected = selectedRank();
    if (!m_event) {
        grdEntrants->setRowCount(0);
        return;
    }
    const std::vector<TrfPlayer> &players = m_event->event().players;
    const int next = m_event->pairedRounds() + 1;
    const bool resized = grdEntrants->rowCount() != int(players.size());
    grdEntrants->setRowCount(int(players.size()));
    // The byes asked for rounds not yet paired: the next round's as its line may write it, the
    // others as their records keep them.
    std::map<int, std::vector<std::pair<int, char>>> asked;
    for (const TrfAbsence &absence : m_event->event().absences) {
        for (const int rank : absence.ranks) {
            if (absence.round >= next)
                asked[rank].emplace_back(absence.round, absence.result);
        }
    }
    std::map<int, QStringList> barred; // whom each may not meet
    for (const TrfForbiddenPairs &group : m_event->event().forbiddenPairs) {
        for (const int rank : group.ranks) {
            for (const int other : group.ranks) {
                if (other != rank)
                    barred[rank] << QString::number(other);
            }
        }
    }
    TableCells &cells = *m_entrantCells;
    for (int row = 0; row < int(players.size()); ++row) {
        const TrfPlayer &player = players[std::size_t(row)];
        int halves = 0;
        for (const RoundEntry &entry : player.rounds)
            halves += entry.halves();
        QString state;
        if (m_event->withdrawn(player.rank)) {
            state = tr("retirado");
        } else {
            const bool roundRobin = m_event->system() != PairingSystem::Swiss;
            std::vector<std::pair<int, char>> byes = asked[player.rank];
            for (int round = next; round <= int(player.rounds.size()); ++round) {
                if (player.rounds[std::size_t(round - 1)].opponent == 0)
                    byes.emplace_back(round, player.rounds[std::size_t(round - 1)].result);
            }
            std::sort(byes.begin(), byes.end());
            QStringList each;
            for (const auto &[round, result] : byes)
                each << (result == 'H'  ? tr("bye de ½ ponto pedido para a rodada %1").arg(round)
                        : result == 'F' ? tr("bye de 1 ponto na rodada %1").arg(round)
                        : roundRobin    ? tr("ausente na rodada %1: perde por W.O.").arg(round)
                                        : tr("ausente na rodada %1").arg(round));
            state = each.join(QStringLiteral("; "));
        }
        if (const auto found = barred.find(player.rank); found != barred.end()) {
            const QString never = tr("não enfrenta o nº %1").arg(found->second.join(QStringLiteral(", ")));
            state = state.isEmpty() ? never : state + QStringLiteral("; ") + never;
        }
        cells.set(row, RankColumn, QString::number(player.rank), Qt::AlignRight);
        cells.set(row, NameColumn, player.name);
        cells.set(row, TitleColumn, player.title);
        cells.set(row, FederationColumn, player.federation);
        cells.set(row, RatingColumn, player.rating > 0 ? QString::number(player.rating) : QString(), Qt::AlignRight);
        cells.set(row, PointsColumn, fide::halvesText(halves), Qt::AlignRight);
        cells.set(row, StateColumn, state);
        if (player.rank == selected && grdEntrants->currentRow() != row)
            grdEntrants->setCurrentCell(row, NameColumn);
    }
    // A state grows as byes are asked ("bye de ½ ponto pedido para a rodada 3"): its column with it.
    cells.fitColumns(resized);
}

void EntrantsPanel::cmdForbid_Click()
{
    const int rank = selectedRank();
    const int other = spnForbidden->value();
    if (!m_event || rank == 0)
        return;
    const bool barred = m_event->forbidden(rank, other);
    m_change([rank, other, barred](RunningEvent &event) {
        return barred ? event.allowPair(rank, other) : event.forbidPair(rank, other);
    });
}

int EntrantsPanel::selectedRank() const
{
    const int row = grdEntrants->currentRow();
    const QTableWidgetItem *item = row >= 0 ? grdEntrants->item(row, RankColumn) : nullptr;
    return item ? item->text().toInt() : 0;
}

std::optional<PlayerEntry> EntrantsPanel::typedEntry()
{
    PlayerEntry entry;
    entry.name = txtPlayerName->text();
    entry.title = txtTitle->text();
    entry.federation = txtPlayerFederation->text();
    entry.sex = cboSex->currentData().toString();
    entry.birthYear = txtBirth->text().toInt();
    entry.rating = txtRating->text().toInt();
    bool ok = true;
    entry.fideId = txtFideId->text().trimmed().isEmpty() ? 0 : txtFideId->text().trimmed().toLongLong(&ok);
    if (!ok) {
        m_messageBoxes.show(this, tr("O ID FIDE é um número."), QString(), MessageBoxes::Icon::Warning);
        return std::nullopt;
    }
    return entry;
}

void EntrantsPanel::cmdAdd_Click()
{
    if (!m_event || !m_enabled)
        return;
    const std::optional<PlayerEntry> entry = typedEntry();
    if (!entry)
        return;
    const int editing = m_editing;
    const bool done = m_change([&entry, editing](RunningEvent &event) {
        return editing > 0 ? event.editPlayer(editing, *entry) : event.addPlayer(*entry);
    });
    if (!done)
        return;
    m_editing = 0;
    for (QLineEdit *edit : { txtPlayerName, txtTitle, txtPlayerFederation, txtBirth, txtRating, txtFideId })
        edit->clear();
    cboSex->setCurrentIndex(0);
    cboFound->clear();
    m_found.clear();
    cmdAdd->setText(tr("&Adicionar jogador"));
    txtPlayerName->setFocus();
}

void EntrantsPanel::cmdEdit_Click()
{
    const int rank = selectedRank();
    if (!m_event || rank == 0)
        return;
    for (const TrfPlayer &player : m_event->event().players) {
        if (player.rank != rank)
            continue;
        txtPlayerName->setText(player.name);
        txtTitle->setText(player.title);
        txtPlayerFederation->setText(player.federation);
        cboSex->setCurrentIndex(std::max(0, cboSex->findData(player.sex)));
        txtBirth->setText(player.birthYear > 0 ? QString::number(player.birthYear) : QString());
        txtRating->setText(player.rating > 0 ? QString::number(player.rating) : QString());
        txtFideId->setText(player.fideId > 0 ? QString::number(player.fideId) : QString());
    }
    m_editing = rank;
    cmdAdd->setText(tr("Gravar &alterações"));
    showRoundRobin();
    txtPlayerName->setFocus();
}

void EntrantsPanel::cmdWithdraw_Click()
{
    const int rank = selectedRank();
    if (rank > 0)
        m_change([rank](RunningEvent &event) { return event.withdraw(rank); });
}

void EntrantsPanel::cmdBye_Click()
{
    const int rank = selectedRank();
    if (!m_event || rank == 0)
        return;
    const int round = spnByeRound->value();
    // A round robin's player is away for the round, and loses its game by forfeit.
    const char points = m_event->system() != PairingSystem::Swiss ? 'Z' : char(cboByePoints->currentData().toInt());
    const bool asked = m_event->requestedBye(rank, round) == points;
    m_change([rank, round, points, asked](
                 RunningEvent &event) { return event.requestBye(rank, asked ? '?' : points, round); });
}

} // namespace zul::tournament

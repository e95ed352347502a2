#include "roundspanel.h"

#include "crosstablesheet.h"
#include "entrantspanel.h"
#include "eventtables.h"
#include "filedialogs.h"
#include "gameinput.h"
#include "messageboxes.h"
#include "neweventdialog.h"
#include "pairingsheet.h"
#include "pairingthread.h"
#include "printpreview.h"
#include "requestedbyes.h"
#include "resultstable.h"
#include "standingssheet.h"
#include "trfwriter.h"
#include "wallchartsheet.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>
#include <map>

namespace zul::tournament {

namespace {

enum BoardColumn { BoardColumnNumber, WhiteColumn, ResultColumn, BlackColumn };

QString systemName(PairingSystem system)
{
    switch (system) {
    case PairingSystem::RoundRobin:
        return RoundsPanel::tr("todos contra todos");
    case PairingSystem::DoubleRoundRobin:
        return RoundsPanel::tr("todos contra todos em dois turnos");
    case PairingSystem::Swiss:
        break;
    }
    return RoundsPanel::tr("suíço, sistema holandês");
}

} // namespace

RoundsPanel::RoundsPanel(FileDialogs &files, MessageBoxes &messageBoxes, QWidget *parent)
    : QWidget(parent)
    , m_files(files)
    , m_messageBoxes(messageBoxes)
{
    setObjectName(QStringLiteral("pnlRounds"));
    createControls();
    refresh();
}

// A pairing under way is let finish: the engine has no point at which to stop.
RoundsPanel::~RoundsPanel()
{
    if (m_thread) {
        QObject::disconnect(m_thread, nullptr, this, nullptr);
        m_thread->wait();
    }
}

// On a small screen, or in a large font, the tab scrolls rather than widen the window past it.
void RoundsPanel::createControls()
{
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *scroller = new QScrollArea(this);
    scroller->setObjectName(QStringLiteral("scrRounds"));
    scroller->setWidgetResizable(true);
    scroller->setFrameShape(QFrame::NoFrame);
    outer->addWidget(scroller);
    auto *content = new QWidget(scroller);
    scroller->setWidget(content);
    auto *layout = new QVBoxLayout(content);
    lblEvent = new QLabel(content);
    lblEvent->setWordWrap(true);
    lblEvent->setObjectName(QStringLiteral("lblRoundsEvent"));
    lblEvent->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(lblEvent);
    auto *columns = new QHBoxLayout;
    pnlEntrants = new EntrantsPanel(
        m_messageBoxes, [this](const std::function<QString(RunningEvent &)> &edit) { return change(edit); }, content);
    columns->addWidget(pnlEntrants, 1);
    columns->addWidget(createRounds(content), 1);
    layout->addLayout(columns, 1);
    // Enter belongs to the fields and the boards; no button takes it as the default.
    for (QPushButton *button : findChildren<QPushButton *>()) {
        button->setAutoDefault(false);
        button->setDefault(false);
    }
}

QWidget *RoundsPanel::createRounds(QWidget *content)
{
    auto *page = new QWidget(content);
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *top = new QHBoxLayout;
    auto *roundCaption = new QLabel(tr("Rodada e&xibida:"), page);
    spnRound = new QSpinBox(page);
    spnRound->setObjectName(QStringLiteral("spnRound"));
    spnRound->setAccessibleName(tr("Rodada exibida"));
    roundCaption->setBuddy(spnRound);
    cmdPair = new QPushButton(tr("Em&parceirar rodada"), page);
    cmdPair->setObjectName(QStringLiteral("cmdPair"));
    cmdUndo = new QPushButton(tr("Desfa&zer emparceiramento"), page);
    cmdUndo->setObjectName(QStringLiteral("cmdUndo"));
    cmdUndo->setToolTip(tr("Só enquanto a rodada não tem nenhum resultado"));
    cmdPrint = new QPushButton(tr("Imprimir a fol&ha da rodada..."), page);
    cmdPrint->setObjectName(QStringLiteral("cmdRoundPrint"));
    cmdPrint->setVisible(false);
    // The event's other printed tables, from a menu that the keyboard opens as well.
    cmdPrintTables = new QPushButton(tr("Imprimir &quadros"), page);
    cmdPrintTables->setObjectName(QStringLiteral("cmdPrintTables"));
    cmdPrintTables->setToolTip(tr("Classificação, tabela cruzada e quadro de resultados, vistos antes de imprimir"));
    cmdPrintTables->setVisible(false);
    auto *tables = new QMenu(cmdPrintTables);
    tables->setObjectName(QStringLiteral("mnuPrintTables"));
    QAction *mnuStandings = tables->addAction(tr("&Classificação..."));
    QAction *mnuCrosstable = tables->addAction(tr("&Tabela cruzada..."));
    mnuWallChart = tables->addAction(tr("&Quadro de resultados..."));
    cmdPrintTables->setMenu(tables);
    cmdExport = new QPushButton(tr("Exportar TRF&16"), page);
    cmdExport->setObjectName(QStringLiteral("cmdExport"));
    cmdExport->setToolTip(tr("Grava o torneio no leiaute TRF16, para programas que só leem esse"));
    top->addWidget(roundCaption);
    top->addWidget(spnRound);
    top->addStretch();
    top->addWidget(cmdPair);
    top->addWidget(cmdUndo);
    layout->addLayout(top);
    lblProgress = new QLabel(page);
    lblProgress->setObjectName(QStringLiteral("lblProgress"));
    auto *second = new QHBoxLayout;
    second->addWidget(lblProgress, 1);
    second->addWidget(cmdPrint);
    second->addWidget(cmdPrintTables);
    second->addWidget(cmdExport);
    layout->addLayout(second);

    auto *caption = new QLabel(tr("Mesas e res&ultados (1 = 0 + −, Delete apaga):"), page);
    grdBoards = new ResultsTable(page);
    prepareTable(grdBoards, "grdBoards", { tr("Mesa"), tr("Brancas"), tr("Resultado"), tr("Pretas") });
    grdBoards->setAccessibleName(tr("Mesas e resultados"));
    m_boardCells.emplace(grdBoards);
    caption->setBuddy(grdBoards);
    layout->addWidget(caption);
    layout->addWidget(grdBoards, 1);
    lblUnpaired = new QLabel(page);
    lblUnpaired->setObjectName(QStringLiteral("lblUnpaired"));
    lblUnpaired->setWordWrap(true);
    layout->addWidget(lblUnpaired);

    connect(cmdPair, &QPushButton::clicked, this, &RoundsPanel::cmdPair_Click);
    connect(cmdUndo, &QPushButton::clicked, this, &RoundsPanel::cmdUndo_Click);
    connect(cmdExport, &QPushButton::clicked, this, &RoundsPanel::cmdExport_Click);
    connect(cmdPrint, &QPushButton::clicked, this, &RoundsPanel::cmdPrint_Click);
    connect(mnuStandings, &QAction::triggered, this, [this] { printSheet(&standingsSheet); });
    connect(mnuCrosstable, &QAction::triggered, this, [this] { printSheet(&crosstableSheet); });
    connect(mnuWallChart, &QAction::triggered, this, [this] { printSheet(&wallChartSheet); });
    connect(spnRound, &QSpinBox::valueChanged, this, &RoundsPanel::spnRound_Change);
    connect(grdBoards, &ResultsTable::resultTyped, this, &RoundsPanel::grdBoards_Result);
    connect(grdBoards, &ResultsTable::confirmed, this, &RoundsPanel::grdBoards_Confirm);
    return page;
}

const RunningEvent *RoundsPanel::event() const
{
    return m_event ? &*m_event : nullptr;
}

bool RoundsPanel::newEvent()
{
    NewEventDialog dialog(this);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    const EventSetup setup = dialog.setup();
    const QString name = setup.name.trimmed().isEmpty() ? tr("torneio") : setup.name.trimmed();
    QString path = m_files.saveFileName(
        this, tr("Salvar o torneio"), QDir::home().filePath(name + QStringLiteral(".trf")), tr("Torneios TRF (*.trf)"));
    if (path.isEmpty())
        return false;
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".trf");
    std::variant<RunningEvent, QString> made = RunningEvent::create(setup, path);
    if (const QString *why = std::get_if<QString>(&made)) {
        m_messageBoxes.show(this, *why, QString(), MessageBoxes::Icon::Warning);
        return false;
    }
    m_event = std::get<RunningEvent>(std::move(made));
    pnlEntrants->startOver();
    refresh();
    pnlEntrants->focusName();
    Q_EMIT eventChanged(path);
    return true;
}

bool RoundsPanel::openEvent(const QString &path)
{
    if (m_event && QFileInfo(m_event->path()) == QFileInfo(path))
        return true;
    if (m_thread)
        return false;
    std::variant<RunningEvent, QString> opened = RunningEvent::open(path);
    if (std::holds_alternative<QString>(opened))
        return false;
    m_event = std::get<RunningEvent>(std::move(opened));
    pnlEntrants->startOver();
    refresh();
    spnRound->setValue(spnRound->maximum());
    // An event without players yet is opened to be given them.
    if (m_event->event().players.empty())
        pnlEntrants->focusName();
    return true;
}

bool RoundsPanel::mayWrite()
{
    if (!m_event)
        return false;
    if (m_event->ownFile())
        return true;
    // A file from another program, or edited by hand, is not written over without asking.
    if (!m_messageBoxes.confirm(this,
            tr("%1 não foi gravado por este programa (ou foi editado à mão). Gravar o torneio por cima dele?")
                .arg(QDir::toNativeSeparators(m_event->path())),
            QString()))
        return false;
    m_event->allowOverwrite();
    return true;
}

bool RoundsPanel::change(const std::function<QString(RunningEvent &)> &edit)
{
    if (!mayWrite())
        return false;
    const QString problem = edit(*m_event);
    refresh();
    if (!problem.isEmpty()) {
        m_messageBoxes.show(this, problem, QString(), MessageBoxes::Icon::Warning);
        return false;
    }
    Q_EMIT eventChanged(m_event->path());
    return true;
}

void RoundsPanel::refresh()
{
    const bool open = m_event.has_value();
    const bool busy = m_thread != nullptr;
    if (open) {
        const TrfEvent &event = m_event->event();
        const int rounds = m_event->plannedRounds();
        lblEvent->setText(tr("%1 — %2, %3 rodadas, %4 jogadores. Arquivo: %5")
                              .arg(event.name.isEmpty() ? tr("(sem nome)") : event.name, systemName(m_event->system()))
                              .arg(rounds)
                              .arg(event.players.size())
                              .arg(QDir::toNativeSeparators(m_event->path()))
            + (event.problems.empty() ? QString()
                                      : u' '
                        + tr("O arquivo tem %1 linha(s) com problemas, listadas na primeira aba; emparceirar pede que "
                             "sejam corrigidas.")
                              .arg(event.problems.size())));
    } else {
        lblEvent->setText(tr("Nenhum torneio em andamento: \"Novo torneio...\" cria um."));
    }
    grdBoards->setEnabled(open && !busy);
    cmdPair->setEnabled(open && !busy && m_event->canPair());
    cmdUndo->setEnabled(open && !busy && m_event->canUndoPairing());
    cmdExport->setEnabled(open && !m_event->event().players.empty());
    cmdPrint->setEnabled(open && m_event->pairedRounds() > 0);
    cmdPrintTables->setEnabled(open && !m_event->event().players.empty());
    mnuWallChart->setEnabled(open && m_event->pairedRounds() > 0);
    const int paired = open ? m_event->pairedRounds() : 0;
    const QSignalBlocker quiet(spnRound);
    spnRound->setRange(paired > 0 ? 1 : 0, paired);
    spnRound->setEnabled(paired > 0);
    pnlEntrants->setEvent(event(), open && !busy);
    showBoards();
}

QString RoundsPanel::playerText(int rank) const
{
    for (const TrfPlayer &player : m_event->event().players) {
        if (player.rank == rank) {
            int halves = 0;
            for (const RoundEntry &entry : player.rounds)
                halves += entry.halves();
            return QStringLiteral("%1 %2 (%3)").arg(rank).arg(player.name, fide::halvesText(halves));
        }
    }
    return QString::number(rank);
}

void RoundsPanel::showBoards()
{
    const int keep = std::max(0, grdBoards->currentRow());
    lblUnpaired->clear();
    m_boards.clear();
    if (!m_event || spnRound->value() < 1) {
        grdBoards->setRowCount(0);
        return;
    }
    const int round = spnRound->value();
    m_boards = m_event->boards(round);
    const bool resized = grdBoards->rowCount() != int(m_boards.size()) || m_boardsRound != round;
    m_boardsRound = round;
    if (resized)
        grdBoards->setRowCount(0);
    grdBoards->setRowCount(int(m_boards.size()));
    std::map<int, QString> names; // the players' texts, each found once
    for (const TrfPlayer &player : m_event->event().players) {
        int halves = 0;
        for (const RoundEntry &entry : player.rounds)
            halves += entry.halves();
        names[player.rank] = QStringLiteral("%1 %2 (%3)").arg(player.rank).arg(player.name, fide::halvesText(halves));
    }
    for (int row = 0; row < int(m_boards.size()); ++row) {
        const BoardResult &board = m_boards[std::size_t(row)];
        m_boardCells->set(row, BoardColumnNumber, QString::number(row + 1), Qt::AlignRight);
        m_boardCells->set(row, WhiteColumn, names[board.white]);
        m_boardCells->set(row, ResultColumn, resultShown(board.result), Qt::AlignHCenter);
        m_boardCells->set(row, BlackColumn, names[board.black]);
    }
    QStringList unpaired;
    for (const auto &[rank, result] : m_event->unpaired(round)) {
        const QString why = unpairedReason(result, m_event->freeRound(round) == rank);
        unpaired << tr("%1: %2").arg(playerText(rank), why);
    }
    lblUnpaired->setText(unpaired.isEmpty() ? QString() : tr("Sem mesa: %1.").arg(unpaired.join(QStringLiteral("; "))));
    // A name's points grow with the results typed ("(10,5)"): its column with them.
    m_boardCells->fitColumns(resized);
    if (!m_boards.empty() && grdBoards->currentRow() != std::min(keep, int(m_boards.size()) - 1))
        grdBoards->setCurrentCell(std::min(keep, int(m_boards.size()) - 1), ResultColumn);
}

void RoundsPanel::cmdPair_Click()
{
    if (!m_event || m_thread || !mayWrite())
        return;
    std::variant<PairingJob, QString> job = m_event->nextPairing();
    if (const QString *why = std::get_if<QString>(&job)) {
        m_messageBoxes.show(this, *why, QString(), MessageBoxes::Icon::Warning);
        return;
    }
    const int round = m_event->pairedRounds() + 1;
    m_thread = new PairingThread(std::get<PairingJob>(std::move(job)), round, this);
    connect(m_thread, &QThread::finished, this, &RoundsPanel::pairingFinished);
    lblProgress->setText(tr("Emparceirando a rodada %1...").arg(round));
    refresh();
    m_thread->start();
}

void RoundsPanel::pairingFinished()
{
    PairingThread *thread = m_thread;
    m_thread = nullptr;
    const std::variant<pairing::RoundPairing, QString> paired = thread->pairing();
    const int round = thread->round();
    thread->deleteLater();
    if (const QString *why = std::get_if<QString>(&paired)) {
        lblProgress->setText(tr("A rodada %1 não foi emparceirada.").arg(round));
        refresh();
        m_messageBoxes.show(this, *why, QString(), MessageBoxes::Icon::Warning);
        return;
    }
    const pairing::RoundPairing pairing = std::get<pairing::RoundPairing>(paired);
    if (!change([&pairing](RunningEvent &event) { return event.applyPairing(pairing); })) {
        lblProgress->setText(tr("A rodada %1 não foi emparceirada.").arg(round));
        return;
    }
    lblProgress->setText(tr("Rodada %1 emparceirada.").arg(round));
    spnRound->setValue(round);
    showBoards();
    grdBoards->setCurrentCell(0, ResultColumn);
    grdBoards->setFocus();
}

void RoundsPanel::cmdUndo_Click()
{
    if (!m_event)
        return;
    const int round = m_event->pairedRounds();
    if (change([](RunningEvent &event) { return event.undoPairing(); }))
        lblProgress->setText(tr("Emparceiramento da rodada %1 desfeito.").arg(round));
    spnRound->setValue(spnRound->maximum());
    showBoards();
}

void RoundsPanel::setLookup(PlayerLookup *lookup)
{
    pnlEntrants->setLookup(lookup);
}

void RoundsPanel::setPrinting(PrintPreview *print)
{
    m_print = print;
    cmdPrint->setVisible(m_print != nullptr);
    cmdPrintTables->setVisible(m_print != nullptr);
}

// The round shown, as it stands: its results so far printed beside the boards.
void RoundsPanel::cmdPrint_Click()
{
    if (!m_print || !m_event || spnRound->value() < 1)
        return;
    const RunningEvent &shown = *m_event;
    const int round = spnRound->value();
    m_print->preview(this,
        { tr("%1 — rodada %2").arg(shown.event().name).arg(round), pairingSheetLayout(),
            [&shown, round](QPagedPaintDevice &device) { return paintPairingSheet(device, shown, round); } });
}

// The table as the event stands, laid out again for the preview's printer.
void RoundsPanel::printSheet(Sheet (*build)(const RunningEvent &event))
{
    if (!m_print || !m_event)
        return;
    const Sheet sheet = build(*m_event);
    m_print->preview(
        this, { sheet.title, sheet.layout, [&sheet](QPagedPaintDevice &device) { return paintSheet(device, sheet); } });
}

// The event file stays TRF-2026; the export is a copy for programs that read only TRF16.
void RoundsPanel::cmdExport_Click()
{
    if (!m_event)
        return;
    const QFileInfo file(m_event->path());
    QString path = m_files.saveFileName(this, tr("Exportar TRF16"),
        file.dir().filePath(file.completeBaseName() + QStringLiteral("-trf16.trf")), tr("Torneios TRF (*.trf)"));
    if (path.isEmpty())
        return;
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".trf");
    if (QFileInfo(path) == file) {
        m_messageBoxes.show(this, tr("O arquivo do torneio continua em TRF-2026: escolha outro nome para o TRF16."),
            QString(), MessageBoxes::Icon::Warning);
        return;
    }
    // TRF16 has no 240 record: the next round's requests go in the lines, as a bye written before
    // the round is paired; those of later rounds are lost, and told.
    TrfEvent copy = m_event->event();
    writeAbsences(copy, m_event->pairedRounds() + 1);
    if (const QString problem = saveTrf(copy, path, TrfLayout::Trf16); !problem.isEmpty()) {
        m_messageBoxes.show(this, problem, QString(), MessageBoxes::Icon::Warning);
        return;
    }
    const QStringList losses = trfWriteLosses(copy, TrfLayout::Trf16);
    lblProgress->setText(tr("Exportado em %1.").arg(QDir::toNativeSeparators(path)));
    if (!losses.isEmpty())
        m_messageBoxes.show(this,
            tr("Exportado em %1, com perdas:\n%2").arg(QDir::toNativeSeparators(path), losses.join(u'\n')), QString(),
            MessageBoxes::Icon::Warning);
}

void RoundsPanel::spnRound_Change()
{
    showBoards();
}

void RoundsPanel::grdBoards_Result(int row, char result)
{
    if (!m_event || m_thread || row < 0 || row >= int(m_boards.size()))
        return;
    const int round = spnRound->value();
    const int white = m_boards[std::size_t(row)].white;
    if (change([round, white, result](RunningEvent &event) { return event.setResult(round, white, result); }))
        grdBoards_Confirm(row);
}

void RoundsPanel::grdBoards_Confirm(int row)
{
    if (row + 1 < grdBoards->rowCount())
        grdBoards->setCurrentCell(row + 1, ResultColumn);
    else if (cmdPair->isEnabled())
        cmdPair->setFocus();
}

} // namespace zul::tournament

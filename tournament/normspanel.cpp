#include "normspanel.h"

#include "appinfo.h"
#include "backgroundwork.h"
#include "filedialogs.h"
#include "gameinput.h"
#include "messageboxes.h"
#include "normpdf.h"
#include "normsreport.h"
#include "printpreview.h"
#include "trfevent.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

namespace zul::tournament {

namespace {

// Up to this many rounds of all players together the norms are judged on the window's thread,
// with a budget that keeps them within a fifth of a second; a larger event goes to a worker.
constexpr long long LargestAtOnce = 20'000;
constexpr long long BudgetAtOnce = 40'000'000;

enum PlayerColumn {
    RankColumn,
    NameColumn,
    TitleColumn,
    FederationColumn,
    RatingColumn,
    GamesColumn,
    PointsColumn,
    PerformanceColumn,
    FirstNormColumn
};

QTableWidget *newTable(const QString &name, const QString &accessible, const QStringList &headers)
{
    auto *table = new QTableWidget(0, int(headers.size()));
    table->setObjectName(name);
    table->setAccessibleName(accessible);
    table->setHorizontalHeaderLabels(headers);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setTabKeyNavigation(false);
    table->setWordWrap(false);
    table->verticalHeader()->hide();
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 6);
    table->horizontalHeader()->setStretchLastSection(true);
    return table;
}

// The row's cells, each tooltip its own text unless another is given; a cell already there keeps
// its item and only changes what changed, and the row is added to the columns where a text changed.
void setCells(QTableWidget *table, int row, const QStringList &cells, int numericUpTo = -1,
    const QStringList &tips = {}, std::vector<std::vector<int>> *changed = nullptr)
{
    for (int column = 0; column < cells.size(); ++column) {
        // A cell cut by its column shows whole under the pointer.
        const QString &tip = tips.value(column).isEmpty() ? cells.at(column) : tips.at(column);
        if (QTableWidgetItem *item = table->item(row, column)) {
            if (item->text() != cells.at(column)) {
                item->setText(cells.at(column));
                if (changed)
                    (*changed)[std::size_t(column)].push_back(row);
            }
            if (item->toolTip() != tip)
                item->setToolTip(tip);
            continue;
        }
        auto *item = new QTableWidgetItem(cells.at(column));
        item->setToolTip(tip);
        // A screen reader says which column a cell is in, blank cells included.
        item->setData(Qt::AccessibleDescriptionRole, table->horizontalHeaderItem(column)->text());
        if (column <= numericUpTo)
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        table->setItem(row, column, item);
        if (changed)
            (*changed)[std::size_t(column)].push_back(row);
    }
}

// The column made wide enough for the rows given, never narrower, at most `widest` when that is set;
// a cell's width with the grid's line, as the view's own fitting counts it.
void widen(QTableWidget *table, int column, const std::vector<int> &rows, int widest)
{
    int width = table->columnWidth(column);
    for (const int row : rows)
        width = std::max(width, table->sizeHintForIndex(table->model()->index(row, column)).width() + 1);
    if (widest > 0)
        width = std::min(width, std::max(widest, table->columnWidth(column)));
    if (width != table->columnWidth(column))
        table->setColumnWidth(column, width);
}

// Points as the other views write them: whole, or with the user's decimal separator and a 5.
QString halves(int value)
{
    return fide::halvesText(value);
}

QString resultText(char result)
{
    switch (result) {
    case '=':
        return QStringLiteral("½");
    case 'Z':
        return QString();
    default:
        return QString(QLatin1Char(result));
    }
}

// The title as FIDE writes it where it can be read, otherwise as the file has it.
QString shownTitle(const QString &written)
{
    const QString code = titleCode(titleFromText(written));
    return code.isEmpty() ? written.trimmed() : code;
}

QString producer()
{
    return AppInfo::title() + u' ' + AppInfo::version();
}

} // namespace

NormsPanel::NormsPanel(FileDialogs &files, MessageBoxes &messageBoxes, QWidget *parent)
    : QWidget(parent)
    , m_files(files)
    , m_messageBoxes(messageBoxes)
    , m_work(new BackgroundWork(this))
    , m_done(std::make_shared<std::atomic<int>>(0))
{
    setObjectName(QStringLiteral("NormsPanel"));
    auto *layout = new QVBoxLayout(this);

    auto *lblNormPlayers = new QLabel(tr("Normas dos &jogadores:"));
    grdNormPlayers = newTable(QStringLiteral("grdNormPlayers"), tr("Normas dos jogadores"),
        { tr("Nº"), tr("Nome"), tr("Título"), tr("Fed."), tr("Rating"), tr("Partidas"), tr("Pts"), tr("Rp"), tr("GM"),
            tr("IM"), tr("WGM"), tr("WIM") });
    lblNormPlayers->setBuddy(grdNormPlayers);
    layout->addWidget(lblNormPlayers);
    layout->addWidget(grdNormPlayers, 3);

    lblNorm = new QLabel(tr("&Tipo de norma:"));
    cmbNorm = new QComboBox;
    cmbNorm->setObjectName(QStringLiteral("cmbNorm"));
    cmbNorm->setAccessibleName(tr("Tipo de norma"));
    lblNorm->setBuddy(cmbNorm);
    lblNormStatus = new QLabel;
    lblNormStatus->setObjectName(QStringLiteral("lblNormStatus"));
    lblNormStatus->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // A long verdict is cut, not the window widened: the whole text is in its tooltip.
    lblNormStatus->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    cmdNormPdf = new QPushButton(tr("Salvar norma em P&DF..."));
    cmdNormPdf->setObjectName(QStringLiteral("cmdNormPdf"));
    cmdNormPdf->setToolTip(tr("Salva o relatório da norma alcançada pelo jogador selecionado"));
    cmdNormPdf->setAutoDefault(false);
    cmdNormPdf->setEnabled(false);
    cmdNormPrint = new QPushButton(tr("Im&primir norma..."));
    cmdNormPrint->setObjectName(QStringLiteral("cmdNormPrint"));
    cmdNormPrint->setToolTip(tr("Imprime o relatório da norma com as mesmas páginas do PDF, vistas antes"));
    cmdNormPrint->setAutoDefault(false);
    cmdNormPrint->setEnabled(false);
    cmdNormPrint->setVisible(false);
    auto *normRow = new QHBoxLayout;
    normRow->addWidget(lblNorm);
    normRow->addWidget(cmbNorm);
    normRow->addSpacing(24);
    normRow->addWidget(lblNormStatus, 1);
    normRow->addWidget(cmdNormPdf);
    normRow->addWidget(cmdNormPrint);
    cmdNormCancel = new QPushButton(tr("&Cancelar cálculo"));
    cmdNormCancel->setObjectName(QStringLiteral("cmdNormCancel"));
    cmdNormCancel->setAutoDefault(false);
    cmdNormCancel->setVisible(false);
    normRow->addWidget(cmdNormCancel);
    tmrNormProgress = new QTimer(this);
    tmrNormProgress->setObjectName(QStringLiteral("tmrNormProgress"));
    tmrNormProgress->setInterval(100);
    layout->addLayout(normRow);

    auto *details = new QGridLayout;
    auto *lblNormGames = new QLabel(tr("Partidas na nor&ma:"));
    grdNormGames = newTable(QStringLiteral("grdNormGames"), tr("Partidas na norma"),
        { tr("Rodada"), tr("Adversário"), tr("Título"), tr("Fed."), tr("Rating"), tr("Conta em Ra"), tr("Result."),
            tr("Na norma"), tr("Conta como") });
    lblNormGames->setBuddy(grdNormGames);
    auto *lblRequirements = new QLabel(tr("Req&uisitos:"));
    grdRequirements = newTable(QStringLiteral("grdRequirements"), tr("Requisitos"),
        { tr("Requisito"), tr("Artigo"), tr("Situação"), tr("Motivo") });
    lblRequirements->setBuddy(grdRequirements);
    details->addWidget(lblNormGames, 0, 0);
    details->addWidget(grdNormGames, 1, 0);
    details->addWidget(lblRequirements, 0, 1);
    details->addWidget(grdRequirements, 1, 1);
    details->setColumnStretch(0, 1);
    details->setColumnStretch(1, 1);
    layout->addLayout(details, 2);

    connect(grdNormPlayers, &QTableWidget::currentCellChanged, this, &NormsPanel::grdNormPlayers_SelectionChange);
    connect(cmbNorm, &QComboBox::currentIndexChanged, this, &NormsPanel::cmbNorm_Change);
    connect(cmdNormPdf, &QPushButton::clicked, this, &NormsPanel::cmdNormPdf_Click);
    connect(cmdNormPrint, &QPushButton::clicked, this, &NormsPanel::cmdNormPrint_Click);
    connect(cmdNormCancel, &QPushButton::clicked, this, &NormsPanel::cmdNormCancel_Click);
    connect(tmrNormProgress, &QTimer::timeout, this, &NormsPanel::tmrNormProgress_Timer);
    connect(m_work, &BackgroundWork::ended, this, &NormsPanel::workEnded);
}

// The tables go after this panel's own part is gone; what they signal then finds nothing to update.
// A worker still judging is told to stop, and waited for: it stops between players.
NormsPanel::~NormsPanel()
{
    m_work->stop();
    QObject::disconnect(grdNormPlayers, nullptr, this, nullptr);
    QObject::disconnect(cmbNorm, nullptr, this, nullptr);
}

bool NormsPanel::busy() const
{
    return m_work->busy();
}

void NormsPanel::setEvent(const TrfEvent &event, const QString &path)
{
    // The same event changed (a result typed): the table is updated where it changed.
    m_inPlace = path == m_path && m_report && m_report->size() == int(event.players.size());
    m_path = path;
    // The norms before are judged again only where the event changed; then they go away from the
    // window's thread: a large event's take a while.
    std::shared_ptr<const NormsReport> before = std::exchange(m_report, nullptr);
    long long cells = 0;
    for (const TrfPlayer &player : event.players)
        cells += qMax<long long>(1, qsizetype(player.rounds.size()));
    if (cells <= LargestAtOnce) {
        // A worker judging the event before is dropped; it winds down by itself.
        m_work->drop();
        tmrNormProgress->stop();
        cmdNormCancel->setVisible(false);
        NormsProgress progress;
        progress.budget = BudgetAtOnce;
        m_report = std::make_shared<NormsReport>(event, progress, before.get());
        BackgroundWork::release(std::move(before));
        showReport();
        return;
    }
    m_inPlace = false;
    {
        const QSignalBlocker quiet(grdNormPlayers);
        grdNormPlayers->setRowCount(0);
    }
    grdNormPlayers_SelectionChange();
    // Each worker counts on its own: one winding down does not move the count of the next.
    m_done = std::make_shared<std::atomic<int>>(0);
    m_total = int(event.players.size());
    cmdNormCancel->setVisible(true);
    cmdNormCancel->setEnabled(true);
    tmrNormProgress_Timer();
    tmrNormProgress->start();
    // The job, and the norms before with it, ends on the worker's thread.
    m_work->start([this, event, done = m_done, before = std::move(before)](
                      const std::atomic<bool> &cancel) -> BackgroundWork::Finish {
        NormsProgress progress;
        progress.cancel = &cancel;
        progress.done = done.get();
        auto report = std::make_shared<NormsReport>(event, progress, before.get());
        return [this, report] { reportReady(report); };
    });
}

void NormsPanel::tmrNormProgress_Timer()
{
    lblNormStatus->setText(tr("Calculando as normas: %1 de %2 jogadores...").arg(m_done->load()).arg(m_total));
}

void NormsPanel::cmdNormCancel_Click()
{
    m_work->cancel();
    cmdNormCancel->setEnabled(false);
    lblNormStatus->setText(tr("Cancelando o cálculo das normas..."));
}

void NormsPanel::reportReady(std::shared_ptr<NormsReport> report)
{
    // Stopped by its flag before the end: as cancelled, which workEnded says next.
    if (!report->cancelled())
        m_report = std::move(report);
}

void NormsPanel::workEnded(bool cancelled)
{
    tmrNormProgress->stop();
    cmdNormCancel->setVisible(false);
    if (cancelled || !m_report) {
        lblNormStatus->setText(tr("Cálculo das normas cancelado."));
        return;
    }
    showReport();
}

void NormsPanel::showReport()
{
    lblNormStatus->clear();
    const QSignalBlocker quiet(grdNormPlayers);
    if (!m_inPlace)
        grdNormPlayers->setRowCount(0);
    grdNormPlayers->setRowCount(m_report->size());
    std::vector<std::vector<int>> changed(std::size_t(grdNormPlayers->columnCount()));
    for (int row = 0; row < m_report->size(); ++row) {
        // A player kept from the report shown reads as it did: the row stands.
        if (m_inPlace && m_report->kept(row))
            continue;
        const PlayerNorms &norms = m_report->norms(row);
        const NormPlayer &player = norms.player;
        QStringList cells { QString::number(player.rank), player.name, shownTitle(player.titleText), player.federation,
            player.rating ? QString::number(player.rating) : QString(), QString::number(norms.plain.games),
            halves(norms.plain.pointsHalves),
            norms.plain.games && !norms.plain.opponentsUnknown ? QString::number(norms.plain.rp) : QString() };
        QStringList tips;
        const QString tooShort = tooFewRounds(player.eventRounds);
        for (const NormType type : AllNormTypes) {
            const NormVerdict *verdict = norms.verdict(type);
            // A cell says why there is no norm; its tooltip says it whole.
            tips << (verdict && verdict->made != Holds::Yes ? NormsReport::missing(*verdict) : QString());
            if (!verdict)
                cells << QString();
            else if (verdict->eligible.held == Holds::Unknown)
                cells << tr("não se pode julgar: %1").arg(verdict->eligible.reason);
            else if (!tooShort.isEmpty() && verdict->counts.gamesCounted() < MinimumGames)
                cells << tooShort;
            // Out of reach, left blank: under nine games played or counted (1.4.1c), no round to play.
            else if (norms.plain.games < MinimumGames && verdict->counts.gamesCounted() < MinimumGames
                && verdict->nextRound == 0)
                cells << QString();
            else if (verdict->made == Holds::Yes) // the norm's own Rp, floor and games left out as judged
                cells << tr("sim (Rp %1)").arg(verdict->counts.rp);
            else if (verdict->next != NormVerdict::Need::None)
                cells << needText(verdict->next);
            else if (verdict->made == Holds::Unknown)
                cells << tr("não se pode julgar: %1")
                             .arg(requirementName(
                                 normRequirements()[std::size_t(std::max(0, verdict->firstFailing()))]));
            else
                cells << tr("não: %1").arg(
                    requirementName(normRequirements()[std::size_t(std::max(0, verdict->firstFailing()))]));
        }
        QStringList cellTips(FirstNormColumn);
        for (int at = 0; at < tips.size(); ++at)
            cellTips << (cells.at(FirstNormColumn + at).isEmpty() ? QString() : tips.at(at));
        setCells(grdNormPlayers, row, cells, PerformanceColumn, cellTips, &changed);
        for (const int column : { NameColumn, TitleColumn, FederationColumn })
            grdNormPlayers->item(row, column)->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }
    const int longName = grdNormPlayers->fontMetrics().averageCharWidth() * 40;
    if (m_inPlace) {
        // Laying out every cell again is most of an update's time: only the columns with a text
        // changed are measured, and only widened, so that no text is cut.
        for (int column = 0; column < grdNormPlayers->columnCount(); ++column)
            widen(grdNormPlayers, column, changed[std::size_t(column)], column == NameColumn ? longName : -1);
    } else {
        grdNormPlayers->resizeColumnsToContents();
        grdNormPlayers->setColumnWidth(NameColumn, std::min(grdNormPlayers->columnWidth(NameColumn), longName));
    }
    if (m_report->size() > 0)
        grdNormPlayers->setCurrentCell(0, NameColumn);
    grdNormPlayers_SelectionChange();
}

int NormsPanel::selectedRow() const
{
    return m_report ? grdNormPlayers->currentRow() : -1;
}

const NormVerdict *NormsPanel::selectedVerdict() const
{
    const int row = selectedRow();
    if (row < 0 || row >= m_report->size() || cmbNorm->currentIndex() < 0)
        return nullptr;
    return m_report->norms(row).verdict(NormType(cmbNorm->currentData().toInt()));
}

void NormsPanel::grdNormPlayers_SelectionChange()
{
    const int row = selectedRow();
    {
        const QSignalBlocker quiet(cmbNorm);
        cmbNorm->clear();
        if (row >= 0 && row < m_report->size()) {
            for (const NormVerdict &verdict : m_report->norms(row).verdicts)
                cmbNorm->addItem(normCode(verdict.type), int(verdict.type));
        }
        // The first norm made, else the highest the player could seek.
        for (int at = 0; at < cmbNorm->count(); ++at) {
            if (m_report->norms(row).verdicts[std::size_t(at)].made == Holds::Yes) {
                cmbNorm->setCurrentIndex(at);
                break;
            }
        }
    }
    cmbNorm_Change();
}

void NormsPanel::cmbNorm_Change()
{
    showVerdict();
}

void NormsPanel::showVerdict()
{
    grdNormGames->setRowCount(0);
    grdRequirements->setRowCount(0);
    const NormVerdict *verdict = selectedVerdict();
    cmdNormPdf->setEnabled(verdict && verdict->made == Holds::Yes);
    cmdNormPrint->setEnabled(cmdNormPdf->isEnabled());
    if (!verdict) {
        lblNormStatus->setText(selectedRow() >= 0 ? tr("Nenhuma norma acima do título deste jogador.") : QString());
        return;
    }
    const PlayerNorms &norms = m_report->norms(selectedRow());
    const QString missing = NormsReport::missing(*verdict);
    lblNormStatus->setText(verdict->made == Holds::Yes
            ? (verdict->leftOut.empty()
                    ? tr("Norma de %1 alcançada.").arg(normCode(verdict->type))
                    : tr("Norma de %1 alcançada sem as partidas das rodadas %2.").arg(normCode(verdict->type)).arg([&] {
                          QStringList rounds;
                          for (const int round : verdict->leftOut)
                              rounds << QString::number(round);
                          return rounds.join(QStringLiteral(", "));
                      }()))
            : tr("Falta: %1").arg(missing));
    lblNormStatus->setToolTip(lblNormStatus->text());

    grdNormGames->setRowCount(int(norms.player.games.size()));
    for (int at = 0; at < int(norms.player.games.size()); ++at) {
        const NormGame &game = norms.player.games[std::size_t(at)];
        const GamePart part = NormsReport::gamePart(norms, *verdict, game);
        setCells(grdNormGames, at,
            { QString::number(game.round), game.opponentRank ? game.opponentName : QString(),
                shownTitle(game.opponentTitleText), game.opponentFederation,
                game.opponentRank && game.opponentRating ? QString::number(game.opponentRating) : QString(),
                part.countsAs ? QString::number(part.countsAs) : QString(), resultText(game.result), part.inNorm,
                part.counts.join(QStringLiteral(", ")) },
            0);
        for (const int column : { 4, 5 })
            grdNormGames->item(at, column)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    grdNormGames->resizeColumnsToContents();

    const std::vector<NormRequirement> &requirements = normRequirements();
    grdRequirements->setRowCount(int(requirements.size()) + 1);
    const auto held = [this](Holds value) {
        return value == Holds::Yes ? tr("cumprido")
            : value == Holds::No   ? tr("não cumprido")
                                   : tr("não se pode julgar");
    };
    setCells(grdRequirements, 0,
        { tr("Título a conquistar"), verdict->eligible.article, held(verdict->eligible.held),
            verdict->eligible.reason });
    for (std::size_t at = 0; at < requirements.size(); ++at) {
        const Finding &finding = verdict->findings[at];
        setCells(grdRequirements, int(at) + 1,
            { requirementName(requirements[at]), finding.article, held(finding.held), finding.reason });
    }
    grdRequirements->resizeColumnsToContents();
}

void NormsPanel::cmdNormPdf_Click()
{
    const NormVerdict *verdict = selectedVerdict();
    if (!verdict || verdict->made != Holds::Yes)
        return;
    const int row = selectedRow();
    const QFileInfo trf(m_path);
    const QString suggested = trf.dir().filePath(QStringLiteral("%1-norma-%2-%3.pdf")
                                                     .arg(trf.completeBaseName())
                                                     .arg(normCode(verdict->type))
                                                     .arg(m_report->norms(row).player.rank));
    QString path = m_files.saveFileName(this, tr("Salvar norma em PDF"), suggested, tr("Documentos PDF (*.pdf)"));
    if (path.isEmpty())
        return;
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".pdf");
    const QString problem = writeNormPdf(*m_report, row, verdict->type, path, producer());
    if (!problem.isEmpty()) {
        m_messageBoxes.show(this, problem, QString(), MessageBoxes::Icon::Warning);
        return;
    }
    lblNormStatus->setText(tr("Salvo em %1.").arg(QDir::toNativeSeparators(path)));
}

void NormsPanel::setPrinting(PrintPreview *print)
{
    m_print = print;
    cmdNormPrint->setVisible(m_print != nullptr);
}

void NormsPanel::cmdNormPrint_Click()
{
    const NormVerdict *verdict = selectedVerdict();
    if (!m_print || !verdict || verdict->made != Holds::Yes)
        return;
    const NormsReport &report = *m_report;
    const int row = selectedRow();
    const NormType type = verdict->type;
    const QString by = producer();
    m_print->preview(this,
        { tr("Norma de %1 — %2").arg(normCode(type), report.norms(row).player.name), normReportPageLayout(),
            [&report, row, type, by](
                QPagedPaintDevice &device) { return paintNormReportPages(device, report, row, type, by); } });
}

} // namespace zul::tournament

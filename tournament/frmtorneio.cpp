#include "frmtorneio.h"

#include "appinfo.h"
#include "backgroundwork.h"
#include "calculatoropener.h"
#include "enterpressesbutton.h"
#include "eventloader.h"
#include "filedialogs.h"
#include "filedrops.h"
#include "filehistory.h"
#include "fileroutes.h"
#include "loadedforms.h"
#include "messageboxes.h"
#include "normspanel.h"
#include "ownedwindow.h"
#include "ownercentring.h"
#include "playersfilter.h"
#include "playersmodel.h"
#include "printpreview.h"
#include "reportexport.h"
#include "reporttable.h"
#include "roundspanel.h"
#include "standings.h"
#include "standingspanel.h"
#include "tournamentreport.h"
#include "trfreader.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <map>

namespace zul {

namespace {

void keepTypedK(const tournament::TournamentReport &before, tournament::TournamentReport &now)
{
    // By FIDE ID and name, which a renumbering before round 1 leaves as they were.
    std::map<std::pair<qint64, QString>, int> typed;
    for (int row = 0; row < before.size(); ++row) {
        if (before.figures(row).kOrigin == tournament::KOrigin::User)
            typed[{ before.player(row).fideId, before.player(row).name }] = before.figures(row).chosenK;
    }
    for (int row = 0; row < now.size() && !typed.empty(); ++row) {
        const auto found = typed.find({ now.player(row).fideId, now.player(row).name });
        if (found != typed.end())
            now.setK(row, found->second);
    }
}

} // namespace

using namespace tournament;

// The program as the PDFs name their producer.
QString frmTorneio::producer()
{
    return AppInfo::title() + u' ' + AppInfo::version();
}

frmTorneio::frmTorneio(const TournamentWindowServices &services, QWidget *owner)
    // A window of its own beside the main one, not a dialog kept above it: the main window's menu
    // stays within reach while a tournament is shown.
    : QDialog(owner,
        Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint
            | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint)
    , m_files(services.files)
    , m_messageBoxes(services.messageBoxes)
    , m_calculator(services.calculator)
    , m_kSource(services.kSource)
    , m_history(services.history)
    , m_print(services.print)
    , m_lookup(services.lookup)
{
    setObjectName(QStringLiteral("frmTorneio"));
    setWindowTitle(tr("Torneio - Rating ZUL"));
    createControls();
    // Below the tabs, shown only while a large file is being opened.
    pnlOpening = new EventLoader(m_kSource);
    layout()->addWidget(pnlOpening);
    // No button is the default (Enter belongs to the fields, the K edited and the boards), and a
    // dialog's button that is none ignores Enter: the focused button takes it here, as the space
    // bar, so that after the last board's result Enter on "Emparceirar rodada" pairs.
    EnterPressesButton::install(this);
    new FileDrops(this, [this](const QStringList &paths) { filesDropped(paths); });
}

// The views and models go after this window's own part is gone; what they signal then finds no
// window to update.
frmTorneio::~frmTorneio()
{
    QObject::disconnect(grdPlayers->selectionModel(), nullptr, this, nullptr);
    QObject::disconnect(m_players, nullptr, this, nullptr);
    QObject::disconnect(txtFilter, nullptr, this, nullptr);
}

void frmTorneio::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (event->type() != QEvent::FontChange)
        return;
    fitEventFont();
    fitPlayersColumns();
    grdGames->resizeColumnsToContents();
}

// The event's name stands out, larger than the window's font whichever that is.
void frmTorneio::fitEventFont()
{
    QFont eventFont = font();
    eventFont.setBold(true);
    eventFont.setPointSizeF(eventFont.pointSizeF() * 1.4);
    lblEvent->setFont(eventFont);
}

void frmTorneio::showModal()
{
    cmdOpen_Click();
    runModal();
}

void frmTorneio::showWindow()
{
    // The window comes up as it was left, or empty with "Abrir", "Abrir recente" (after a restart
    // the way back to the last reports) and "Novo torneio...": a chooser first would hide them.
    const bool empty = !isVisible() && !report() && !pnlOpening->busy();
    if (empty) {
        lblEvent->setText(tr("Nenhum torneio aberto."));
        txtStatus->setText(tr("Abra um arquivo TRF, um dos recentes, ou comece um torneio novo."));
    }
    showBesideOwner(this, parentWidget());
    if (empty) {
        const bool anyRecent = m_history && !m_history->recentTournaments().isEmpty();
        (anyRecent && cmdRecent->isVisible() ? cmdRecent : cmdOpen)->setFocus();
    }
}

void frmTorneio::showFile(const QString &path)
{
    openFile(path);
    if (report() || pnlOpening->busy())
        showBesideOwner(this, parentWidget());
}

void frmTorneio::runModal()
{
    if (!report() && !pnlOpening->busy())
        return;
    LoadedForms::add(this);
    fitToOwnerScreen(this, parentWidget());
    centreOnOwner(this, parentWidget());
    exec();
    LoadedForms::remove(this);
}

bool frmTorneio::opening() const
{
    return pnlOpening->busy();
}

const TournamentReport *frmTorneio::report() const
{
    return m_players->report();
}

void frmTorneio::cmdOpen_Click()
{
    const QString path = m_files.openFileName(this, tr("Abrir relatório de torneio (TRF)"),
        tr("Relatórios de torneio (*.trf *.trfx *.txt);;Todos os arquivos (*)"),
        m_history ? m_history->folder(FileHistory::Kind::Tournament) : QString());
    if (!path.isEmpty())
        openFile(path);
}

void frmTorneio::cmdNew_Click()
{
    if (pnlRounds->newEvent())
        tabViews->setCurrentWidget(pnlRounds);
}

// The event's file changed: the other tabs read it again (once it has a player to read), the
// keyboard stays where it was.
void frmTorneio::pnlRounds_Change(const QString &path)
{
    if (!pnlRounds->event() || pnlRounds->event()->event().players.empty())
        return;
    QWidget *focused = focusWidget();
    openFile(path);
    if (focused)
        focused->setFocus();
}

bool frmTorneio::openFile(const QString &path)
{
    // A large file answers later, when this call is long gone: true then means started.
    auto opened = std::make_shared<bool>(true);
    pnlOpening->load(path, [this, path, opened](EventLoading &loading) { *opened = showLoaded(path, loading); });
    return *opened;
}

bool frmTorneio::showLoaded(const QString &path, EventLoading &loading)
{
    if (const auto *refusal = std::get_if<TrfRefusal>(&loading)) {
        // An event not yet given its players is no report, but it is run in the Rodadas tab.
        if (pnlRounds->openEvent(path) && pnlRounds->event()->event().players.empty()) {
            if (m_history)
                m_history->addRecentTournament(path);
            tabViews->setCurrentWidget(pnlRounds);
            return true;
        }
        m_messageBoxes.show(this,
            tr("Não foi possível abrir %1.\n\n%2").arg(QFileInfo(path).fileName(), refusal->reason), QString(),
            MessageBoxes::Icon::Warning);
        return false;
    }
    LoadedEvent &loaded = std::get<LoadedEvent>(loading);
    // The same event read again after a change keeps the K the user typed for each player.
    if (path == m_path && report())
        keepTypedK(*report(), *loaded.report);
    m_path = path;
    if (m_history)
        m_history->addRecentTournament(path);
    BackgroundWork::release(std::shared_ptr<const TournamentReport>(m_players->setReport(std::move(loaded.report))));
    const TrfEvent &event = report()->event();
    lblEvent->setText(event.name.isEmpty() ? QFileInfo(path).fileName() : event.name);
    QStringList place;
    for (const QString &part : { event.city, event.federation }) {
        if (!part.isEmpty())
            place << part;
    }
    lblPlace->setText(tr("Local: %1").arg(place.isEmpty() ? tr("não informado") : place.join(QStringLiteral(", "))));
    const QString dates = event.startDate.isEmpty() || event.endDate.isEmpty() || event.startDate == event.endDate
        ? (event.startDate.isEmpty() ? event.endDate : event.startDate)
        : tr("%1 a %2").arg(event.startDate, event.endDate);
    lblDates->setText(tr("Datas: %1").arg(dates.isEmpty() ? tr("não informadas") : dates));

    const int problems = int(event.problems.size());
    // Some lines only leave a figure in doubt: those figures are marked, the rest of the row stands.
    const bool onlyWithholding = std::all_of(
        event.problems.begin(), event.problems.end(), [](const LineProblem &problem) { return problem.withholds(); });
    QString status = tr("%1 jogadores, %n rodada(s).", nullptr, event.rounds).arg(report()->size());
    status += u' '
        + (problems == 0 ? tr("Arquivo lido sem problemas.")
                : !onlyWithholding
                ? (problems == 1 ? tr("1 linha com problema: o que ela toca está marcado.")
                                 : tr("%1 linhas com problemas: o que elas tocam está marcado; os jogadores sem "
                                      "cálculo, na linha inteira.")
                                       .arg(problems))
                : problems == 1
                ? tr("1 linha com problema: os jogadores que ela toca estão marcados, sem cálculo.")
                : tr("%1 linhas com problemas: os jogadores que elas tocam estão marcados, sem cálculo.")
                      .arg(problems));
    // The list may be absent, or hold none of these players: say where K came from, not whether a
    // list could have been asked.
    bool anyKFromList = false;
    for (int row = 0; row < report()->size() && !anyKFromList; ++row)
        anyKFromList = report()->figures(row).kOrigin == KOrigin::List;
    status += u' '
        + (anyKFromList ? tr("K da lista de rating quando o jogador está nela.") : tr("K estimado pelo arquivo."));
    txtStatus->setText(status);
    txtStatus->setCursorPosition(0);
    QStringList problemLines;
    for (const LineProblem &problem : event.problems)
        problemLines << tr("linha %1: %2").arg(problem.line).arg(problem.what);
    txtProblems->setPlainText(problemLines.join(u'\n'));
    lblProblems->setVisible(problems > 0);
    txtProblems->setVisible(problems > 0);

    pnlStandings->setEvent(std::move(loaded.standings), path);
    fitPlayersColumns();
    m_norms->setEvent(event, path);
    pnlRounds->openEvent(path);
    for (QPushButton *button : { cmdCsv, cmdPdf, cmdPrint })
        button->setEnabled(true);
    if (m_shown->rowCount() > 0)
        grdPlayers->setCurrentIndex(m_shown->index(0, ReportTable::NameColumn));
    else
        showGames(-1);
    grdPlayers->setFocus();
    return true;
}

void frmTorneio::txtFilter_Change()
{
    m_shown->setText(txtFilter->text());
    if (selectedRow() < 0 && m_shown->rowCount() > 0)
        grdPlayers->setCurrentIndex(m_shown->index(0, ReportTable::NameColumn));
    grdPlayers_SelectionChange();
}

int frmTorneio::selectedRow() const
{
    const QModelIndex current = grdPlayers->currentIndex();
    return current.isValid() ? m_shown->mapToSource(current).row() : -1;
}

void frmTorneio::grdPlayers_SelectionChange()
{
    showGames(selectedRow());
}

void frmTorneio::showGames(int row)
{
    grdGames->setRowCount(0);
    cmdCalc->setEnabled(row >= 0 && !report()->figures(row).withheld());
    if (row < 0)
        return;
    const std::vector<PlayerGame> &games = report()->figures(row).games;
    grdGames->setRowCount(int(games.size()));
    for (int at = 0; at < int(games.size()); ++at) {
        const QStringList cells = ReportTable::gameCells(*report(), row, games[std::size_t(at)]);
        for (int column = 0; column < cells.size(); ++column) {
            auto *item = new QTableWidgetItem(cells.at(column));
            // A screen reader says which column a cell is in, blank cells included.
            item->setData(Qt::AccessibleDescriptionRole, grdGames->horizontalHeaderItem(column)->text());
            if (column == 0 || column >= 3)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            if (column == 5 && !games[std::size_t(at)].counted)
                item->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            grdGames->setItem(at, column, item);
        }
    }
    grdGames->resizeColumnsToContents();
}

void frmTorneio::cmdCalc_Click()
{
    const int row = selectedRow();
    if (row < 0 || report()->figures(row).withheld())
        return;
    const PlayerFigures &figures = report()->figures(row);
    m_calculator.openCalculator(this, { report()->player(row).rating, figures.chosenK, figures.counted });
}

// Beside the report's file until a file of this kind has been saved; then where that one went.
QString frmTorneio::suggestedPath(const QString &suffix, int kind) const
{
    const QFileInfo trf(m_path);
    const QString folder
        = m_history ? m_history->folder(FileHistory::Kind(kind), trf.absolutePath()) : trf.absolutePath();
    return QDir(folder).filePath(trf.completeBaseName() + suffix);
}

QString frmTorneio::chosenSavePath(const QString &caption, const QString &suffix, const QString &filter, int kind)
{
    QString path = m_files.saveFileName(this, caption, suggestedPath(suffix, kind), filter);
    if (!path.isEmpty() && QFileInfo(path).suffix().isEmpty())
        path += suffix;
    return path;
}

void frmTorneio::saved(const QString &path, const QString &problem)
{
    if (!problem.isEmpty()) {
        m_messageBoxes.show(this, problem, QString(), MessageBoxes::Icon::Warning);
        return;
    }
    txtStatus->setText(tr("Salvo em %1.").arg(QDir::toNativeSeparators(path)));
    txtStatus->setCursorPosition(0);
}

void frmTorneio::cmdCsv_Click()
{
    const QString path = chosenSavePath(
        tr("Salvar como CSV"), QStringLiteral(".csv"), tr("Planilhas CSV (*.csv)"), int(FileHistory::Kind::Csv));
    if (path.isEmpty())
        return;
    const QString problem = writeCsv(*report(), path);
    if (problem.isEmpty() && m_history)
        m_history->useFolderOf(FileHistory::Kind::Csv, path);
    saved(path, problem);
}

void frmTorneio::cmdPdf_Click()
{
    const QString path = chosenSavePath(
        tr("Salvar como PDF"), QStringLiteral(".pdf"), tr("Documentos PDF (*.pdf)"), int(FileHistory::Kind::Pdf));
    if (path.isEmpty())
        return;
    const QString problem = writePdf(*report(), path, producer());
    if (problem.isEmpty() && m_history)
        m_history->useFolderOf(FileHistory::Kind::Pdf, path);
    saved(path, problem);
}

void frmTorneio::cmdPrint_Click()
{
    if (!m_print || !report())
        return;
    const TournamentReport &shown = *report();
    const QString by = producer();
    m_print->preview(this, { lblEvent->text(), reportPageLayout(), [&shown, by](QPagedPaintDevice &device) {
                                return paintReport(shown, device, by);
                            } });
}

void frmTorneio::mnuRecent_Show()
{
    mnuRecent->clear();
    const QStringList paths = m_history ? m_history->recentTournaments() : QStringList();
    if (paths.isEmpty())
        mnuRecent->addAction(tr("Nenhum arquivo recente"))->setEnabled(false);
    for (int at = 0; at < paths.size(); ++at) {
        const QString path = paths.at(at);
        // The number is the item's key; the folder tells apart two files of one name.
        QAction *item
            = mnuRecent->addAction(QStringLiteral("&%1 %2").arg((at + 1) % 10).arg(QFileInfo(path).fileName()));
        item->setToolTip(QDir::toNativeSeparators(path));
        item->setStatusTip(QDir::toNativeSeparators(path));
        connect(item, &QAction::triggered, this, [this, path] { openRecent(path); });
    }
}

void frmTorneio::openRecent(const QString &path)
{
    if (!QFileInfo(path).isFile()) {
        m_history->removeRecentTournament(path);
        m_messageBoxes.show(this,
            tr("%1 não existe mais. Foi tirado da lista de recentes.").arg(QDir::toNativeSeparators(path)), QString(),
            MessageBoxes::Icon::Warning);
        return;
    }
    openFile(path);
}

void frmTorneio::filesDropped(const QStringList &paths)
{
    routeHandedFiles(this, paths, m_messageBoxes,
        { [this](const QString &path) { openFile(path); }, {}, QString(),
            tr("%1 é uma lista de ratings FIDE, não um torneio. Para importá-la, solte-a na janela principal ou na "
               "da lista de ratings."),
            tr("%1 não é um relatório de torneio (arquivo TRF): nada foi aberto.") });
}

} // namespace zul

#include "standingspanel.h"

#include "backgroundwork.h"
#include "defaultsnote.h"
#include "filedialogs.h"
#include "messageboxes.h"
#include "numberlocale.h"
#include "printpreview.h"
#include "standings.h"
#include "standingsexport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

namespace zul::tournament {

namespace {

// Up to this many rounds of all players together a change of the list is ranked on the window's
// thread; a larger event is ranked on a worker, the table filled when it is ready.
constexpr long long LargestAtOnce = 200'000;

} // namespace

StandingsPanel::StandingsPanel(FileDialogs &files, MessageBoxes &messageBoxes, QWidget *parent)
    : QWidget(parent)
    , m_files(files)
    , m_messageBoxes(messageBoxes)
    , m_ranking(new BackgroundWork(this))
{
    setObjectName(QStringLiteral("pnlStandings"));
    createControls();
}

StandingsPanel::~StandingsPanel()
{
    m_ranking->stop();
    QObject::disconnect(grdStandings, nullptr, this, nullptr);
}

void StandingsPanel::createControls()
{
    auto *layout = new QHBoxLayout(this);

    auto *left = new QVBoxLayout;
    auto *lblTieBreaks = new QLabel(tr("&Desempates, na ordem:"));
    lstTieBreaks = new QListWidget;
    lstTieBreaks->setObjectName(QStringLiteral("lstTieBreaks"));
    lstTieBreaks->setAccessibleName(tr("Desempates, na ordem"));
    lstTieBreaks->setMaximumWidth(lstTieBreaks->fontMetrics().averageCharWidth() * 34);
    lblTieBreaks->setBuddy(lstTieBreaks);
    cboSystem = new QComboBox;
    cboSystem->setObjectName(QStringLiteral("cboSystem"));
    cboSystem->setAccessibleName(tr("Desempate a acrescentar"));
    // The list names systems at length; the column stays narrow and the list opens wide.
    cboSystem->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    cboSystem->setMinimumContentsLength(14);
    fillChoices();
    cmdAdd = new QPushButton(tr("Acr&escentar"));
    cmdAdd->setObjectName(QStringLiteral("cmdAdd"));
    cmdRemove = new QPushButton(tr("Reti&rar"));
    cmdRemove->setObjectName(QStringLiteral("cmdRemove"));
    cmdUp = new QPushButton(tr("S&ubir"));
    cmdUp->setObjectName(QStringLiteral("cmdUp"));
    cmdDown = new QPushButton(tr("De&scer"));
    cmdDown->setObjectName(QStringLiteral("cmdDown"));
    cmdAnnounced = new QPushButton(tr("Os do &torneio"));
    cmdAnnounced->setObjectName(QStringLiteral("cmdAnnounced"));
    cmdAnnounced->setToolTip(tr("Os desempates que o arquivo nomeia, ou os de praxe para o tipo de torneio"));
    left->addWidget(lblTieBreaks);
    left->addWidget(lstTieBreaks, 1);
    // Where the list came from, while the defaults stand in for tie-breaks that the file names none of.
    lblTieBreaksNote = new QLabel;
    lblTieBreaksNote->setObjectName(QStringLiteral("lblTieBreaksNote"));
    lblTieBreaksNote->setWordWrap(true);
    lblTieBreaksNote->setMaximumWidth(lstTieBreaks->maximumWidth());
    lblTieBreaksNote->setTextInteractionFlags(Qt::TextSelectableByMouse);
    lblTieBreaksNote->hide();
    left->addWidget(lblTieBreaksNote);
    left->addWidget(cboSystem);
    auto *addRow = new QHBoxLayout;
    addRow->addWidget(cmdAdd);
    addRow->addWidget(cmdRemove);
    left->addLayout(addRow);
    auto *moveRow = new QHBoxLayout;
    moveRow->addWidget(cmdUp);
    moveRow->addWidget(cmdDown);
    left->addLayout(moveRow);
    left->addWidget(cmdAnnounced);
    auto *lblRulesChoice = new QLabel(tr("Te&xto das regras:"));
    cboRules = new QComboBox;
    cboRules->setObjectName(QStringLiteral("cboRules"));
    cboRules->setAccessibleName(tr("Texto das regras de desempate"));
    cboRules->addItem(tr("O da data de início do torneio"), QString());
    cboRules->addItem(tr("C.07 de 2024"), QStringLiteral("2024"));
    cboRules->addItem(tr("C.07 de 2026"), QStringLiteral("2026"));
    lblRulesChoice->setBuddy(cboRules);
    left->addWidget(lblRulesChoice);
    left->addWidget(cboRules);
    auto *lblUnrated = new QLabel(tr("Rating dos &adversários sem rating:"));
    spnUnrated = new QSpinBox;
    spnUnrated->setObjectName(QStringLiteral("spnUnrated"));
    spnUnrated->setAccessibleName(tr("Rating dos adversários sem rating"));
    spnUnrated->setRange(0, 3000);
    spnUnrated->setSpecialValueText(tr("ficam de fora"));
    spnUnrated->setToolTip(tr("O rating que o regulamento do torneio dá aos sem rating nos desempates por rating"));
    lblUnrated->setBuddy(spnUnrated);
    left->addWidget(lblUnrated);
    left->addWidget(spnUnrated);
    chkForfeitsInEncounter = new QCheckBox(tr("W.O. conta no confronto direto"));
    chkForfeitsInEncounter->setObjectName(QStringLiteral("chkForfeitsInEncounter"));
    chkForfeitsInEncounter->setToolTip(
        tr("Num suíço, só quando o regulamento do torneio o diz (art. 6.3); num todos-contra-todos sempre conta"));
    left->addWidget(chkForfeitsInEncounter);
    layout->addLayout(left);

    auto *right = new QVBoxLayout;
    auto *lblStandings = new QLabel(tr("&Classificação final:"));
    grdStandings = new QTableWidget;
    grdStandings->setObjectName(QStringLiteral("grdStandings"));
    grdStandings->setAccessibleName(tr("Classificação final"));
    grdStandings->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdStandings->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdStandings->setSelectionMode(QAbstractItemView::SingleSelection);
    grdStandings->setTabKeyNavigation(false);
    grdStandings->setWordWrap(false);
    grdStandings->verticalHeader()->hide();
    grdStandings->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grdStandings->verticalHeader()->setDefaultSectionSize(grdStandings->fontMetrics().height() + 6);
    grdStandings->horizontalHeader()->setResizeContentsPrecision(60);
    lblStandings->setBuddy(grdStandings);
    lblRules = new QLabel;
    lblRules->setObjectName(QStringLiteral("lblRules"));
    lblRules->setWordWrap(true);
    lblRules->setTextInteractionFlags(Qt::TextSelectableByMouse);
    right->addWidget(lblRules);
    right->addWidget(lblStandings);
    right->addWidget(grdStandings, 3);

    lblWhy = new QLabel(tr("Como se c&hegou aos valores do jogador selecionado:"));
    txtWhy = new QPlainTextEdit;
    txtWhy->setObjectName(QStringLiteral("txtWhy"));
    txtWhy->setReadOnly(true);
    txtWhy->setAccessibleName(tr("Como se chegou aos valores do jogador selecionado"));
    txtWhy->setLineWrapMode(QPlainTextEdit::NoWrap);
    lblWhy->setBuddy(txtWhy);
    right->addWidget(lblWhy);
    right->addWidget(txtWhy, 2);

    lblStandingsProblems = new QLabel(tr("&Problemas do arquivo que tocam a classificação:"));
    txtStandingsProblems = new QPlainTextEdit;
    txtStandingsProblems->setObjectName(QStringLiteral("txtStandingsProblems"));
    txtStandingsProblems->setReadOnly(true);
    txtStandingsProblems->setAccessibleName(tr("Problemas do arquivo que tocam a classificação"));
    txtStandingsProblems->setLineWrapMode(QPlainTextEdit::NoWrap);
    txtStandingsProblems->setMaximumHeight(txtStandingsProblems->fontMetrics().height() * 5);
    lblStandingsProblems->setBuddy(txtStandingsProblems);
    right->addWidget(lblStandingsProblems);
    right->addWidget(txtStandingsProblems);
    lblStandingsProblems->hide();
    txtStandingsProblems->hide();

    lblSaved = new QLabel;
    lblSaved->setObjectName(QStringLiteral("lblSaved"));
    lblSaved->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    cmdStandingsCsv = new QPushButton(tr("Salvar em CS&V..."));
    cmdStandingsCsv->setObjectName(QStringLiteral("cmdStandingsCsv"));
    cmdStandingsPdf = new QPushButton(tr("Salvar em PD&F..."));
    cmdStandingsPdf->setObjectName(QStringLiteral("cmdStandingsPdf"));
    cmdStandingsPrint = new QPushButton(tr("I&mprimir..."));
    cmdStandingsPrint->setObjectName(QStringLiteral("cmdStandingsPrint"));
    cmdStandingsPrint->setToolTip(tr("Imprime a classificação com as mesmas páginas do PDF, vistas antes"));
    cmdStandingsPrint->setVisible(false);
    cmdRankCancel = new QPushButton(tr("Cancelar cálculo"));
    cmdRankCancel->setObjectName(QStringLiteral("cmdRankCancel"));
    cmdRankCancel->setToolTip(tr("Deixa a classificação mostrada e a lista de desempates que a deu"));
    cmdRankCancel->setAutoDefault(false);
    cmdRankCancel->setVisible(false);
    auto *saveRow = new QHBoxLayout;
    saveRow->addWidget(lblSaved, 1);
    saveRow->addWidget(cmdRankCancel);
    saveRow->addWidget(cmdStandingsCsv);
    saveRow->addWidget(cmdStandingsPdf);
    saveRow->addWidget(cmdStandingsPrint);
    right->addLayout(saveRow);
    layout->addLayout(right, 1);

    for (QPushButton *button :
        { cmdAdd, cmdRemove, cmdUp, cmdDown, cmdAnnounced, cmdStandingsCsv, cmdStandingsPdf, cmdStandingsPrint }) {
        button->setAutoDefault(false);
        button->setDefault(false);
    }

    connect(cmdAdd, &QPushButton::clicked, this, &StandingsPanel::cmdAdd_Click);
    connect(cmdRemove, &QPushButton::clicked, this, &StandingsPanel::cmdRemove_Click);
    connect(cmdUp, &QPushButton::clicked, this, &StandingsPanel::cmdUp_Click);
    connect(cmdDown, &QPushButton::clicked, this, &StandingsPanel::cmdDown_Click);
    connect(cmdAnnounced, &QPushButton::clicked, this, &StandingsPanel::cmdAnnounced_Click);
    connect(cboRules, &QComboBox::currentIndexChanged, this, &StandingsPanel::cboRules_Change);
    connect(spnUnrated, &QSpinBox::editingFinished, this, &StandingsPanel::cboRules_Change);
    connect(chkForfeitsInEncounter, &QCheckBox::toggled, this, &StandingsPanel::cboRules_Change);
    connect(grdStandings, &QTableWidget::currentCellChanged, this, &StandingsPanel::grdStandings_SelectionChange);
    connect(cmdStandingsCsv, &QPushButton::clicked, this, &StandingsPanel::cmdCsv_Click);
    connect(cmdRankCancel, &QPushButton::clicked, this, &StandingsPanel::cmdRankCancel_Click);
    connect(m_ranking, &BackgroundWork::ended, this, &StandingsPanel::rankingEnded);
    connect(cmdStandingsPdf, &QPushButton::clicked, this, &StandingsPanel::cmdPdf_Click);
    connect(cmdStandingsPrint, &QPushButton::clicked, this, &StandingsPanel::cmdPrint_Click);
    showList();
}

// Every system of the table, and the modifiers the regulations use most with those that take one.
void StandingsPanel::fillChoices()
{
    cboSystem->clear();
    const std::span<const TieBreakSystem> systems = TieBreaks::systems();
    for (std::size_t at = 0; at < systems.size(); ++at) {
        const TieBreakSystem &system = systems[at];
        QStringList codes { QLatin1String(system.code) };
        if (system.takesCuts)
            codes << QStringLiteral("%1-C1").arg(QLatin1String(system.code))
                  << QStringLiteral("%1-C2").arg(QLatin1String(system.code));
        if (system.takesMedians)
            codes << QStringLiteral("%1-M1").arg(QLatin1String(system.code));
        for (const QString &code : codes) {
            const TieBreakChoice choice = *TieBreaks::parse(code);
            cboSystem->addItem(tr("%1 — %2").arg(TieBreaks::shownCode(choice), TieBreaks::name(choice)), code);
        }
    }
}

void StandingsPanel::setEvent(const TrfEvent &event, const QString &path)
{
    auto basis = std::make_shared<const StandingsBasis>(event);
    setEvent(std::make_unique<Standings>(basis, basis->announcedTieBreaks()), path);
}

void StandingsPanel::setEvent(std::unique_ptr<Standings> ranked, const QString &path)
{
    // The same event read again after a result keeps what the user chose for it: the rules'
    // text, the rating of the unrated, the forfeits and the tie-breaks.
    const bool again = m_basis && !path.isEmpty() && path == m_path;
    const bool ownChoices = again && m_choices != m_basis->announcedTieBreaks();
    const bool ownRules
        = again && (cboRules->currentIndex() != 0 || spnUnrated->value() != 0 || chkForfeitsInEncounter->isChecked());
    const std::vector<TieBreakChoice> chosen = m_choices;
    m_path = path;
    // Another event starts at its first place. What was shown before goes away from the window's
    // thread.
    BackgroundWork::release(std::shared_ptr<const Standings>(m_standings.release()));
    BackgroundWork::release(std::exchange(m_basis, ranked->sharedBasis()));
    m_ranking->drop();
    cmdRankCancel->setVisible(false);
    if (!again) {
        // Each event starts from its own date's text; the choice was for the one before.
        const QSignalBlocker rulesQuiet(cboRules);
        const QSignalBlocker unratedQuiet(spnUnrated);
        const QSignalBlocker forfeitsQuiet(chkForfeitsInEncounter);
        cboRules->setCurrentIndex(0);
        spnUnrated->setValue(0);
        chkForfeitsInEncounter->setChecked(false);
    }
    if (ownRules)
        buildBasis();
    else
        showBasis();
    lblSaved->clear();
    m_choices = ownChoices ? chosen : ranked->choices();
    showList();
    // Ranked by the file's own rules and tie-breaks; others are ranked again here.
    if (ownRules || ownChoices)
        ranked.reset();
    showStandings(std::move(ranked));
}

// The basis holds the text of the rules: another choice works it out again from the same event.
void StandingsPanel::buildBasis()
{
    StandingsRules rules;
    rules.text = RulesTexts::parse(cboRules->currentData().toString());
    rules.unratedRating = spnUnrated->value();
    rules.forfeitsInEncounter = chkForfeitsInEncounter->isChecked();
    m_basis = std::make_shared<const StandingsBasis>(m_basis->event(), rules);
    showBasis();
}

void StandingsPanel::showBasis()
{
    lblRules->setText((QStringList { m_basis->rulesWords() } + m_basis->notes()).join(u'\n'));
    QStringList problems;
    for (const StandingsProblem &problem : m_basis->problems())
        problems << problem.what;
    txtStandingsProblems->setPlainText(problems.join(u'\n'));
    lblStandingsProblems->setVisible(!problems.isEmpty());
    txtStandingsProblems->setVisible(!problems.isEmpty());
}

void StandingsPanel::cboRules_Change()
{
    if (!m_basis)
        return;
    buildBasis();
    showStandings();
}

void StandingsPanel::setTieBreaks(const std::vector<TieBreakChoice> &choices)
{
    m_choices = choices;
    showList();
    showStandings();
}

std::vector<TieBreakChoice> StandingsPanel::tieBreaks() const
{
    return m_choices;
}

void StandingsPanel::showList()
{
    const int current = lstTieBreaks->currentRow();
    lstTieBreaks->clear();
    for (const TieBreakChoice &choice : m_choices)
        lstTieBreaks->addItem(tr("%1 — %2").arg(TieBreaks::shownCode(choice), TieBreaks::name(choice)));
    if (!m_choices.empty())
        lstTieBreaks->setCurrentRow(std::clamp(current, 0, int(m_choices.size()) - 1));
    const bool open = m_basis != nullptr;
    const QString note
        = open && m_choices == m_basis->announcedTieBreaks() ? defaultTieBreaksNote(*m_basis) : QString();
    lblTieBreaksNote->setText(note);
    lblTieBreaksNote->setVisible(!note.isEmpty());
    for (QWidget *control :
        std::initializer_list<QWidget *> { cmdAdd, cmdAnnounced, cmdStandingsCsv, cmdStandingsPdf, cmdStandingsPrint })
        control->setEnabled(open);
    cmdRemove->setEnabled(open && !m_choices.empty());
    cmdUp->setEnabled(open && m_choices.size() > 1);
    cmdDown->setEnabled(open && m_choices.size() > 1);
}

void StandingsPanel::showStandings(std::unique_ptr<Standings> ranked)
{
    if (!m_basis)
        return;
    long long cells = 0;
    for (int row = 0; row < m_basis->size() && !ranked; ++row)
        cells += qMax<qsizetype>(1, m_basis->rounds(row).size());
    if (!ranked && cells > LargestAtOnce) {
        lblSaved->setText(tr("Classificando…"));
        cmdRankCancel->setVisible(true);
        // The ranking itself takes no flag: a cancel drops it when it is done.
        m_ranking->start([this, basis = m_basis, choices = m_choices](
                             const std::atomic<bool> &) -> BackgroundWork::Finish {
            auto ranking = std::make_shared<std::unique_ptr<Standings>>(std::make_unique<Standings>(basis, choices));
            return [this, ranking] { fillStandings(std::move(*ranking)); };
        });
        return;
    }
    fillStandings(ranked ? std::move(ranked) : std::make_unique<Standings>(m_basis, m_choices));
}

bool StandingsPanel::ranking() const
{
    return m_ranking->busy();
}

void StandingsPanel::rankingEnded(bool cancelled)
{
    cmdRankCancel->setVisible(false);
    lblSaved->clear();
    // The table stays as it was, and the list with it.
    if (cancelled && m_standings) {
        m_choices = m_standings->choices();
        showList();
    }
}

void StandingsPanel::cmdRankCancel_Click()
{
    m_ranking->cancel();
    rankingEnded(true);
}

void StandingsPanel::fillStandings(std::unique_ptr<Standings> ranked)
{
    const int selectedRow
        = m_standings && grdStandings->currentRow() >= 0 ? m_standings->at(grdStandings->currentRow()).row : -1;
    // The ranking before goes away from the window's thread: a large event's takes a while.
    BackgroundWork::release(std::shared_ptr<const Standings>(std::exchange(m_standings, std::move(ranked))));
    const QStringList headers = StandingsTable::headers(*m_standings);
    grdStandings->setUpdatesEnabled(false);
    // The same columns and players (a result typed): the cells are kept and only their texts
    // changed, new items for every cell of a large open costing more than the ranking.
    QStringList shownHeaders;
    for (int column = 0; column < grdStandings->columnCount(); ++column)
        shownHeaders << grdStandings->horizontalHeaderItem(column)->text();
    const bool inPlace = shownHeaders == headers && grdStandings->rowCount() == m_standings->size();
    if (!inPlace) {
        grdStandings->clearContents();
        grdStandings->setColumnCount(int(headers.size()));
        grdStandings->setHorizontalHeaderLabels(headers);
        grdStandings->setRowCount(m_standings->size());
    }
    for (int column = StandingsTable::FirstTieBreakColumn; column < headers.size(); ++column) {
        grdStandings->horizontalHeaderItem(column)->setToolTip(
            TieBreaks::name(m_choices[std::size_t(column - StandingsTable::FirstTieBreakColumn)]));
    }
    const QString troubledTip = tr("O arquivo tem problemas que tocam este jogador; veja a lista abaixo.");
    for (int position = 0; position < m_standings->size(); ++position) {
        const QStringList cells = StandingsTable::cells(*m_standings, position, decimalSeparator());
        const bool troubled = m_basis->troubled(m_standings->at(position).row);
        for (int column = 0; column < cells.size(); ++column) {
            if (inPlace) {
                QTableWidgetItem *item = grdStandings->item(position, column);
                if (item->text() != cells.at(column))
                    item->setText(cells.at(column));
                const QString tip = troubled && column == StandingsTable::NameColumn ? troubledTip : QString();
                if (item->toolTip() != tip)
                    item->setToolTip(tip);
                continue;
            }
            auto *item = new QTableWidgetItem(cells.at(column));
            // A screen reader says which column a cell is in, blank cells included.
            item->setData(Qt::AccessibleDescriptionRole, headers.at(column));
            if (column != StandingsTable::NameColumn && column != StandingsTable::FederationColumn)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            if (troubled && column == StandingsTable::NameColumn)
                item->setToolTip(troubledTip);
            grdStandings->setItem(position, column, item);
        }
    }
    grdStandings->resizeColumnsToContents();
    grdStandings->setUpdatesEnabled(true);
    const int position = selectedRow >= 0 ? m_standings->positionOf(selectedRow) : 0;
    if (m_standings->size() > 0)
        grdStandings->setCurrentCell(position, StandingsTable::NameColumn);
    grdStandings_SelectionChange();
}

void StandingsPanel::grdStandings_SelectionChange()
{
    const int position = grdStandings->currentRow();
    if (!m_standings || position < 0 || position >= m_standings->size()) {
        txtWhy->clear();
        return;
    }
    const StandingsRow &entry = m_standings->at(position);
    // Points may be halves, which Qt's %n plurals cannot count: one point is a text of its own.
    const int halves = m_basis->halves(entry.row);
    const QString place = halves == 2
        ? tr("%1: %2.º lugar, 1 ponto (dos resultados)").arg(m_basis->label(entry.row), entry.placeText())
        : tr("%1: %2.º lugar, %3 pontos (dos resultados)")
              .arg(m_basis->label(entry.row), entry.placeText(),
                  TieBreaks::valueText({ true, halves / 2.0 }, decimalSeparator()));
    QStringList lines { place };
    for (int choice = 0; choice < int(m_choices.size()); ++choice) {
        lines << QString();
        lines << m_standings->explanation(position, choice);
    }
    txtWhy->setPlainText(lines.join(u'\n'));
}

void StandingsPanel::cmdAdd_Click()
{
    const std::optional<TieBreakChoice> choice = TieBreaks::parse(cboSystem->currentData().toString());
    if (!choice)
        return;
    std::vector<TieBreakChoice> choices = m_choices;
    choices.push_back(*choice);
    setTieBreaks(choices);
    lstTieBreaks->setCurrentRow(int(m_choices.size()) - 1);
}

void StandingsPanel::cmdRemove_Click()
{
    const int row = lstTieBreaks->currentRow();
    if (row < 0 || row >= int(m_choices.size()))
        return;
    std::vector<TieBreakChoice> choices = m_choices;
    choices.erase(choices.begin() + row);
    setTieBreaks(choices);
}

void StandingsPanel::cmdUp_Click()
{
    const int row = lstTieBreaks->currentRow();
    if (row <= 0 || row >= int(m_choices.size()))
        return;
    std::vector<TieBreakChoice> choices = m_choices;
    std::swap(choices[std::size_t(row)], choices[std::size_t(row) - 1]);
    setTieBreaks(choices);
    lstTieBreaks->setCurrentRow(row - 1);
}

void StandingsPanel::cmdDown_Click()
{
    const int row = lstTieBreaks->currentRow();
    if (row < 0 || row + 1 >= int(m_choices.size()))
        return;
    std::vector<TieBreakChoice> choices = m_choices;
    std::swap(choices[std::size_t(row)], choices[std::size_t(row) + 1]);
    setTieBreaks(choices);
    lstTieBreaks->setCurrentRow(row + 1);
}

void StandingsPanel::cmdAnnounced_Click()
{
    if (m_basis)
        setTieBreaks(m_basis->announcedTieBreaks());
}

QString StandingsPanel::savePath(const QString &caption, const QString &suffix, const QString &filter)
{
    const QFileInfo trf(m_path);
    QString path = m_files.saveFileName(
        this, caption, trf.dir().filePath(trf.completeBaseName() + tr("-classificacao") + suffix), filter);
    if (!path.isEmpty() && QFileInfo(path).suffix().isEmpty())
        path += suffix;
    return path;
}

void StandingsPanel::saved(const QString &path, const QString &problem)
{
    if (!problem.isEmpty()) {
        m_messageBoxes.show(this, problem, QString(), MessageBoxes::Icon::Warning);
        return;
    }
    lblSaved->setText(tr("Salvo em %1.").arg(QDir::toNativeSeparators(path)));
}

void StandingsPanel::cmdCsv_Click()
{
    if (!m_standings)
        return;
    const QString path
        = savePath(tr("Salvar classificação como CSV"), QStringLiteral(".csv"), tr("Planilhas CSV (*.csv)"));
    if (!path.isEmpty())
        saved(path, writeStandingsCsv(*m_standings, path));
}

void StandingsPanel::cmdPdf_Click()
{
    if (!m_standings)
        return;
    const QString path
        = savePath(tr("Salvar classificação como PDF"), QStringLiteral(".pdf"), tr("Documentos PDF (*.pdf)"));
    if (!path.isEmpty())
        saved(path, writeStandingsPdf(*m_standings, path, m_producer));
}

void StandingsPanel::setPrinting(PrintPreview *print)
{
    m_print = print;
    cmdStandingsPrint->setVisible(m_print != nullptr);
}

void StandingsPanel::cmdPrint_Click()
{
    if (!m_print || !m_standings)
        return;
    const Standings &shown = *m_standings;
    const QString by = m_producer;
    m_print->preview(this,
        { shown.basis().event().name, standingsPageLayout(),
            [&shown, by](QPagedPaintDevice &device) { return paintStandingsPages(device, shown, by); } });
}

} // namespace zul::tournament

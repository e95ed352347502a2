#include "normpdf.h"

#include "gameinput.h"
#include "normsreport.h"
#include "pairingsystem.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <array>

namespace zul::tournament {

namespace {

struct PdfTexts {
    Q_DECLARE_TR_FUNCTIONS(zul::tournament::NormPdf)
};

QString resultText(char result)
{
    switch (result) {
    case '1':
        return QStringLiteral("1");
    case '0':
        return QStringLiteral("0");
    case '=':
        return QStringLiteral("½");
    case '+':
        return QStringLiteral("+");
    case '-':
        return QStringLiteral("−");
    case '?':
        return QStringLiteral("?");
    case 'Z':
        return QString();
    default:
        return QString(QLatin1Char(result));
    }
}

QString heldText(Holds held)
{
    switch (held) {
    case Holds::Yes:
        return PdfTexts::tr("cumprido");
    case Holds::No:
        return PdfTexts::tr("não cumprido");
    case Holds::Unknown:
        break;
    }
    return PdfTexts::tr("não se pode julgar");
}

class NormPage {
public:
    NormPage(QPainter &painter, QPagedPaintDevice &device)
        : m_painter(painter)
        , m_device(device)
    {
        m_width = device.width();
        m_height = device.height();
    }

    double lineHeight(const QFont &font) const { return QFontMetricsF(font, &m_device).height() * 1.3; }

    void room(double height)
    {
        if (m_y + height <= m_height)
            return;
        m_device.newPage();
        m_y = 0;
    }

    void line(const QFont &font, const QString &text)
    {
        room(lineHeight(font));
        m_painter.setFont(font);
        const QFontMetricsF metrics(font, &m_device);
        m_painter.drawText(QRectF(0, m_y, m_width, lineHeight(font)), Qt::AlignLeft | Qt::AlignVCenter,
            metrics.elidedText(text, Qt::ElideRight, m_width));
        m_y += lineHeight(font);
    }

    void gap(double lines) { m_y += lineHeight(m_body) * lines; }

    // One table row; a cell too long for its column wraps within it.
    void row(const QFont &font, const std::vector<double> &shares, const QStringList &cells, bool rule = false)
    {
        const QFontMetricsF metrics(font, &m_device);
        const double space = metrics.horizontalAdvance(u' ');
        std::vector<QRectF> boxes;
        double left = 0;
        double height = lineHeight(font);
        for (std::size_t at = 0; at < shares.size(); ++at) {
            const double width = at + 1 == shares.size() ? m_width - left : shares[at] * m_width;
            const QRectF box(left + space * 0.5, 0, width - space, 1.0e6);
            height = std::max(height,
                metrics.boundingRect(box, Qt::AlignLeft | Qt::TextWordWrap, cells.value(int(at))).height() + space);
            boxes.push_back(box);
            left += width;
        }
        room(height);
        m_painter.setFont(font);
        for (std::size_t at = 0; at < boxes.size(); ++at) {
            const QRectF box(boxes[at].left(), m_y, boxes[at].width(), height);
            m_painter.drawText(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, cells.value(int(at)));
        }
        m_y += height;
        if (rule)
            m_painter.drawLine(QPointF(0, m_y - space * 0.3), QPointF(m_width, m_y - space * 0.3));
    }

    QFont m_body { QStringLiteral("DejaVu Sans"), 9 };

private:
    QPainter &m_painter;
    QPagedPaintDevice &m_device;
    double m_width = 0;
    double m_height = 0;
    double m_y = 0;
};

// The title as FIDE writes it where it can be read, otherwise as the file has it.
QString shownTitle(const QString &written)
{
    const QString code = titleCode(titleFromText(written));
    return code.isEmpty() ? written.trimmed() : code;
}

QString eventPlace(const TrfEvent &event)
{
    QStringList parts;
    for (const QString &part : { event.city, event.federation }) {
        if (!part.isEmpty())
            parts << part;
    }
    if (!event.startDate.isEmpty() && !event.endDate.isEmpty() && event.startDate != event.endDate)
        parts << PdfTexts::tr("de %1 a %2").arg(event.startDate, event.endDate);
    else if (!event.startDate.isEmpty() || !event.endDate.isEmpty())
        parts << (event.startDate.isEmpty() ? event.endDate : event.startDate);
    return parts.join(QStringLiteral(" · "));
}

QString colourText(char colour)
{
    return colour == 'w' ? PdfTexts::tr("brancas") : colour == 'b' ? PdfTexts::tr("pretas") : QString();
}

// Rounds the event has still to play: paired and not played, or announced and not in the file.
bool roundsToPlay(const TrfEvent &event)
{
    if (event.announcedRounds > event.rounds)
        return true;
    for (const TrfPlayer &player : event.players) {
        for (const RoundEntry &entry : player.rounds) {
            if (entry.pending())
                return true;
        }
    }
    return false;
}

} // namespace

NormReportText normReportText(const NormsReport &report, int row, NormType type)
{
    NormReportText text;
    const PlayerNorms &norms = report.norms(row);
    const NormVerdict *verdict = norms.verdict(type);
    if (!verdict)
        return text;
    const TrfEvent &event = report.event();
    const TrfPlayer &player = event.players[std::size_t(row)];
    text.title = verdict->made == Holds::Yes ? PdfTexts::tr("Norma de %1").arg(normCode(type))
                                             : PdfTexts::tr("Norma de %1 não alcançada").arg(normCode(type));
    text.provisional = roundsToPlay(event);
    if (text.provisional) {
        text.event << PdfTexts::tr("PROVISÓRIO: o torneio ainda tem rodadas a jogar; este relatório não vale como "
                                   "relatório de norma.");
    }
    text.event << (event.name.isEmpty() ? PdfTexts::tr("Torneio sem nome") : event.name) << eventPlace(event);
    text.event << PdfTexts::tr("Árbitro principal: %1")
                      .arg(event.chiefArbiter.isEmpty() ? PdfTexts::tr("não informado") : event.chiefArbiter);
    text.event << PdfTexts::tr("Árbitros adjuntos: %1")
                      .arg(event.deputyArbiters.isEmpty() ? PdfTexts::tr("não informados")
                                                          : event.deputyArbiters.join(QStringLiteral("; ")));
    text.event << PdfTexts::tr("Ritmo de jogo: %1")
                      .arg(event.timeControl.isEmpty() ? PdfTexts::tr("não informado") : event.timeControl);
    text.event << PdfTexts::tr("Sistema de emparceiramento: %1").arg(pairingSystem(event).text());
    text.event << PdfTexts::tr("Jogadores: %1   Rodadas: %2").arg(event.players.size()).arg(event.rounds);

    QStringList who { player.name };
    if (!player.title.trimmed().isEmpty())
        who << shownTitle(player.title);
    if (!player.federation.isEmpty())
        who << player.federation;
    if (player.fideId)
        who << PdfTexts::tr("ID FIDE %1").arg(player.fideId);
    who << (player.rating ? PdfTexts::tr("rating %1").arg(player.rating) : PdfTexts::tr("sem rating"));
    who << PdfTexts::tr("nascimento %1")
               .arg(player.birthDate.isEmpty() ? PdfTexts::tr("não informado") : player.birthDate);
    who << PdfTexts::tr("sexo %1").arg(
        player.sex.trimmed().isEmpty() ? PdfTexts::tr("não informado no arquivo") : player.sex);
    text.player = PdfTexts::tr("Jogador: %1").arg(who.join(QStringLiteral(", ")));

    text.gameHeader = QStringList { PdfTexts::tr("Rodada"), PdfTexts::tr("Data"), PdfTexts::tr("Cor"),
        PdfTexts::tr("Adversário"), PdfTexts::tr("ID FIDE"), PdfTexts::tr("Título"), PdfTexts::tr("Fed."),
        PdfTexts::tr("Rating"), PdfTexts::tr("Conta em Ra"), PdfTexts::tr("Result."), PdfTexts::tr("Na norma") };
    for (const NormGame &game : norms.player.games) {
        const GamePart part = NormsReport::gamePart(norms, *verdict, game);
        const std::size_t at = std::size_t(game.round) - 1;
        const char colour = at < player.rounds.size() ? player.rounds[at].colour : '-';
        const TrfPlayer *opponent = game.opponentRank ? event.player(game.opponentRank) : nullptr;
        text.games.push_back({ QString::number(game.round), event.roundDates.value(int(at)), colourText(colour),
            game.opponentRank ? game.opponentName : QString(),
            opponent && opponent->fideId ? QString::number(opponent->fideId) : QString(),
            shownTitle(game.opponentTitleText), game.opponentFederation,
            game.opponentRank ? (game.opponentRating ? QString::number(game.opponentRating) : PdfTexts::tr("sem"))
                              : QString(),
            part.countsAs ? QString::number(part.countsAs) : QString(), resultText(game.result),
            part.counts.isEmpty()
                ? part.inNorm
                : part.inNorm + QStringLiteral(" (") + part.counts.join(QStringLiteral(", ")) + u')' });
    }

    const NormCounts &counts = verdict->counts;
    text.figures << PdfTexts::tr("Partidas: %1   Pontos: %2   Ra: %3   p: %4   dp: %5   Rp: %6")
                        .arg(counts.games)
                        .arg(fide::halvesText(counts.pointsHalves))
                        .arg(counts.ra)
                        .arg(fide::hundredthsText(counts.p))
                        .arg(counts.dp)
                        .arg(counts.rp);
    const int foreign = counts.games - counts.ownFederation - counts.federationMissing - counts.fid;
    text.figures << PdfTexts::tr("Adversários titulados: %1 de %2, %3 com o título %4 ou acima; de outras "
                                 "federações: %5, %6")
                        .arg(counts.titled)
                        .arg(counts.opponents)
                        .arg(counts.atNormTitle)
                        .arg(normCode(type))
                        .arg(PdfTexts::tr("%n partida(s)", nullptr, std::max(0, foreign)))
                        .arg(PdfTexts::tr("%n federação(ões)", nullptr, counts.foreignFederations));
    if (!verdict->leftOut.empty()) {
        QStringList rounds;
        for (const int round : verdict->leftOut)
            rounds << QString::number(round);
        text.figures << PdfTexts::tr("Partidas deixadas de fora: rodadas %1").arg(rounds.join(QStringLiteral(", ")));
    }

    text.requirementHeader = QStringList { PdfTexts::tr("Requisito"), PdfTexts::tr("Artigo"), PdfTexts::tr("Situação"),
        PdfTexts::tr("Motivo") };
    text.requirements.push_back({ PdfTexts::tr("Título a conquistar"), verdict->eligible.article,
        heldText(verdict->eligible.held), verdict->eligible.reason });
    const std::vector<NormRequirement> &requirements = normRequirements();
    for (std::size_t at = 0; at < requirements.size(); ++at) {
        const Finding &finding = verdict->findings[at];
        text.requirements.push_back(
            { requirementName(requirements[at]), finding.article, heldText(finding.held), finding.reason });
    }
    text.signatures << PdfTexts::tr("Árbitro principal: ________________________________   Data: ____/____/______")
                    << PdfTexts::tr("Oficial de rating da federação: ____________________   Data: ____/____/______");
    return text;
}

void paintNormReport(QPainter &painter, QPagedPaintDevice &device, const NormsReport &report, int row, NormType type,
    const QString &producer)
{
    const NormReportText text = normReportText(report, row, type);
    if (text.title.isEmpty())
        return;
    NormPage page(painter, device);
    QFont title = page.m_body;
    title.setPointSizeF(15);
    title.setBold(true);
    QFont bold = page.m_body;
    bold.setBold(true);
    QFont small = page.m_body;
    small.setPointSizeF(7.5);
    QFont smallBold = small;
    smallBold.setBold(true);

    page.line(title, text.title);
    for (int at = 0; at < text.event.size(); ++at)
        page.line(at == 0 && text.provisional ? bold : page.m_body, text.event.at(at));
    page.gap(0.5);
    page.line(bold, text.player);
    page.gap(0.5);

    const std::vector<double> gameShares { 0.06, 0.08, 0.07, 0.17, 0.09, 0.06, 0.05, 0.06, 0.07, 0.06, 0.23 };
    page.row(smallBold, gameShares, text.gameHeader, true);
    for (const QStringList &cells : text.games)
        page.row(small, gameShares, cells);
    page.gap(0.5);
    page.line(bold, text.figures.value(0));
    for (int at = 1; at < text.figures.size(); ++at)
        page.line(page.m_body, text.figures.at(at));
    page.gap(0.5);

    const std::vector<double> requirementShares { 0.26, 0.11, 0.14, 0.49 };
    page.row(smallBold, requirementShares, text.requirementHeader, true);
    for (const QStringList &cells : text.requirements)
        page.row(small, requirementShares, cells);
    page.gap(1);
    for (const QString &line : text.signatures) {
        page.gap(0.6);
        page.line(page.m_body, line);
    }
    page.gap(0.5);
    page.line(page.m_body,
        PdfTexts::tr("Artigos do Regulamento de Títulos da FIDE (B.01) em vigor desde 1º de janeiro de 2024."));
    page.line(page.m_body, producer);
}

QPageLayout normReportPageLayout()
{
    return QPageLayout(
        QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
}

bool paintNormReportPages(
    QPagedPaintDevice &device, const NormsReport &report, int row, NormType type, const QString &producer)
{
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    paintNormReport(painter, device, report, row, type, producer);
    return painter.end();
}

QString writeNormPdf(const NormsReport &report, int row, NormType type, const QString &path, const QString &producer)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return PdfTexts::tr("Não foi possível criar %1: %2").arg(path, file.errorString());
    {
        QPdfWriter writer(&file);
        writer.setPageLayout(normReportPageLayout());
        writer.setResolution(300);
        writer.setTitle(PdfTexts::tr("Norma de %1 — %2").arg(normCode(type), report.norms(row).player.name));
        writer.setCreator(producer);
        QPainter painter;
        if (!painter.begin(&writer)) {
            file.cancelWriting();
            return PdfTexts::tr("Não foi possível escrever o PDF em %1.").arg(path);
        }
        paintNormReport(painter, writer, report, row, type, producer);
        painter.end();
    }
    if (!file.commit())
        return PdfTexts::tr("Não foi possível gravar %1: %2").arg(path, file.errorString());
    return QString();
}

} // namespace zul::tournament

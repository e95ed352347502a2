#include "printedsheet.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <numeric>

namespace zul::tournament {

namespace {

struct SheetTexts {
    Q_DECLARE_TR_FUNCTIONS(zul::tournament::PrintedSheet)
};

constexpr double SmallestPoints = 5;

QFont faceFont(SheetText::Face face, double points)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(points);
    switch (face) {
    case SheetText::Face::Body:
        break;
    case SheetText::Face::Heading:
        font.setBold(true);
        break;
    case SheetText::Face::Caption:
        font.setBold(true);
        font.setPointSizeF(points * 1.25);
        break;
    case SheetText::Face::Title:
        // The event's name is long more often than not: the wall chart's large type does not
        // carry over to its title.
        font.setBold(true);
        font.setPointSizeF(std::min(points * 1.5, 16.0));
        break;
    }
    return font;
}

// Each fixed column as wide as its widest text, heading or cell, so that no number is ever cut.
std::vector<double> widestTexts(const Sheet &sheet, const QFontMetricsF &body, const QFontMetricsF &heading)
{
    const double gap = body.horizontalAdvance(u' ');
    std::vector<double> widths;
    for (const SheetColumn &column : sheet.columns)
        widths.push_back(heading.horizontalAdvance(column.heading));
    for (const SheetSection &section : sheet.sections) {
        for (const QStringList &row : section.rows) {
            for (std::size_t column = 0; column < widths.size() && column < std::size_t(row.size()); ++column)
                widths[column] = std::max(widths[column], body.horizontalAdvance(row.at(int(column))));
        }
    }
    for (double &width : widths)
        width += 2 * gap + 1;
    return widths;
}

// The columns' left edges and the right edge of the last: the fixed columns as wide as they need,
// the names sharing the rest; the body's size made smaller until a name has some room.
std::vector<double> columnEdges(const Sheet &sheet, QPaintDevice *device, double width, double &points)
{
    std::vector<double> widths;
    for (;;) {
        const QFontMetricsF body(faceFont(SheetText::Face::Body, points), device);
        widths = widestTexts(sheet, body, QFontMetricsF(faceFont(SheetText::Face::Heading, points), device));
        double fixed = 0, names = 0;
        for (std::size_t column = 0; column < widths.size(); ++column) {
            if (sheet.columns[column].stretches)
                names += 1;
            else
                fixed += widths[column];
        }
        const double least = fixed + names * body.averageCharWidth() * 14;
        if (least > width && points > SmallestPoints) {
            points = std::max(SmallestPoints, std::floor(points * width / least * 10) / 10);
            continue;
        }
        // What is left goes to the names: each as much as it needs while that is less than an
        // equal share, the others sharing the rest, so that one long name does not starve them.
        // Room to spare widens the names, and a grid's rounds or opponents.
        std::vector<std::size_t> open;
        for (std::size_t column = 0; column < widths.size(); ++column) {
            if (sheet.columns[column].stretches)
                open.push_back(column);
        }
        std::sort(open.begin(), open.end(), [&widths](std::size_t a, std::size_t b) { return widths[a] < widths[b]; });
        double left = std::max(0.0, width - fixed);
        for (std::size_t at = 0; at < open.size(); ++at) {
            widths[open[at]] = std::min(widths[open[at]], left / double(open.size() - at));
            left -= widths[open[at]];
        }
        std::vector<std::size_t> widened = open;
        if (sheet.grid) {
            for (std::size_t column = 0; column < widths.size(); ++column) {
                if (sheet.columns[column].alignment & Qt::AlignHCenter)
                    widened.push_back(column);
            }
        }
        for (const std::size_t column : widened)
            widths[column] += left / double(std::max<std::size_t>(1, widened.size()));
        break;
    }
    std::vector<double> edges { 0 };
    std::partial_sum(widths.begin(), widths.end(), std::back_inserter(edges));
    return edges;
}

} // namespace

std::vector<SheetPage> sheetPages(const QPaintDevice &device, const Sheet &sheet)
{
    auto *metricsDevice = const_cast<QPaintDevice *>(&device);
    const double width = device.width();
    const double height = device.height();
    double points = sheet.pointSize;
    const std::vector<double> edges = columnEdges(sheet, metricsDevice, width, points);
    const QFontMetricsF body(faceFont(SheetText::Face::Body, points), metricsDevice);
    const QFontMetricsF caption(faceFont(SheetText::Face::Caption, points), metricsDevice);
    const QFontMetricsF title(faceFont(SheetText::Face::Title, points), metricsDevice);
    const double gap = body.horizontalAdvance(u' ');
    const double line = body.height() * (sheet.grid ? 1.5 : 1.35);
    const double captionLine = caption.height() * 1.5;
    const double bottom = height - line * 1.5; // the page number's line below

    std::vector<SheetPage> pages(1);
    double y = 0;
    double tableTop = 0;
    const auto place = [&](SheetText::Face face, const QRectF &box, const QString &text, int flags, bool cell) {
        pages.back().texts.push_back({ box, text, face, flags, cell });
    };
    const auto pageTop = [&] {
        place(SheetText::Face::Title, QRectF(0, 0, width, title.height() * 1.3),
            title.elidedText(sheet.title, Qt::ElideRight, width), Qt::AlignLeft | Qt::AlignVCenter, false);
        y = title.height() * 1.3;
        if (!sheet.subtitle.isEmpty()) {
            place(SheetText::Face::Body, QRectF(0, y, width, line),
                body.elidedText(sheet.subtitle, Qt::ElideRight, width), Qt::AlignLeft | Qt::AlignVCenter, false);
            y += line;
        }
        y += line * 0.5;
        tableTop = y;
    };
    const auto row = [&](SheetText::Face face, const QStringList &texts) {
        const QFontMetricsF metrics(faceFont(face, points), metricsDevice);
        for (std::size_t column = 0; column + 1 < edges.size(); ++column) {
            const QRectF box(edges[column] + gap, y, std::max(0.0, edges[column + 1] - edges[column] - 2 * gap), line);
            const QString text = column < std::size_t(texts.size()) ? texts.at(int(column)) : QString();
            const Qt::Alignment align = face == SheetText::Face::Heading && !sheet.columns[column].stretches
                ? (sheet.columns[column].alignment & Qt::AlignLeft ? Qt::AlignLeft : Qt::AlignHCenter)
                : sheet.columns[column].alignment;
            place(
                face, box, metrics.elidedText(text, Qt::ElideRight, box.width()), int(align | Qt::AlignVCenter), true);
        }
        y += line;
    };
    const auto headings = [&] {
        QStringList texts;
        for (const SheetColumn &column : sheet.columns)
            texts << column.heading;
        row(SheetText::Face::Heading, texts);
    };
    const auto captionOf = [&](const QString &text) {
        if (text.isEmpty())
            return;
        place(SheetText::Face::Caption, QRectF(0, y, width, captionLine), text, Qt::AlignLeft | Qt::AlignBottom, false);
        y += captionLine;
    };
    const auto newPage = [&] {
        pages.emplace_back();
        pageTop();
    };

    pageTop();
    for (const SheetSection &section : sheet.sections) {
        const double heads = (section.caption.isEmpty() ? 0 : captionLine) + line;
        const double whole = heads + line * double(section.rows.size());
        const bool fresh = y <= tableTop;
        // A caption and its headings are never left at the foot of a page without a row.
        if (!fresh
            && ((sheet.sectionsWhole && y + whole > bottom && tableTop + whole <= bottom) || y + heads + line > bottom))
            newPage();
        captionOf(section.caption);
        headings();
        for (const QStringList &texts : section.rows) {
            if (y + line > bottom) {
                newPage();
                captionOf(
                    section.caption.isEmpty() ? QString() : SheetTexts::tr("%1 (continuação)").arg(section.caption));
                headings();
            }
            row(SheetText::Face::Body, texts);
        }
        y += line * 0.6;
    }
    // A note runs over as many lines as it needs.
    for (const QString &note : sheet.notes) {
        const double tall = std::max(line,
            body.boundingRect(QRectF(0, 0, width, height), Qt::TextWordWrap, note).height() + line - body.height());
        if (y + tall > bottom)
            newPage();
        place(SheetText::Face::Body, QRectF(0, y, width, tall), note,
            Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, false);
        y += tall;
    }
    const int count = int(pages.size());
    for (int page = 0; page < count; ++page) {
        pages[std::size_t(page)].pointSize = points;
        pages[std::size_t(page)].texts.push_back(
            { QRectF(0, height - line, width, line), SheetTexts::tr("Página %1 de %2").arg(page + 1).arg(count),
                SheetText::Face::Body, Qt::AlignRight | Qt::AlignVCenter, false });
    }
    return pages;
}

bool paintSheet(QPagedPaintDevice &device, const Sheet &sheet)
{
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    const std::vector<SheetPage> pages = sheetPages(device, sheet);
    QPen rule = painter.pen();
    rule.setWidthF(std::max(1.0, device.logicalDpiX() / 200.0));
    for (std::size_t page = 0; page < pages.size(); ++page) {
        if (page > 0 && !device.newPage())
            return false;
        const double points = pages[page].pointSize;
        const double gap = QFontMetricsF(faceFont(SheetText::Face::Body, points), &device).horizontalAdvance(u' ');
        for (const SheetText &text : pages[page].texts) {
            painter.setFont(faceFont(text.face, points));
            painter.drawText(text.box, text.flags, text.text);
            if (!text.cell)
                continue;
            const QRectF frame = text.box.adjusted(-gap, 0, gap, 0);
            painter.setPen(rule);
            if (sheet.grid)
                painter.drawRect(frame);
            else if (text.face == SheetText::Face::Heading)
                painter.drawLine(frame.bottomLeft(), frame.bottomRight());
        }
    }
    return painter.end();
}

} // namespace zul::tournament

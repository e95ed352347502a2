#pragma once

// A table of the event as it is printed: a title and a line under it on every page, the columns'
// headings repeated at the top of each page, rows in sections (a round of the wall chart) whose
// caption is repeated where a section runs over to the next page, and notes (a legend) after the
// table. The pages are laid out for the device they are painted on, so that the preview, the
// printer and a PDF file show the same pages, and the layout is read by the tests as it is.

#include <QPageLayout>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <vector>

class QPaintDevice;
class QPagedPaintDevice;

namespace zul::tournament {

struct SheetColumn {
    QString heading;
    Qt::Alignment alignment = Qt::AlignRight;
    // A name: the column takes what the others leave, and a text too long for it ends in "…".
    bool stretches = false;
};

struct SheetSection {
    QString caption; // none for a table of one section
    std::vector<QStringList> rows; // a text a column
};

struct Sheet {
    QString title;
    QString subtitle;
    std::vector<SheetColumn> columns;
    std::vector<SheetSection> sections;
    QStringList notes;
    QPageLayout layout;
    double pointSize = 9; // the body's; made smaller, never below 5, where the columns need it
    bool grid = false; // each cell framed, as a crosstable is read across and down
    // A section that fits on a page of its own is not split: it begins a new page instead.
    bool sectionsWhole = false;
};

struct SheetText {
    enum class Face { Body, Heading, Caption, Title };
    QRectF box;
    QString text;
    Face face = Face::Body;
    int flags = 0; // as QPainter::drawText takes them
    bool cell = false; // in the table: framed when the sheet has a grid
};

struct SheetPage {
    std::vector<SheetText> texts;
    double pointSize = 0; // the body's, as the layout settled it
};

// The pages of the sheet for the device's page and resolution; at least one.
std::vector<SheetPage> sheetPages(const QPaintDevice &device, const Sheet &sheet);
// Begins its own painter on the device, paints every page, and turns the pages; false when the
// device cannot be painted on.
bool paintSheet(QPagedPaintDevice &device, const Sheet &sheet);

} // namespace zul::tournament

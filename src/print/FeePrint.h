#pragma once
// The fee as a printed document, the same for the printer and for a PDF: a heading page
// (the enterprise's details, when the document was made, the rate file and the
// coefficients), the five reports, each table fitted to the page's width with its header
// rows repeated on every page and each report in the orientation its table needs, then
// the summary as a table of the matrix; "Страница N из M" on every page. The pages are
// laid out for the device's paper; a report with no charged row is a short section on
// the page before, so that the pages handed in carry no empty report.

#include <QPageLayout>
#include <QPageRanges>
#include <QPagedPaintDevice>
#include <QPdfWriter>
#include <QString>
#include <ctime>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/AtomicFile.h"
#include "payment/FeeLedger.h"
#include "payment/Heading.h"

namespace print {

// One piece of a page: a text in its box, in device pixels.
struct Piece {
  QRectF box;
  QString text;
  int flags = 0;  // Qt's alignment and word-wrap flags
  bool bold = false;
  bool framed = false;  // a cell of a table
  double points = 10;   // the font size
};

struct Page {
  QPageLayout::Orientation orientation = QPageLayout::Portrait;
  QSizeF paperMm;  // the paper in this page's orientation
  std::vector<Piece> pieces;
};

// The pages of the fee laid out for the device's paper and resolution. Each report takes
// the orientation its widest table needs, unless the user chose one for the whole
// document (in the print dialog or the preview): then every page takes that.
std::vector<Page> layOut(const payment::FeeLedger& ledger, const payment::OutputHeading& heading,
                         const QPagedPaintDevice& device,
                         std::optional<QPageLayout::Orientation> chosen = std::nullopt);

// How the device takes the pages' orientations: each page in its own, or all on the
// paper of the first page printed (Qt's print preview), those across it turned a
// quarter, as a printer puts them on the sheet.
enum class Sheets : std::uint8_t { AsLaidOut, OneOrientation };

// Paints the pages onto the device, a QPdfWriter or a QPrinter, set up by the caller:
// those of `range` only (counted from 1; empty: all), each numbered out of all the
// pages. Returns false when the device could not be painted on or the range holds none
// of the pages.
bool paint(const std::vector<Page>& pages, QPagedPaintDevice& device, const QPageRanges& range = {},
           Sheets sheets = Sheets::AsLaidOut);

// The whole document into a PDF file, written as core::AtomicFile writes; steps: the
// system's write and sync, or a test's. Returns an empty text, or why it was not
// written ("Не удалось записать «FILE»: REASON").
std::string writePdf(const std::string& file, const payment::FeeLedger& ledger,
                     const payment::OutputHeading& heading, core::FileSteps steps = {});

// A PDF file written as core::AtomicFile writes, made reproducible for the clock `made`,
// from whatever `paint` puts on the writer (true: painted). The PDF of the fee and that of
// a comparison share it.
std::string writePdfFile(const std::string& file, const QString& title, std::time_t made,
                         const std::function<bool(QPdfWriter& writer)>& paint,
                         core::FileSteps steps = {});

}  // namespace print

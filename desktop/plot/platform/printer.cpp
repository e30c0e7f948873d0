/*
 * Prints to the default printer, or to a PDF file when an output path has been set, measuring and
 * placing in twips while drawing in device pixels. Output calls open the document lazily through
 * begun(), which tries QPainter::begin once and remembers whether it succeeded. endDocument closes
 * it and resets the state so the next output starts a new document. Once begin is refused, every
 * later output and endDocument does nothing and returns false.
 */
#include "plot/platform/printer.h"

#include "plot/platform/composition_surface.h"
#include "plot/platform/twips.h"

#include <QFontMetricsF>
#include <QPageSize>
#include <QPrinterInfo>

namespace zmt::plot::platform {

namespace {

constexpr double kTwipsPerInch = 1440;
constexpr double kTwipsPerPoint = 20;

// One path for the whole run, read when each Printer is built and again by failureReason.
QString& outputFile() {
  static QString path;
  return path;
}

}  // namespace

void setPrinterOutputFile(const QString& path) { outputFile() = path; }

Printer::Printer(const CompositionSurface& picture) : picture_(picture) {
  if (!outputFile().isEmpty()) {
    printer_.setOutputFormat(QPrinter::PdfFormat);
    printer_.setOutputFileName(outputFile());
  }
}

void Printer::setPaperSize(int code) {
  if (code == kPaperA4) printer_.setPageSize(QPageSize(QPageSize::A4));
}

SizeTw Printer::printableSize() const {
  // A point is 1/72 inch, so twenty twips each: a 500-point-wide area gives 10000 twips.
  const QRectF area = printer_.pageLayout().paintRect(QPageLayout::Point);
  return {static_cast<float>(area.width() * kTwipsPerPoint), static_cast<float>(area.height() * kTwipsPerPoint)};
}

QFont Printer::deviceFont(const PrintFont& font) const {
  QFont f(font.name);
  f.setStyleHint(QFont::TypeWriter);  // a monospaced font where Courier is missing
  f.setPointSizeF(font.points);
  return f;
}

double Printer::lineHeight(const PrintFont& font) const {
  const QFontMetricsF metrics(deviceFont(font), &printer_);
  // Metrics are in device pixels; dividing by the printer's dots per inch gives twips, e.g. 60
  // pixels at 1200 dpi is 72 twips.
  return metrics.lineSpacing() * kTwipsPerInch / printer_.logicalDpiY();
}

double Printer::textWidth(const PrintFont& font, const QString& text) const {
  const QFontMetricsF metrics(deviceFont(font), &printer_);
  return metrics.horizontalAdvance(text) * kTwipsPerInch / printer_.logicalDpiX();
}

QPointF Printer::toDevice(double x, double y) const {
  return {x * printer_.logicalDpiX() / kTwipsPerInch, y * printer_.logicalDpiY() / kTwipsPerInch};
}

bool Printer::begun() {
  if (state_ == State::NotBegun) state_ = painter_.begin(&printer_) ? State::Printing : State::Refused;
  return state_ == State::Printing;
}

void Printer::drawText(double x, double y, const PrintFont& font, const QString& text) {
  if (!begun()) return;
  const QFont f = deviceFont(font);
  painter_.setFont(f);
  painter_.setPen(Qt::black);
  // QPainter places text by its baseline, so the ascent is added to make y the top of the line.
  painter_.drawText(toDevice(x, y) + QPointF(0, QFontMetricsF(f, &printer_).ascent()), text);
}

void Printer::drawPicture(double x, double y) {
  if (!begun()) return;
  const SizeTw size = sizeTwips(&picture_);
  const QPointF topLeft = toDevice(x, y);
  const QPointF bottomRight = toDevice(x + size.width, y + size.height);
  painter_.drawImage(QRectF(topLeft, bottomRight), picture_.image());
}

bool Printer::endDocument() {
  if (!begun()) return false;
  // Reset before end() so that, whatever end() returns, the next output begins a fresh document.
  state_ = State::NotBegun;
  return painter_.end() && printer_.printerState() != QPrinter::Error;
}

QString Printer::failureReason() const {
  // A file target is named first, since a PDF file needs no installed printer.
  if (!outputFile().isEmpty()) return QStringLiteral("the file \"%1\" cannot be written").arg(outputFile());
  // Without a print service there is no default printer, and the page has
  // nowhere to go.
  if (QPrinterInfo::defaultPrinter().isNull()) return QStringLiteral("no printer is installed");
  return QStringLiteral("the printer \"%1\" refused the job").arg(printer_.printerName());
}

}  // namespace zmt::plot::platform

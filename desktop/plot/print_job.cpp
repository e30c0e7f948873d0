/*
 * Lays out one printed page through PrinterPage's current position in twips: a centred header, the
 * picture centred on the page, blank lines down to the footer margin, a centred footer, then the
 * end of the document. Each printLine moves x back to 0 and y down one line of the current font.
 */
#include "plot/print_job.h"

#include <QLocale>

namespace zmt::plot {

namespace {

const QString kBlank = QStringLiteral(" ");

}  // namespace

void PrinterPage::printLine(const QString& text) {
  // Empty text draws nothing but still advances a line, so printLine() prints a blank line.
  if (!text.isEmpty()) device_.drawText(x_, y_, font_, text);
  x_ = 0;
  y_ += device_.lineHeight(font_);
}

bool imprimedocumento(PrinterPage& printer, const QString& title, const QString& footer,
                      const ChartComposer& componegrafico) {
  printer.setPaperSize(kPaperA4);
  printer.setCurrentY(kHeaderTop);
  printer.setFontName(QStringLiteral("Courier"));
  printer.setFontSize(15);
  imprimecabecera(printer, title);
  printer.setFontSize(10);
  imprimegrafico(printer, componegrafico);
  // Blank lines push the footer to the bottom margin of the page.
  while (printer.currentY() < printer.scaleHeight() - kFooterMargin) {
    const double before = printer.currentY();
    printer.printLine();
    if (!(printer.currentY() > before)) break;  // a font without height must not hang the window
  }
  // Centring: a page 11000 twips wide and a footer 2000 wide put x at 4500.
  printer.setCurrentX((printer.scaleWidth() - printer.textWidth(footer)) / 2);
  printer.printLine(footer);
  return printer.endDoc();
}

void imprimecabecera(PrinterPage& printer, const QString& title) {
  printer.printLine(kBlank);
  printer.printLine(kBlank);
  printer.setCurrentX((printer.scaleWidth() - printer.textWidth(title)) / 2);
  printer.printLine(title);
  printer.printLine(kBlank);
  printer.printLine();
}

void imprimegrafico(PrinterPage& printer, const ChartComposer& componegrafico) {
  const SizeTw picture = componegrafico();
  printer.setCurrentX((printer.scaleWidth() - picture.width) / 2);
  // The picture is centred on the whole page, not below the header, and y then jumps to a fixed
  // place after it.
  printer.setCurrentY((printer.scaleHeight() - picture.height) / 2);
  printer.paintPicture(printer.currentX(), printer.currentY());
  printer.setCurrentY(kAfterPicture);
}

QString printFailureMessage(const QString& reason) {
  return QStringLiteral("The chart could not be printed: %1.").arg(reason);
}

QString footerText(const QDate& date) {
  // The C locale keeps the date's digits and separators the same for every user locale.
  return QStringLiteral("Fecha: ") + QLocale::c().toString(date, QStringLiteral("MM-dd-yyyy"));
}

}  // namespace zmt::plot

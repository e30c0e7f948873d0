#pragma once
// Printing of the chart: one page on the default printer with the plot
// title at the top, the chart picture centred on the page and a dated footer.
// Page coordinates are twips with the origin at the printable area's
// top-left corner.

#include "plot/layout.h"

#include <QDate>
#include <QString>

#include <functional>

namespace zmt::plot {

constexpr int kPaperA4 = 9;  // paper-size code, 210 x 297 mm

struct PrintFont {
  QString name;
  double points = 0;
};

// What the printer offers to the printer object.
class PageDevice {
 public:
  virtual ~PageDevice() = default;
  virtual void setPaperSize(int code) = 0;
  // The printable width and height.
  virtual SizeTw printableSize() const = 0;
  virtual double lineHeight(const PrintFont& font) const = 0;
  virtual double textWidth(const PrintFont& font, const QString& text) const = 0;
  // Text with its top-left corner at (x, y).
  virtual void drawText(double x, double y, const PrintFont& font, const QString& text) = 0;
  // The chart picture at its own size with its top-left corner at (x, y).
  virtual void drawPicture(double x, double y) = 0;
  // Ends the document; false when the page did not reach the printer.
  virtual bool endDocument() = 0;
};

// The printer object: a current position and a current font over a device.
class PrinterPage {
 public:
  explicit PrinterPage(PageDevice& device) : device_(device) {}

  void setPaperSize(int code) { device_.setPaperSize(code); }
  double scaleWidth() const { return device_.printableSize().width; }
  double scaleHeight() const { return device_.printableSize().height; }

  double currentX() const { return x_; }
  double currentY() const { return y_; }
  void setCurrentX(double x) { x_ = x; }
  void setCurrentY(double y) { y_ = y; }

  void setFontName(const QString& name) { font_.name = name; }
  void setFontSize(double points) { font_.points = points; }
  const PrintFont& font() const { return font_; }
  double textWidth(const QString& text) const { return device_.textWidth(font_, text); }

  // The text at the current position; then the next line's start. An empty
  // line draws nothing.
  void printLine(const QString& text = QString());
  void paintPicture(double x, double y) { device_.drawPicture(x, y); }
  bool endDoc() { return device_.endDocument(); }

 private:
  PageDevice& device_;
  double x_ = 0;
  double y_ = 0;
  PrintFont font_{QStringLiteral("Courier"), 10};
};

// Composes the chart picture and gives the surface's size.
using ChartComposer = std::function<SizeTw()>;

// The print job; the result of ending the document.
bool imprimedocumento(PrinterPage& printer, const QString& title, const QString& footer,
                      const ChartComposer& componegrafico);
void imprimecabecera(PrinterPage& printer, const QString& title);
void imprimegrafico(PrinterPage& printer, const ChartComposer& componegrafico);

// "The chart could not be printed: " and the reason, as a sentence.
QString printFailureMessage(const QString& reason);

// "Fecha: " and the date as mm-dd-yyyy, whatever the locale.
QString footerText(const QDate& date);

// Where the page's parts start, in twips.
constexpr double kHeaderTop = 800;
constexpr double kAfterPicture = 9000;
constexpr double kFooterMargin = 1000;

}  // namespace zmt::plot

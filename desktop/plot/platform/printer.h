#pragma once
// The default printer as the print job's page device: no printer dialog,
// page coordinates in twips of the printable area, the document begun by
// its first output and sent by endDocument. The picture it prints is the
// composition surface's image at the surface's size in twips, as on screen.

#include "plot/print_job.h"

#include <QPainter>
#include <QPrinter>

namespace zmt::plot::platform {

class CompositionSurface;

class Printer : public PageDevice {
 public:
  explicit Printer(const CompositionSurface& picture);

  void setPaperSize(int code) override;
  SizeTw printableSize() const override;
  double lineHeight(const PrintFont& font) const override;
  double textWidth(const PrintFont& font, const QString& text) const override;
  void drawText(double x, double y, const PrintFont& font, const QString& text) override;
  void drawPicture(double x, double y) override;
  bool endDocument() override;

  // Why the last document did not reach the printer, in words that finish
  // "The chart could not be printed: ".
  QString failureReason() const;

 private:
  // False when the printer refused to begin the document.
  bool begun();
  QFont deviceFont(const PrintFont& font) const;
  QPointF toDevice(double x, double y) const;

  const CompositionSurface& picture_;
  QPrinter printer_{QPrinter::HighResolution};
  QPainter painter_;
  enum class State { NotBegun, Printing, Refused } state_ = State::NotBegun;
};

// Sends the default printer's pages to a PDF file instead (empty: to the
// printer itself).
void setPrinterOutputFile(const QString& path);

}  // namespace zmt::plot::platform

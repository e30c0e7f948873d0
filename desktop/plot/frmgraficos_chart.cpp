// The chart as one picture: composed on the hidden surface from the plot
// area's image and the controls around it, put on the clipboard by "Copy"
// and printed on one page by "&Print".

#include "plot/frmgraficos.h"

#include "plot/platform/caption_label.h"
#include "plot/platform/clipboard.h"
#include "plot/platform/composition_surface.h"
#include "plot/platform/legend_label.h"
#include "plot/platform/message_box.h"
#include "plot/platform/picture_box.h"
#include "plot/platform/printer.h"
#include "plot/platform/twips.h"
#include "plot/print_job.h"

#include <QDate>

#include <algorithm>

namespace zmt::plot {

using platform::CompositionSurface;

namespace {

// Drops the alpha channel; only red, green and blue reach the chart.
Rgb toRgb(const QColor& colour) { return {colour.red(), colour.green(), colour.blue()}; }

// Keeps the caption's top-left corner and its text but not its size.
ChartCaption captionOf(const platform::CaptionLabel* label) {
  const RectTw place = platform::geometryTwips(label);
  return {place.left, place.top, label->text()};
}

}  // namespace

// Collects, in twips, the frame, the plot area and its user scale, the four scale captions, the
// axis labels and one entry per drawn legend, so that the composition itself needs no widgets.
ChartSource frmgraficos::chartSource() const {
  ChartSource s;
  s.frame = platform::geometryTwips(frmgrafico_);
  s.plot = platform::geometryTwips(pctgrafico_);
  s.plotScale = {pctgrafico_->scaleLeft(), pctgrafico_->scaleTop(), pctgrafico_->scaleWidth(),
                 pctgrafico_->scaleHeight()};
  for (int k = 1; k <= 4; ++k) s.leyescala[static_cast<std::size_t>(k - 1)] = captionOf(leyescala(k));
  s.leyescala1Colour = toRgb(leyescala(1)->textColour());
  s.lbx = captionOf(lbx_);
  s.lbxHeight = platform::sizeTwips(lbx_).height;
  s.lby = captionOf(lby_);
  // A legend is taken only for a series that has a label: with 5 series and 3 labels, 3 legends
  // are recorded.
  const int count = std::min<int>(state_.nseries, lbleyendaCount());
  for (int k = 1; k <= count; ++k) {
    const platform::LegendLabel* label = lbleyenda(k);
    // Legend places are measured inside the plot area, not in the window.
    const QPointF place = pctgrafico_->childPosition(label);
    // Hidden legends are still recorded, flagged not visible.
    s.legends.push_back({!label->isHidden(), toRgb(label->textColour()), place.x(), place.y(), label->text()});
  }
  return s;
}

// Replays the composed picture on the hidden surface in list order, so a PenColour step sets the
// colour of the lines, boxes and texts that follow it.
void frmgraficos::componegrafico() {
  const ChartPicture picture = zmt::plot::componegrafico(chartSource());
  CompositionSurface* surface = pctgraficas_;
  surface->setHeightTwips(picture.geometry.height);
  surface->setWidthTwips(picture.geometry.width);
  surface->setTopTwips(picture.geometry.top);
  surface->setLeftTwips(picture.geometry.left);
  // Clears what an earlier composition left before the new steps are drawn.
  surface->cls();
  for (const ChartStep& step : picture.steps) {
    switch (step.kind) {
      case ChartStep::Kind::PlotImage:
        surface->paintPicture(pctgrafico_->image(), step.x1, step.y1);
        break;
      case ChartStep::Kind::Line:
        surface->line(step.x1, step.y1, step.x2, step.y2);
        break;
      case ChartStep::Kind::Box:
        surface->box(step.x1, step.y1, step.x2, step.y2);
        break;
      case ChartStep::Kind::Text:
        surface->printText(step.x1, step.y1, step.text);
        break;
      case ChartStep::Kind::PenColour:
        surface->setForeColor(platform::toQColor(step.colour));
        break;
    }
  }
}

// Recomposes on every click, so the copy follows the current zoom, scale and legend places.
void frmgraficos::btclipb_Click() {
  componegrafico();
  platform::setClipboardBitmap(pctgraficas_->image());
}

void frmgraficos::btprint_Click() { imprimedocumento(state_.titulo, footerText(QDate::currentDate())); }

void frmgraficos::imprimedocumento(const QString& title, const QString& footer) {
  platform::Printer device(*pctgraficas_);
  PrinterPage printer(device);
  // The callback composes the picture only when the print routine asks for it, and hands back the
  // surface size in twips.
  const bool printed = zmt::plot::imprimedocumento(printer, title, footer, [this] {
    componegrafico();
    return platform::sizeTwips(pctgraficas_);
  });
  // With no printer, or one that refused the job, the user is told so and why.
  if (!printed)
    platform::messageBox(this, printFailureMessage(device.failureReason()), platform::kStyleNone,
                         platform::kProgramTitle);
}

}  // namespace zmt::plot

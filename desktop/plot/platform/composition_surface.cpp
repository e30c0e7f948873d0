/*
 * Hidden widget that owns a QImage for composing the chart picture in twips. The caller sizes it
 * through the twip setters and calls cls, which reallocates the image to the widget size. It then
 * draws pictures, lines, boxes and text; each call converts twips to pixels with the current
 * screen metrics. Before the first cls the image is null and every drawing call does nothing.
 */
#include "plot/platform/composition_surface.h"

#include "plot/platform/twips.h"

#include <QFontMetrics>
#include <QPainter>

namespace zmt::plot::platform {

CompositionSurface::CompositionSurface(QWidget* parent) : QWidget(parent) { hide(); }

void CompositionSurface::setHeightTwips(float height) {
  // Vertical sizes use the vertical twips-per-pixel and horizontal ones the horizontal, so both
  // can differ.
  resize(width(), twipsToPixels(height, screenMetrics(this).twipsPerPixelY));
}

void CompositionSurface::setWidthTwips(float width) {
  resize(twipsToPixels(width, screenMetrics(this).twipsPerPixelX), height());
}

void CompositionSurface::setTopTwips(float top) { move(x(), twipsToPixels(top, screenMetrics(this).twipsPerPixelY)); }

void CompositionSurface::setLeftTwips(float left) {
  move(twipsToPixels(left, screenMetrics(this).twipsPerPixelX), y());
}

void CompositionSurface::cls() {
  // The image is reallocated only when the widget size has changed; otherwise the same image is
  // repainted with the back colour.
  if (image_.size() != size()) {
    image_ = QImage(size(), QImage::Format_RGB32);
    // Text on the image has the size it has on the screen.
    constexpr double kInchesPerMetre = 1 / 0.0254;
    // Giving the image the screen's logical DPI makes font metrics on it match the screen's.
    image_.setDotsPerMeterX(qRound(logicalDpiX() * kInchesPerMetre));
    image_.setDotsPerMeterY(qRound(logicalDpiY() * kInchesPerMetre));
  }
  image_.fill(backColor_);
}

QPoint CompositionSurface::toPixels(double x, double y) const {
  const ScreenMetrics m = screenMetrics(this);
  return {twipsToPixels(x, m.twipsPerPixelX), twipsToPixels(y, m.twipsPerPixelY)};
}

void CompositionSurface::paintPicture(const QImage& picture, double x, double y) {
  if (image_.isNull() || picture.isNull()) return;
  QPainter painter(&image_);
  painter.drawImage(toPixels(x, y), picture);
}

void CompositionSurface::line(double x1, double y1, double x2, double y2) {
  if (image_.isNull()) return;
  QPainter painter(&image_);
  painter.setPen(QPen(foreColor_, 1));
  painter.drawLine(toPixels(x1, y1), toPixels(x2, y2));
}

void CompositionSurface::box(double x1, double y1, double x2, double y2) {
  if (image_.isNull()) return;
  QPainter painter(&image_);
  painter.setPen(QPen(foreColor_, 1));
  painter.setBrush(Qt::NoBrush);
  // QRect(p1, p2) includes both corner pixels, and normalized accepts corners in any order. The -1
  // adjustment keeps the 1-pixel outline on the corner pixels rather than one past them.
  painter.drawRect(QRect(toPixels(x1, y1), toPixels(x2, y2)).normalized().adjusted(0, 0, -1, -1));
}

void CompositionSurface::printText(double x, double y, const QString& text) {
  if (image_.isNull() || text.isEmpty()) return;
  // Smoothed as the window's own labels draw their text.
  QPainter painter(&image_);
  painter.setRenderHint(QPainter::TextAntialiasing, true);
  painter.setFont(font());
  painter.setPen(foreColor_);
  const QFontMetrics metrics(font(), &image_);
  // drawText places its baseline at the point, so adding the ascent puts the text's top at y.
  painter.drawText(toPixels(x, y) + QPoint(0, metrics.ascent()), text);
}

}  // namespace zmt::plot::platform

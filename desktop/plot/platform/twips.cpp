/*
 * Converts between twips and the pixels of the screen a widget is on, and places and measures
 * controls and windows in twips. Each call reads the screen's logical resolution anew, so a widget
 * moved to another screen converts at that screen's rate. Positions inside a picture control are
 * offset by its border, so that setGeometryTwips and geometryTwips agree on the same client-area
 * origin. Outer window sizes subtract the frame from the requested size and round up, so the
 * window reaches at least the size asked for.
 */
#include "plot/platform/twips.h"

#include "plot/platform/picture_box.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <cmath>

namespace zmt::plot::platform {

namespace {

constexpr double kTwipsPerInch = 1440.0;

// A null widget, or one not yet on a screen, falls back to the primary screen.
QScreen* screenOf(const QWidget* widget) {
  if (widget && widget->screen()) return widget->screen();
  return QGuiApplication::primaryScreen();
}

// Child coordinates start inside a picture control's border.
QPoint clientOrigin(const QWidget* container) {
  if (const auto* box = qobject_cast<const PictureBox*>(container)) return box->clientOrigin();
  return {0, 0};
}

// Whole pixels that hold `twips`: 819.2 pixels' worth (80 % of a 1024-pixel
// screen) needs 820, or the size stays below its minimum and is enlarged
// again at every layout.
int pixelsAtLeast(double twips, float twipsPerPixel) {
  const int nearest = twipsToPixels(twips, twipsPerPixel);
  // The product is compared in double precision, so a rounding that leaves the size short by any
  // fraction adds one pixel.
  return nearest * static_cast<double>(twipsPerPixel) < twips ? nearest + 1 : nearest;
}

}  // namespace

ScreenMetrics screenMetrics(const QWidget* widget) {
  ScreenMetrics m;
  const QScreen* screen = screenOf(widget);
  // With no screen at all, the defaults of 15 twips per pixel and a zero screen size stand.
  if (!screen) return m;
  // At 96 logical dots per inch this is 1440 / 96 = 15 twips per pixel.
  m.twipsPerPixelX = static_cast<float>(kTwipsPerInch / screen->logicalDotsPerInchX());
  m.twipsPerPixelY = static_cast<float>(kTwipsPerInch / screen->logicalDotsPerInchY());
  m.widthTwips = pixelsToTwips(screen->geometry().width(), m.twipsPerPixelX);
  m.heightTwips = pixelsToTwips(screen->geometry().height(), m.twipsPerPixelY);
  return m;
}

float pixelsToTwips(int pixels, float twipsPerPixel) { return static_cast<float>(pixels) * twipsPerPixel; }

int twipsToPixels(double twips, float twipsPerPixel) {
  // Rounds to the nearest whole pixel in the current rounding mode.
  const double pixels = std::nearbyint(twips / twipsPerPixel);
  constexpr double kLimit = 1 << 24;  // far beyond any screen
  // The negated comparisons also catch NaN, which falls into this first branch and gives the
  // negative limit.
  if (!(pixels > -kLimit)) return static_cast<int>(-kLimit);
  if (!(pixels < kLimit)) return static_cast<int>(kLimit);
  return static_cast<int>(pixels);
}

void setGeometryTwips(QWidget* control, const RectTw& rect) {
  const ScreenMetrics m = screenMetrics(control);
  // Twips are measured from the container's client area, which inside a picture control begins
  // past its border.
  const QPoint origin = clientOrigin(control->parentWidget());
  control->setGeometry(origin.x() + twipsToPixels(rect.left, m.twipsPerPixelX),
                       origin.y() + twipsToPixels(rect.top, m.twipsPerPixelY),
                       twipsToPixels(rect.width, m.twipsPerPixelX), twipsToPixels(rect.height, m.twipsPerPixelY));
}

void moveTwips(QWidget* control, float left, float top) {
  const ScreenMetrics m = screenMetrics(control);
  const QPoint origin = clientOrigin(control->parentWidget());
  control->move(origin.x() + twipsToPixels(left, m.twipsPerPixelX), origin.y() + twipsToPixels(top, m.twipsPerPixelY));
}

void resizeTwips(QWidget* control, float width, float height) {
  const ScreenMetrics m = screenMetrics(control);
  // A size has no origin, so no border offset applies here.
  control->resize(twipsToPixels(width, m.twipsPerPixelX), twipsToPixels(height, m.twipsPerPixelY));
}

SizeTw sizeTwips(const QWidget* control) {
  const ScreenMetrics m = screenMetrics(control);
  return {pixelsToTwips(control->width(), m.twipsPerPixelX), pixelsToTwips(control->height(), m.twipsPerPixelY)};
}

RectTw geometryTwips(const QWidget* control) {
  const ScreenMetrics m = screenMetrics(control);
  // Removing the border offset makes this the inverse of setGeometryTwips, up to rounding.
  const QPoint pos = control->pos() - clientOrigin(control->parentWidget());
  return {pixelsToTwips(pos.x(), m.twipsPerPixelX), pixelsToTwips(pos.y(), m.twipsPerPixelY),
          pixelsToTwips(control->width(), m.twipsPerPixelX), pixelsToTwips(control->height(), m.twipsPerPixelY)};
}

RectTw outerGeometryTwips(const QWidget* window) {
  const ScreenMetrics m = screenMetrics(window);
  // The frame geometry includes the title bar and borders, unlike geometry().
  const QRect r = window->frameGeometry();
  return {pixelsToTwips(r.left(), m.twipsPerPixelX), pixelsToTwips(r.top(), m.twipsPerPixelY),
          pixelsToTwips(r.width(), m.twipsPerPixelX), pixelsToTwips(r.height(), m.twipsPerPixelY)};
}

void setOuterHeightTwips(QWidget* window, float height) {
  const ScreenMetrics m = screenMetrics(window);
  // The frame's extra height is taken off the requested outer size: at 15 twips per pixel, 6000
  // twips is 400 pixels, and with a 31-pixel frame the client gets 369.
  const int frameExtra = window->frameGeometry().height() - window->height();
  window->resize(window->width(), pixelsAtLeast(height, m.twipsPerPixelY) - frameExtra);
}

void setOuterWidthTwips(QWidget* window, float width) {
  const ScreenMetrics m = screenMetrics(window);
  const int frameExtra = window->frameGeometry().width() - window->width();
  window->resize(pixelsAtLeast(width, m.twipsPerPixelX) - frameExtra, window->height());
}

// Screen pixels, not twips: callers convert as they need.
QPoint cursorPosition() { return QCursor::pos(); }

void setCursorPosition(QPoint pixels) { QCursor::setPos(pixels); }

}  // namespace zmt::plot::platform

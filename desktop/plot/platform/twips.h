#pragma once
// Twips (1/1440 inch) on screen, converted through the screen's logical
// resolution, and the screen metrics the plot window's minimum size needs.

#include "plot/layout.h"

#include <QPoint>

class QWidget;

namespace zmt::plot::platform {

struct ScreenMetrics {
  float widthTwips = 0;
  float heightTwips = 0;
  float twipsPerPixelX = 15;
  float twipsPerPixelY = 15;
};

// Metrics of the screen the widget is on (the primary screen before it is shown).
ScreenMetrics screenMetrics(const QWidget* widget);

// A length in pixels in twips, in single precision as the window's scales are.
float pixelsToTwips(int pixels, float twipsPerPixel);
int twipsToPixels(double twips, float twipsPerPixel);

// Places a control from twips measured inside its container's client area.
void setGeometryTwips(QWidget* control, const RectTw& rect);
void moveTwips(QWidget* control, float left, float top);
void resizeTwips(QWidget* control, float width, float height);
// A control's size in twips.
SizeTw sizeTwips(const QWidget* control);
// A control's place and size in twips inside its container's client area.
RectTw geometryTwips(const QWidget* control);

// A top-level window's outer rectangle (title bar and borders included).
RectTw outerGeometryTwips(const QWidget* window);
// Sets the outer height or width to at least the given size: a size between
// two whole pixels takes the larger, so that the window then meets it.
void setOuterHeightTwips(QWidget* window, float height);
void setOuterWidthTwips(QWidget* window, float width);

// The mouse pointer in whole screen pixels.
QPoint cursorPosition();
void setCursorPosition(QPoint pixels);

}  // namespace zmt::plot::platform

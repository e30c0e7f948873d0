#pragma once
// Layout arithmetic of the plot window, in twips (1/1440 inch). Control
// coordinates are held in single precision, as the toolkit holds them.

#include "plot/plot_state.h"

#include <QString>

#include <array>
#include <optional>

namespace zmt::plot {

struct RectTw {
  float left = 0;
  float top = 0;
  float width = 0;
  float height = 0;
  float right() const { return left + width; }
  float bottom() const { return top + height; }
};

struct SizeTw {
  float width = 0;
  float height = 0;
};

struct LineTw {
  float x1 = 0;
  float y1 = 0;
  float x2 = 0;
  float y2 = 0;
};

// Design sizes.
constexpr float kButtonWidth = 1095;
constexpr float kButtonHeight = 285;
constexpr float kTitleWidth = 5610;
constexpr float kTitleHeight = 720;
constexpr float kEditBoxHeight = 285;
constexpr float kDesignClientWidth = 11655;
constexpr float kDesignClientHeight = 9975;
// The frame's distance from the top of the client area: small, so that the
// frame (0.8 of the window's height) and the button column below it fit.
constexpr float kFrameTop = 120;
constexpr int kTickCount = 11;

struct WindowMetrics {
  RectTw window;  // outer rectangle on the screen: WL, WT, WW, WH
  float screenWidth = 0;
  float screenHeight = 0;
  float twipsPerPixelX = 15;
  float twipsPerPixelY = 15;
};

// The window's minimum size, checked before every layout: a window below 80%
// of the screen's height (checked first) or 70% of its width is enlarged to
// it and the pointer is moved onto the new bottom (right) edge.
struct Enlargement {
  enum class Dimension { Height, Width } dimension = Dimension::Height;
  float size = 0;  // the window's new outer Height or Width
  int cursorX = 0;
  int cursorY = 0;
};
std::optional<Enlargement> minimumSizeEnlargement(const WindowMetrics& metrics, int cursorX, int cursorY);

struct LayoutInputs {
  RectTw window;                    // WL, WT, WW, WH
  SizeTw lby;                       // sized to the new y-axis caption
  SizeTw lbx;                       // sized to the new x-axis caption
  std::array<SizeTw, 4> leyescala;  // scale captions 1..4 as they stand
};

struct ControlsLayout {
  RectTw frame;
  RectTw plot;
  RectTw btclipb;
  RectTw btprint;
  RectTw command1;
  RectTw btdaceptar;
  RectTw title;
  RectTw lby;
  RectTw lbx;
  std::array<RectTw, 4> leyescala;  // 1..4 in elements 0..3
  std::array<RectTw, 4> txtescala;  // height left as it stands
  std::array<LineTw, kTickCount> lineh;
  std::array<LineTw, kTickCount> linev;
};

// Every control placed from the window's size: the frame, the plot area in
// it, the four buttons below it, the title, the axis captions, the scale
// captions and their edit boxes, and the tick lines along both axes.
ControlsLayout layOutControls(const LayoutInputs& in);

// The scale captions leyescala 1..4 (Y maximum, Y minimum, X minimum,
// X maximum) in the general number form, set after the controls are placed.
std::array<QString, 4> generalScaleCaptions(const Punto& minescala, const Punto& maxescala);

// The plot area's user scale, set last; a part left empty stays as it was
// (a zero extent, or a corner single precision cannot hold).
struct ScaleSettings {
  std::optional<float> top;
  std::optional<float> left;
  std::optional<float> height;
  std::optional<float> width;
};
ScaleSettings layoutScale(const Punto& minescala, const Punto& maxescala);

}  // namespace zmt::plot

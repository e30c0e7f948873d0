#pragma once
// Where a window goes beside another one: to its right, else below it,
// else to its left, else above it; when no side has room on the screen, the
// place on the screen that covers the other window least.
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace zmt::frontend::platform {

struct Placement {
  QPoint anchor;  // the other window's top left corner, moved or not
  QPoint window;  // the placed window's top left corner
};

// Places a window whose outer size (frame included) is `size` beside the
// outer rectangle `anchor`, inside the screen's available area `screen`.
// When `anchorMayMove` and no side has room as the anchor stands, the
// anchor is shifted just as far as it takes for both to stand side by side
// (or one above the other) on the screen, if the screen is large enough.
Placement placeBeside(const QRect& anchor, const QSize& size, const QRect& screen, bool anchorMayMove = false);

// Moves a top-level window, not yet shown or shown, beside a shown one on
// that one's screen; `anchorMayMove` as above. A window whose frame is not
// known yet is taken to have the other one's, which the same window manager
// draws.
void moveBeside(QWidget* window, QWidget* anchor, bool anchorMayMove = false);

// Brings a shown window to the front without giving it the keyboard focus,
// first moving it beside `anchor` when the anchor would cover it.
void bringToFrontBeside(QWidget* window, QWidget* anchor);

}  // namespace zmt::frontend::platform

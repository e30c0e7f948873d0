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

// The top left corner of window `index` (from 0) of a cascade of at most
// `count` windows of outer size `size`, each `step` right of and below the
// one before, so that every earlier window's caption and left edge stay in
// sight. The cascade ends at `last` when all `count` windows are there (or
// as near as the screen allows), so that a short cascade stays where a
// single window would stand. Where the screen has no room for all, the
// cascade begins again at its first place, one step further right each time.
QPoint cascadePlace(int index, int count, const QPoint& last, const QSize& size, const QRect& screen, int step);

// Moves a shown top-level window to its place in a cascade as above, its
// own place taken as the last one.
void moveIntoCascade(QWidget* window, int index, int count);

// Brings a shown window to the front without giving it the keyboard focus,
// first moving it beside `anchor` when the anchor would cover it.
void bringToFrontBeside(QWidget* window, QWidget* anchor);

}  // namespace zmt::frontend::platform

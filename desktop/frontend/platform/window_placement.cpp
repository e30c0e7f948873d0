#include "frontend/platform/window_placement.h"

#include <QMargins>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <array>
#include <limits>

namespace zmt::frontend::platform {
namespace {

// Room between the two windows, so that their borders do not touch.
constexpr int kGap = 8;
// A cascade's step before the window manager has told its title bar's height.
constexpr int kLeastCascadeStep = 24;

QPoint clampedInto(QPoint corner, const QSize& size, const QRect& screen) {
  corner.setX(std::max(screen.left(), std::min(corner.x(), screen.left() + screen.width() - size.width())));
  corner.setY(std::max(screen.top(), std::min(corner.y(), screen.top() + screen.height() - size.height())));
  return corner;
}

long long overlapArea(const QRect& a, const QRect& b) {
  const QRect common = a.intersected(b);
  return common.isEmpty() ? 0 : static_cast<long long>(common.width()) * common.height();
}

// The corners beside the anchor: right, below, left, above. Each keeps the
// windows' edges in line, shifted only as far as the screen asks.
std::array<QPoint, 4> sidesOf(const QRect& anchor, const QSize& size, const QRect& screen) {
  return {clampedInto(QPoint(anchor.right() + 1 + kGap, anchor.top()), size, screen),
          clampedInto(QPoint(anchor.left(), anchor.bottom() + 1 + kGap), size, screen),
          clampedInto(QPoint(anchor.left() - kGap - size.width(), anchor.top()), size, screen),
          clampedInto(QPoint(anchor.left(), anchor.top() - kGap - size.height()), size, screen)};
}

bool freePlace(const QPoint& corner, const QSize& size, const QRect& anchor, const QRect& screen) {
  const QRect placed(corner, size);
  return screen.contains(placed) && !placed.intersects(anchor);
}

// The frame the window manager draws around a window; none before it did.
QMargins frameOf(const QWidget* window) {
  const QRect frame = window->frameGeometry(), inner = window->geometry();
  return {inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(),
          frame.bottom() - inner.bottom()};
}

}  // namespace

Placement placeBeside(const QRect& anchor, const QSize& size, const QRect& screen, bool anchorMayMove) {
  for (const QPoint& corner : sidesOf(anchor, size, screen))
    if (freePlace(corner, size, anchor, screen)) return {anchor.topLeft(), corner};
  if (anchorMayMove) {
    // Side by side, the anchor shifted left; else one above the other, the
    // anchor shifted up.
    const int overRight = std::max(0, anchor.right() + kGap + size.width() - screen.right());
    QRect shifted = anchor.translated(-overRight, 0);
    const QPoint right = sidesOf(shifted, size, screen)[0];
    if (screen.contains(shifted) && freePlace(right, size, shifted, screen)) return {shifted.topLeft(), right};
    const int overBottom = std::max(0, anchor.bottom() + kGap + size.height() - screen.bottom());
    shifted = anchor.translated(0, -overBottom);
    const QPoint below = sidesOf(shifted, size, screen)[1];
    if (screen.contains(shifted) && freePlace(below, size, shifted, screen)) return {shifted.topLeft(), below};
  }
  Placement best{anchor.topLeft(), sidesOf(anchor, size, screen)[0]};
  long long least = std::numeric_limits<long long>::max();
  for (const QPoint& corner : sidesOf(anchor, size, screen)) {
    const long long covered = overlapArea(QRect(corner, size), anchor);
    if (covered < least) {
      least = covered;
      best.window = corner;
    }
  }
  return best;
}

void moveBeside(QWidget* window, QWidget* anchor, bool anchorMayMove) {
  const QScreen* screen = anchor->screen();
  if (!screen) return;
  const QMargins windowFrame = frameOf(window).isNull() ? frameOf(anchor) : frameOf(window);
  const QMargins anchorFrame = frameOf(anchor).isNull() ? windowFrame : frameOf(anchor);
  const QRect anchorOuter = anchor->geometry().marginsAdded(anchorFrame);
  const QSize inner = window->isVisible() ? window->size() : window->sizeHint().expandedTo(window->size());
  const Placement placement =
      placeBeside(anchorOuter, inner.grownBy(windowFrame), screen->availableGeometry(), anchorMayMove);
  // A top-level window's position is that of its frame.
  if (placement.anchor != anchorOuter.topLeft()) anchor->move(placement.anchor);
  if (!frameOf(window).isNull()) {
    window->move(placement.window);
  } else {
    // Until the window manager has framed the window, the toolkit places
    // its inside where its frame should go; the inside goes within the
    // frame it will get.
    window->setGeometry(QRect(placement.window + QPoint(windowFrame.left(), windowFrame.top()), inner));
  }
}

QPoint cascadePlace(int index, int count, const QPoint& last, const QSize& size, const QRect& screen, int step) {
  const QPoint diagonal(step, step);
  const QPoint end = clampedInto(last, size, screen);
  const QPoint first = clampedInto(end - diagonal * std::max(0, count - 1), size, screen);
  // Steps that keep the whole window on the screen from the first place.
  const int room = std::min(screen.left() + screen.width() - size.width() - first.x(),
                            screen.top() + screen.height() - size.height() - first.y());
  const int places = std::max(1, room / std::max(1, step) + 1);
  const QPoint place = first + diagonal * (index % places) + QPoint(step * (index / places), 0);
  return clampedInto(place, size, screen);
}

void moveIntoCascade(QWidget* window, int index, int count) {
  const QScreen* screen = window->screen();
  if (!screen) return;
  const QMargins frame = frameOf(window);
  const QRect outer = window->frameGeometry();
  const int step = std::max(frame.top(), kLeastCascadeStep);
  const QPoint place = cascadePlace(index, count, outer.topLeft(), outer.size(), screen->availableGeometry(), step);
  // A top-level window's position is that of its frame.
  window->move(place);
}

void bringToFrontBeside(QWidget* window, QWidget* anchor) {
  const QMargins anchorFrame = frameOf(anchor).isNull() ? frameOf(window) : frameOf(anchor);
  if (window->frameGeometry().intersects(anchor->geometry().marginsAdded(anchorFrame))) moveBeside(window, anchor);
  window->setAttribute(Qt::WA_ShowWithoutActivating, true);
  if (window->isMinimized()) window->showNormal();
  window->raise();
}

}  // namespace zmt::frontend::platform

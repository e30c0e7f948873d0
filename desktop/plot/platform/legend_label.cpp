/*
 * Legend label that drags itself: a left press records the grip point and shows a rubber-band
 * outline on the top-level window. Moves drag the outline, and the release hides it and emits
 * dropped with the global pointer position. Button-free moves emit twip positions inside the
 * label.
 */
#include "plot/platform/legend_label.h"

#include "plot/platform/twips.h"

#include <QMouseEvent>
#include <QRubberBand>

namespace zmt::plot::platform {

LegendLabel::LegendLabel(int index, QWidget* parent) : CaptionLabel(parent), index_(index) {
  setMouseTracking(true);
  setCursor(Qt::SizeAllCursor);
}

void LegendLabel::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  dragging_ = true;
  // The grip is in label pixels and is later subtracted from the pointer so the outline keeps its
  // offset.
  grip_ = event->position().toPoint();
  // The outline is created on the first press and reused; it is parented to the top-level window
  // so it can travel across all of it.
  if (!outline_) outline_ = new QRubberBand(QRubberBand::Rectangle, window());
  moveOutline(event->globalPosition().toPoint());
  outline_->show();
  outline_->raise();
}

void LegendLabel::mouseMoveEvent(QMouseEvent* event) {
  if (dragging_) {
    moveOutline(event->globalPosition().toPoint());
    return;
  }
  // Moves with a button held outside a drag are not reported.
  if (event->buttons() != Qt::NoButton) return;
  const ScreenMetrics m = screenMetrics(this);
  const QPointF p = event->position();
  // The button and shift arguments are always 0 here; label pixels are scaled to twips by the
  // screen's twips per pixel.
  emit mouseMoved(index_, 0, 0, static_cast<float>(p.x() * m.twipsPerPixelX),
                  static_cast<float>(p.y() * m.twipsPerPixelY));
}

void LegendLabel::mouseReleaseEvent(QMouseEvent* event) {
  if (!dragging_ || event->button() != Qt::LeftButton) return;
  dragging_ = false;
  if (outline_) outline_->hide();
  emit dropped(index_, event->globalPosition().toPoint());
}

void LegendLabel::moveOutline(QPoint globalPos) {
  QWidget* top = window();
  // The outline's top-left is the pointer minus the grip, mapped into top-level window
  // coordinates, at the label's size.
  outline_->setGeometry(QRect(top->mapFromGlobal(globalPos - grip_), size()));
}

}  // namespace zmt::plot::platform

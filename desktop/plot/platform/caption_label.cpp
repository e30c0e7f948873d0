/*
 * QLabel with no margin that resizes to its text on every caption change, keeps its colour in the
 * palette and signals left double clicks.
 */
#include "plot/platform/caption_label.h"

#include <QMouseEvent>

namespace zmt::plot::platform {

CaptionLabel::CaptionLabel(QWidget* parent) : QLabel(parent) { setMargin(0); }

void CaptionLabel::setCaption(const QString& text) {
  setText(text);
  // Resizing after setText makes the label exactly fit the new text.
  resize(sizeHint());
}

void CaptionLabel::setTextColour(const QColor& colour) {
  QPalette p = palette();
  p.setColor(QPalette::WindowText, colour);
  setPalette(p);
}

QColor CaptionLabel::textColour() const { return palette().color(QPalette::WindowText); }

void CaptionLabel::mouseDoubleClickEvent(QMouseEvent* event) {
  // Double clicks with other buttons are ignored.
  if (event->button() == Qt::LeftButton) emit dblClick();
}

}  // namespace zmt::plot::platform

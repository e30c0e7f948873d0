#include "plot/platform/scale_edit_box.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QStyle>
#include <QStyleOptionFrame>

#include <algorithm>

namespace zmt::plot::platform {

namespace {

// The window losing activation (a message box, another program) is not the
// control losing the focus to another control.
bool leavesForAnotherControl(Qt::FocusReason reason) {
  return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
}

}  // namespace

ScaleEditBox::ScaleEditBox(QWidget* parent) : QLineEdit(parent) {
  connect(this, &QLineEdit::textChanged, this, &ScaleEditBox::fitText);
}

QSize ScaleEditBox::sizeFor(const QString& text) const {
  QStyleOptionFrame option;
  initStyleOption(&option);
  const QFontMetrics metrics(font());
  const QMargins margins = textMargins();
  // The line edit keeps 2 pixels free on either side of its text, and one
  // more for the caret after the last character.
  constexpr int kInnerMargins = 2 * 2 + 1;
  const QSize contents(metrics.horizontalAdvance(text) + kInnerMargins + margins.left() + margins.right(),
                       metrics.height() + margins.top() + margins.bottom());
  return style()->sizeFromContents(QStyle::CT_LineEdit, &option, contents, this);
}

void ScaleEditBox::placeOver(const QRect& area, Qt::Alignment textSide) {
  area_ = area;
  textSide_ = textSide;
  fitText();
}

void ScaleEditBox::fitText() {
  if (area_.isNull()) return;
  QRect rect = area_;
  const QSize needed = sizeFor(text());
  if (needed.height() > rect.height()) rect.setHeight(needed.height());
  if (needed.width() > rect.width()) {
    if (textSide_ & Qt::AlignRight) rect.setLeft(std::max(0, rect.right() + 1 - needed.width()));
    rect.setWidth(needed.width());
  }
  setGeometry(rect);
}

void ScaleEditBox::focusInEvent(QFocusEvent* event) {
  QLineEdit::focusInEvent(event);
  if (leavesForAnotherControl(event->reason())) emit gotFocus();
}

void ScaleEditBox::focusOutEvent(QFocusEvent* event) {
  QLineEdit::focusOutEvent(event);
  if (leavesForAnotherControl(event->reason())) emit lostFocus();
}

void ScaleEditBox::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    // Enter is the box's own: it ends the edit, and no button takes it.
    event->accept();
    emit keyPress(kKeyEnter);
    return;
  }
  if (!event->text().isEmpty()) emit keyPress(event->text().at(0).unicode());
  QLineEdit::keyPressEvent(event);
}

}  // namespace zmt::plot::platform

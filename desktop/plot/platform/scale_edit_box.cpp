#include "platform/scale_edit_box.h"

#include <QFocusEvent>
#include <QKeyEvent>

namespace zmt_plot::platform {

namespace {

// The window losing activation (a message box, another program) is not the
// control losing the focus to another control.
bool leavesForAnotherControl(Qt::FocusReason reason) {
  return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
}

}  // namespace

ScaleEditBox::ScaleEditBox(QWidget* parent) : QLineEdit(parent) {}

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

}  // namespace zmt_plot::platform

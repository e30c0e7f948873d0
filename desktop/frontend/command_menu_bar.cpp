#include "frontend/command_menu_bar.h"

#include <QAction>
#include <QFocusEvent>
#include <QKeyEvent>

namespace zmt::frontend {

CommandMenuBar::CommandMenuBar(QWidget* parent) : QMenuBar(parent) {}

bool CommandMenuBar::onCommand() const { return activeAction() && !activeAction()->menu(); }

void CommandMenuBar::keyPressEvent(QKeyEvent* event) {
  const int key = event->key();
  const bool arrow = key == Qt::Key_Left || key == Qt::Key_Right;
  if (onCommand() && hasFocus()) {
    // Enter chooses the highlighted command; Escape leaves the bar.
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape) {
      QAction* command = activeAction();
      dropTheHighlight();
      handTheKeyboardBack();
      if (key != Qt::Key_Escape) command->trigger();
      return;
    }
    // The next item may be a menu, which gives the keyboard back to where it
    // was when it closes: it must find it there, not on the bar.
    if (arrow) handTheKeyboardBack();
  }
  QMenuBar::keyPressEvent(event);
  if (arrow && onCommand() && !hasFocus()) {
    // A command opens no menu to take the next key: the bar keeps it.
    previousFocus_ = window()->focusWidget();
    setFocus(Qt::MenuBarFocusReason);
  }
}

void CommandMenuBar::focusOutEvent(QFocusEvent* event) {
  // Another window or control took the keyboard while a command was
  // highlighted: the highlight goes, as when a menu closes.
  if (!handingBack_ && event->reason() != Qt::PopupFocusReason && onCommand()) dropTheHighlight();
  QMenuBar::focusOutEvent(event);
}

void CommandMenuBar::handTheKeyboardBack() {
  QWidget* previous = previousFocus_;
  previousFocus_ = nullptr;
  handingBack_ = true;
  if (previous && previous != this)
    previous->setFocus(Qt::MenuBarFocusReason);
  else
    clearFocus();
  handingBack_ = false;
}

void CommandMenuBar::dropTheHighlight() {
  // The bar's own Escape: no item highlighted and no menu following the
  // mouse, which setActiveAction(nullptr) would leave on.
  QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QMenuBar::keyPressEvent(&escape);
}

}  // namespace zmt::frontend

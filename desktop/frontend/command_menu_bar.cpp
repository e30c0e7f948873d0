#include "frontend/command_menu_bar.h"

#include <QAction>
#include <QFocusEvent>
#include <QKeyEvent>

namespace zmt::frontend {

CommandMenuBar::CommandMenuBar(QWidget* parent) : QMenuBar(parent) {}

bool CommandMenuBar::onCommand() const { return activeAction() && !activeAction()->menu(); }

void CommandMenuBar::keyPressEvent(QKeyEvent* event) {
  const int key = event->key();
  if (onCommand() && hasFocus()) {
    // Enter chooses the highlighted command; Escape leaves the bar.
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape) {
      QAction* command = activeAction();
      giveTheKeyboardBack();
      if (key != Qt::Key_Escape) command->trigger();
      return;
    }
  }
  QMenuBar::keyPressEvent(event);
  if ((key == Qt::Key_Left || key == Qt::Key_Right) && onCommand() && !hasFocus()) {
    // A command opens no menu to take the next key: the bar keeps it.
    QWidget* focus = window()->focusWidget();
    if (focus != this) previousFocus_ = focus;
    setFocus(Qt::MenuBarFocusReason);
  }
}

void CommandMenuBar::focusOutEvent(QFocusEvent* event) {
  // Another window or control took the keyboard while a command was
  // highlighted: the highlight goes, as when a menu closes.
  if (event->reason() != Qt::PopupFocusReason && onCommand()) dropTheHighlight();
  QMenuBar::focusOutEvent(event);
}

void CommandMenuBar::giveTheKeyboardBack() {
  QWidget* previous = previousFocus_;
  previousFocus_ = nullptr;
  dropTheHighlight();
  if (previous)
    previous->setFocus(Qt::MenuBarFocusReason);
  else
    clearFocus();
}

void CommandMenuBar::dropTheHighlight() {
  // The bar's own Escape: no item highlighted and no menu following the
  // mouse, which setActiveAction(nullptr) would leave on.
  QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QMenuBar::keyPressEvent(&escape);
}

}  // namespace zmt::frontend

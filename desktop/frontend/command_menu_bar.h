#pragma once
// A menu bar whose arrow keys pass over its commands (items with no menu of
// their own, as "ZMT parameters" and "About...") to the menus beyond them.
// The toolkit's own bar gives the keyboard back to the window when it moves
// from an open menu onto a command, so that the next arrow key went to the
// window and the menus after the command could not be reached.
#include <QMenuBar>
#include <QPointer>

namespace zmt::frontend {

class CommandMenuBar : public QMenuBar {
  Q_OBJECT
 public:
  explicit CommandMenuBar(QWidget* parent);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  bool onCommand() const;      // a command is highlighted
  void handTheKeyboardBack();  // to where it was before the bar kept it
  void dropTheHighlight();

  QPointer<QWidget> previousFocus_;
  bool handingBack_ = false;
};

}  // namespace zmt::frontend

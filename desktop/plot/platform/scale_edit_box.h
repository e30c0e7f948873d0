#pragma once
// A scale edit box: a one-line text box that reports getting the focus, each
// character key before it acts (its character code, Enter as 13), and losing
// the focus to another control. The change of its text, by typing or by the
// program, is QLineEdit::textChanged.

#include <QLineEdit>

namespace zmt_plot::platform {

class ScaleEditBox : public QLineEdit {
  Q_OBJECT

 public:
  explicit ScaleEditBox(QWidget* parent = nullptr);

 signals:
  void gotFocus();
  void keyPress(int keyAscii);
  void lostFocus();

 protected:
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
};

constexpr int kKeyEnter = 13;

}  // namespace zmt_plot::platform

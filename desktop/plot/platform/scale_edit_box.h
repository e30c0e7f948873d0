#pragma once
// A scale edit box: a one-line text box that reports getting the focus, each
// character key before it acts (its character code, Enter as 13), and losing
// the focus to another control. The change of its text, by typing or by the
// program, is QLineEdit::textChanged.

#include <QLineEdit>

namespace zmt::plot::platform {

class ScaleEditBox : public QLineEdit {
  Q_OBJECT

 public:
  explicit ScaleEditBox(QWidget* parent = nullptr);

  // Places the box over `area` (in its parent), wider or taller where its
  // text needs more room in this platform's font; a box over right-aligned
  // text grows to the left. The box keeps fitting its text as it changes.
  void placeOver(const QRect& area, Qt::Alignment textSide);

 signals:
  void gotFocus();
  void keyPress(int keyAscii);
  void lostFocus();

 protected:
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void fitText();
  // The size that shows `text` whole.
  QSize sizeFor(const QString& text) const;

  QRect area_;
  Qt::Alignment textSide_ = Qt::AlignLeft;
};

constexpr int kKeyEnter = 13;

}  // namespace zmt::plot::platform

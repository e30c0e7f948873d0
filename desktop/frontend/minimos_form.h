#pragma once
#include "frontend/form_window.h"

class QPlainTextEdit;
class QPushButton;

namespace zmt::frontend {

// The maximum and minimum analysis: the report again, and the plot of the
// first scan's error curve.
class Minimos : public FormWindow {
  Q_OBJECT
 public:
  Minimos();

  // The menu item: "RESULTS" into Text1, then the window shown and the main
  // window disabled. A report that cannot be read gives a message instead.
  static void openWithReport(QWidget* messageParent);

  QPlainTextEdit* Text1;
  QPushButton* Command3;  // "Show graph"
  QPushButton* Command2;  // "Cancel"
  QPushButton* Command1;  // "Acurate analysis", disabled

 private:
  void Command3_Click();
  void Command1_Click();
};

}  // namespace zmt::frontend

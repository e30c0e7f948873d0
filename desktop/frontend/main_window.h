#pragma once
#include "frontend/form_window.h"

class QAction;
class QLineEdit;
class QMenuBar;

namespace zmt::frontend {

// The main window "QEN-ZMT": the menu bar and the program directory line.
class frmPrincipal : public FormWindow {
  Q_OBJECT
 public:
  frmPrincipal();

  QLineEdit* Text1;

 protected:
  void Form_Load() override;
  void closeEvent(QCloseEvent* event) override;  // Form_Unload: the end of the program

 private:
  void buildMenu();
  QAction* addItem(QWidget* menuOrBar, const char* name, const QString& caption);

  void name_exit_Click();
  void busquedaminimos_Click();

  QMenuBar* menuBar_;
};

}  // namespace zmt::frontend

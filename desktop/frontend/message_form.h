#pragma once
#include "frontend/form_window.h"

class QLabel;
class QPushButton;

namespace zmt::frontend {

// The message window of the fit forms' missing-field check.
class frm_mensaje : public FormWindow {
  Q_OBJECT
 public:
  frm_mensaje();

  // Shows the window modeless (creating it if needed), then sets its message.
  static void showMessage(const QString& message);

  QLabel* Label1;
  QPushButton* Command1;
};

}  // namespace zmt::frontend

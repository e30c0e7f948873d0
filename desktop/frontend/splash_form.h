#pragma once
#include "frontend/form_window.h"

class QFrame;
class QLabel;

namespace zmt::frontend {

// The splash: stays until a key press or a click on its frame, logo or
// labels (not the version label, not the bare form) opens the main window.
class formSplash : public FormWindow {
  Q_OBJECT
 public:
  formSplash();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void closeSplashAndShowMain();  // the one body of the key and click handlers

  QFrame* Frame1;
  QLabel* imgLogo;
  QLabel* lblProductName;
  QLabel* lblVersion;
  QLabel* lblPlatform;
  QLabel* lblCompany;
  QLabel* lblCopyright;
};

}  // namespace zmt::frontend

/*
 * Declares the About dialog; its constructor creates the labels and buttons held in these public
 * members.
 */
#pragma once
#include "frontend/form_window.h"

class QLabel;
class QPushButton;

namespace zmt::frontend {

class FormAbout : public FormWindow {
  Q_OBJECT
 public:
  FormAbout();

  QLabel* lblTitle;
  QLabel* lblVersion;
  QPushButton* cmdOK;
  QPushButton* cmdSysInfo;
};

}  // namespace zmt::frontend

#pragma once
#include "form_window.h"

class QLabel;
class QPushButton;

class FormAbout : public FormWindow {
  Q_OBJECT
 public:
  FormAbout();

  QLabel* lblTitle;
  QLabel* lblVersion;
  QPushButton* cmdOK;
  QPushButton* cmdSysInfo;
};

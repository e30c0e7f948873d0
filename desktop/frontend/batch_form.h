#pragma once
// The batch list of Gaussian jobs: saved Gaussian job files run one after
// another by ZMT_GAUSS, each report copied to its own output file.
#include "frontend/batch_list_files.h"  // the output name that Add gives an input
#include "frontend/form_window.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace zmt::frontend {

class RunProgressPanel;

class Bach_Gaussianas : public FormWindow {
  Q_OBJECT
 public:
  Bach_Gaussianas();

  QPlainTextEdit* Text1;          // input files, one path a line
  QPlainTextEdit* Text2;          // output files, line k for input line k
  QPushButton* Command1;          // "Add new INPUT file"
  QPushButton* Command2;          // "Submit bach list"
  QPushButton* Command3;          // "Retain"
  RunProgressPanel* runProgress;  // the running job, its progress and "Stop"

  void Command1_Click();
  void Command2_Click();
};

}  // namespace zmt::frontend

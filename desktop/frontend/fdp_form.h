#pragma once
// The function-from-file form: a point table chosen by the user and fitted
// by ZMT_FDP.
#include "frontend/form_window.h"
#include "frontend/point_table_job.h"

class QAction;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace zmt::frontend {

class RunProgressPanel;

class FDP : public FormWindow {
  Q_OBJECT
 public:
  FDP();

  QAction* Load_FDP;              // "Load Function File..."
  QLabel* Label1;                 // "Loaded function file:"
  QPlainTextEdit* Text1;          // "Loaded function: " and the path
  QPushButton* Command2;          // "Submit"
  QPushButton* Command1;          // "Retain"
  QLabel* Label7;                 // "Calculating...."
  RunProgressPanel* runProgress;  // the job's progress and "Stop", under Label7

  QString ficherofuncion;  // the chosen table file's full path

  void Load_FDP_Click();
  void Command2_Click();

 protected:
  void Form_Load() override;
};

}  // namespace zmt::frontend

#pragma once
// The function-from-file form: a point table chosen by the user and fitted
// by ZMT_FDP.
#include "form_window.h"

class QAction;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class RecordFile;

class FDP : public FormWindow {
  Q_OBJECT
 public:
  FDP();

  QAction* Load_FDP;      // "Load Function File..."
  QLabel* Label1;         // "Loaded function file:"
  QPlainTextEdit* Text1;  // "Loaded function: " and the path
  QPushButton* Command2;  // "Submit"
  QPushButton* Command1;  // "Retain"
  QLabel* Label7;         // "Calculating...."

  QString ficherofuncion;  // the chosen table file's full path

  void Load_FDP_Click();
  void Command2_Click();

 protected:
  void Form_Load() override;
};

// Record 2 of the job file: the path as the fitting program reads it whole.
// A path with a blank, a tab or a comma is put in double quotes (a quote in
// it doubled), since the program ends an unquoted path there. Empty when no
// record can carry the path (a line break in it, or longer than the
// program's 200 characters).
QString tablePathRecord(const QString& path);

// The point-table program's job file: its label, then the path record.
// Throws FileFailure.
void writePointTableJob(RecordFile& file, const QString& pathRecord);

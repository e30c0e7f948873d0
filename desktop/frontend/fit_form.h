#pragma once
// The one design of the fit forms and the box-function form: labelled
// boxes, "Retain", "Submit", the red "Calculating...." label and a "Files"
// menu of saved model files; each form is a table of fit_form_design.h.
#include "frontend/fit_form_design.h"
#include "frontend/form_window.h"

#include <QMap>

class QHBoxLayout;
class QLabel;
class QMenuBar;
class QPushButton;
class QVBoxLayout;

namespace zmt::frontend {

class RecordFile;
class RunProgressPanel;

class FitForm : public FormWindow {
  Q_OBJECT
 public:
  QWidget* box(const QString& name) const { return boxes_.value(name); }
  QString boxText(const QString& name) const;
  void setBoxText(const QString& name, const QString& text);

  QPushButton* Command1;          // "Retain"
  QPushButton* Command2;          // "Submit"
  QLabel* Label7;                 // "Calculating...."
  RunProgressPanel* runProgress;  // the job's progress and "Stop", under Label7

  // The boxes' texts and the option group's record as they stand.
  FormValues values() const;

  // The job file records of the form's layout. Throws FileFailure.
  void writeJobRecords(RecordFile& file) const;

  // The "Files" menu: Open and Save as of a saved model file.
  void openFile_Click();
  void saveAs_Click();

 protected:
  explicit FitForm(const FitFormDesign& design);
  void Form_Load() override;
  // The record of the form's option group, and its reading back.
  virtual QString boxTypeRecord() const { return {}; }
  virtual void setBoxTypeFromRecord(const QString&) {}
  // Checks of a form's own after the missing-field check; false stops the Submit.
  virtual bool submitChecks() { return true; }
  QHBoxLayout* rowOf(const QString& boxName) const { return rows_.value(boxName); }
  QVBoxLayout* formLayout() const { return layout_; }
  // Where the row of "Retain" and "Submit" stands in the form's layout.
  int buttonsRowIndex() const;

 private:
  void Command2_Click();  // Submit
  bool missingFieldCheck() const;
  void openSixFieldShape(const QString& text);  // throws FileFailure
  void openOneRecordEach(const QString& text);  // throws FileFailure

  const FitFormDesign& design_;
  QMap<QString, QWidget*> boxes_;
  QMap<QString, QHBoxLayout*> rows_;
  QVBoxLayout* layout_;
  QHBoxLayout* buttonsRow_;
};

}  // namespace zmt::frontend

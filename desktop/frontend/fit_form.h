#pragma once
// The one design of the fit forms and the box-function form: labelled
// boxes, "Retain", "Submit", the red "Calculating...." label and a "Files"
// menu of saved model files; each form is a table.
#include "form_window.h"

#include "exchange/job_file.h"

#include <QMap>
#include <initializer_list>
#include <utility>
#include <vector>

class QHBoxLayout;
class QLabel;
class QMenuBar;
class QPushButton;
class QVBoxLayout;
class RecordFile;

struct BoxDesign {
  const char* name;       // Text1 ...
  const char* labelName;  // Label1 ...
  const char* label;
  bool valueList;         // multi-line, one value a line
  const char* designText;
};

struct FieldCheck {
  const char* box;
  const char* message;
};

struct JobRecord {
  enum class Kind { Label, Box, List, BoxType };
  Kind kind;
  const char* text;  // the label's literal text, or the box's name
};

// The box that fills each field of a job layout.
struct FieldBox {
  zmt::exchange::JobField field;
  const char* box;
};

// A job layout of the exchanged files as the records a form writes: each
// label, then the field's box (a list box for a list field) or, for an
// option-group field, the form's option record.
std::vector<JobRecord> jobRecords(zmt::exchange::JobLayout layout, std::initializer_list<FieldBox> boxes);

// How Open reads a saved model file back.
enum class SavedFileReading {
  SixFieldShape,  // items in order into Text1 to Text6, lists by the count
  OneRecordEach,  // record k back into what record k of the saved layout wrote
};

struct FitFormDesign {
  const char* formName;
  const char* caption;
  std::vector<BoxDesign> boxes;  // top to bottom
  std::vector<FieldCheck> checks;
  std::vector<JobRecord> jobLayout;
  const char* program;  // the command line of the fitting program
  bool namesOnDirectorio;  // job file, program and report named by full path
  const char* filesMenuName;
  const char* openName;
  const char* openCaption;
  const char* saveName;
  std::vector<JobRecord> savedLayout;  // the records of a saved model file
  SavedFileReading savedFileReading;
  bool openMakesProgramDirCurrent;
};

class FitForm : public FormWindow {
  Q_OBJECT
 public:
  QWidget* box(const QString& name) const { return boxes_.value(name); }
  QString boxText(const QString& name) const;
  void setBoxText(const QString& name, const QString& text);

  QPushButton* Command1;  // "Retain"
  QPushButton* Command2;  // "Submit"
  QLabel* Label7;         // "Calculating...."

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

 private:
  void Command2_Click();  // Submit
  bool missingFieldCheck() const;
  void writeRecords(RecordFile& file, const std::vector<JobRecord>& layout) const;
  void openSixFieldShape(const QString& text);  // throws FileFailure
  void openOneRecordEach(const QString& text);  // throws FileFailure

  const FitFormDesign& design_;
  QMap<QString, QWidget*> boxes_;
  QMap<QString, QHBoxLayout*> rows_;
  QVBoxLayout* layout_;
};

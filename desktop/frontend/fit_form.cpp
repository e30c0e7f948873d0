/*
 * Builds a fit form's window from its design table. From top to bottom it holds a Files menu, one
 * label and box per BoxDesign, the Retain and Submit buttons, the calculating label and the
 * progress panel. Boxes and their rows are kept by design name, so subclasses and the file reading
 * reach them by name. Submit runs refuseWhileJobRuns, the missing-field check and the subclass's
 * submitChecks, then hands a SubmitJob to runSubmitSequence. The job's writeJob callback writes
 * the job records from the boxes' texts at the time it is called.
 */
#include "frontend/fit_form.h"

#include "frontend/message_form.h"
#include "frontend/session.h"
#include "frontend/run_progress_panel.h"
#include "frontend/submit_sequence.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "exchange/report_file.h"

namespace zmt::frontend {

namespace {

// A value list becomes a scrolling QPlainTextEdit 72 pixels high; every other box becomes a
// QLineEdit. The object name is the design name, so boxes_ and findChild agree.
QWidget* makeBox(const BoxDesign& design, QWidget* parent) {
  QWidget* box;
  if (design.valueList) {
    auto* list = new QPlainTextEdit(QString::fromUtf8(design.designText), parent);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    list->setFixedHeight(72);
    list->setTabChangesFocus(true);  // Tab leaves the list, as in every other box
    box = list;
  } else {
    box = new QLineEdit(QString::fromUtf8(design.designText), parent);
  }
  box->setObjectName(design.name);
  return box;
}

}  // namespace

// design_ is kept by reference. The subclasses pass the function-local static tables of
// fit_form_designs.cpp, which outlive every form.
FitForm::FitForm(const FitFormDesign& design) : FormWindow(window_rules::kInputForm), design_(design) {
  setObjectName(design.formName);
  setWindowTitle(design.caption);

  auto* menuBar = new QMenuBar(this);
  QMenu* files = menuBar->addMenu("Files");
  files->setObjectName(design.filesMenuName);
  QAction* open = files->addAction(design.openCaption);
  open->setObjectName(design.openName);
  QAction* save = files->addAction("Save as ...");
  save->setObjectName(design.saveName);
  connect(open, &QAction::triggered, this, [this] { openFile_Click(); });
  connect(save, &QAction::triggered, this, [this] { saveAs_Click(); });

  auto* layout = new QVBoxLayout(this);
  layout_ = layout;
  layout->setMenuBar(menuBar);
  for (const BoxDesign& boxDesign : design.boxes) {
    auto* label = new QLabel(boxDesign.label, this);
    label->setObjectName(boxDesign.labelName);
    QWidget* box = makeBox(boxDesign, this);
    boxes_.insert(boxDesign.name, box);
    auto* row = new QHBoxLayout;
    // rows_ lets a subclass add widgets beside a box; TrimExponentials puts its options into
    // Text4's row.
    rows_.insert(boxDesign.name, row);
    // A list's label gets a line of its own above the list. A one-value label shares its row and
    // has a minimum width of 190, so single boxes line up.
    if (boxDesign.valueList) {
      layout->addWidget(label);
      row->addWidget(box, 1);
    } else {
      label->setMinimumWidth(190);
      row->addWidget(label);
      row->addWidget(box, 1);
    }
    layout->addLayout(row);
  }

  Command1 = new QPushButton("Retain", this);
  Command1->setObjectName("Command1");
  Command2 = new QPushButton("Submit", this);
  Command2->setObjectName("Command2");
  buttonsRow_ = new QHBoxLayout;
  buttonsRow_->addWidget(Command1);
  buttonsRow_->addWidget(Command2);
  layout->addLayout(buttonsRow_);

  Label7 = createCalculatingLabel(this);
  layout->addWidget(Label7);
  runProgress = createRunProgressPanel(this);
  layout->addWidget(runProgress);

  connect(Command1, &QPushButton::clicked, this, [this] { retain(); });
  connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
}

void FitForm::Form_Load() { Label7->hide(); }

int FitForm::buttonsRowIndex() const { return layout_->indexOf(buttonsRow_); }

// A name with no box gives a null widget, both casts fail, and the text is empty.
QString FitForm::boxText(const QString& name) const {
  QWidget* w = boxes_.value(name);
  if (auto* line = qobject_cast<QLineEdit*>(w)) return line->text();
  if (auto* list = qobject_cast<QPlainTextEdit*>(w)) return list->toPlainText();
  return {};
}

// A name with no box changes nothing.
void FitForm::setBoxText(const QString& name, const QString& text) {
  QWidget* w = boxes_.value(name);
  if (auto* line = qobject_cast<QLineEdit*>(w)) line->setText(text);
  if (auto* list = qobject_cast<QPlainTextEdit*>(w)) list->setPlainText(text);
}

// Checks run in table order, and only the first empty box is reported. A box holding only spaces
// counts as filled.
bool FitForm::missingFieldCheck() const {
  for (const FieldCheck& check : design_.checks) {
    if (boxText(check.box).isEmpty()) {
      frm_mensaje::showMessage(check.message);
      return false;
    }
  }
  return true;
}

FormValues FitForm::values() const {
  FormValues values;
  // QMap walks its keys in sorted order, not design order. That is harmless here because the
  // values are looked up by name.
  for (auto box = boxes_.cbegin(); box != boxes_.cend(); ++box) values.boxes.insert(box.key(), boxText(box.key()));
  values.optionRecord = boxTypeRecord();
  return values;
}

void FitForm::writeJobRecords(RecordFile& file) const { writeLayoutRecords(file, design_.jobLayout, values()); }

void FitForm::Command2_Click() {
  if (refuseWhileJobRuns(this) || !missingFieldCheck() || !submitChecks()) return;
  // The base is joined to each name by plain concatenation. directorio must therefore end in a
  // separator for the names to fall inside it; with an empty base they are relative to the current
  // directory.
  const QString base = design_.namesOnDirectorio ? session::directorio : QString();
  SubmitJob job;
  job.form = this;
  job.calculating = Label7;
  job.progress = runProgress;
  job.jobFile = base + zmt::exchange::kJobFileName;
  job.program = base + design_.program;
  job.report = base + zmt::exchange::kReportFileName;
  job.keepNamesInFicheroaux = design_.namesOnDirectorio;
  // The lambda captures this. The records are made when the sequence calls it, not when Submit is
  // clicked.
  job.writeJob = [this](RecordFile& file) { writeJobRecords(file); };
  runSubmitSequence(job);
}

}  // namespace zmt::frontend

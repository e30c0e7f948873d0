/*
 * Builds the batch-list window for Gaussian jobs. Two side-by-side boxes hold input and output
 * paths, with a progress panel below. Add asks for a file, stores it and its derived output name
 * in the session, and appends each to its own list through the scratch-file helpers. Submit
 * refuses while another job runs, and otherwise passes both boxes' texts to runBatch.
 */
#include "frontend/batch_form.h"

#include "frontend/batch_list_files.h"
#include "frontend/batch_run.h"
#include "frontend/file_failure.h"
#include "frontend/session.h"
#include "frontend/platform/file_dialog.h"
#include "frontend/platform/message_box.h"
#include "frontend/run_progress_panel.h"
#include "frontend/submit_sequence.h"

#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace zmt::frontend {

namespace {

// No wrapping keeps each long path on one line, so line k of the inputs stays level with line k of
// the outputs. Both scroll bars are always shown, and Tab moves focus instead of typing into the
// list.
QPlainTextEdit* makeList(QWidget* parent, const char* name) {
  auto* list = new QPlainTextEdit(parent);
  list->setObjectName(name);
  list->setLineWrapMode(QPlainTextEdit::NoWrap);
  list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  list->setTabChangesFocus(true);
  return list;
}

QLabel* makeLabel(QWidget* parent, const char* name, const char* text) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  return label;
}

}  // namespace

Bach_Gaussianas::Bach_Gaussianas() : FormWindow(window_rules::kDialogForm) {
  setObjectName("Bach_Gaussianas");
  setWindowTitle("Bach list (GAUSSIANS)");

  Text1 = makeList(this, "Text1");
  Text2 = makeList(this, "Text2");
  Command1 = new QPushButton("Add new INPUT file", this);
  Command1->setObjectName("Command1");
  Command2 = new QPushButton("Submit bach list", this);
  Command2->setObjectName("Command2");
  Command3 = new QPushButton("Retain", this);
  Command3->setObjectName("Command3");
  runProgress = new RunProgressPanel(this);

  auto* layout = new QGridLayout(this);
  layout->addWidget(makeLabel(this, "Label1", "INPUT FILES:"), 0, 0);
  layout->addWidget(makeLabel(this, "Label2", "OUTPUT FILES:"), 0, 2);
  layout->addWidget(Text1, 1, 0);
  layout->addWidget(makeLabel(this, "Label3", ">>>"), 1, 1);
  layout->addWidget(Text2, 1, 2);
  layout->addWidget(Command1, 2, 0);
  layout->addWidget(Command2, 2, 2);
  // Retain is centred under both lists across all three columns.
  layout->addWidget(Command3, 3, 0, 1, 3, Qt::AlignHCenter);
  layout->addWidget(runProgress, 4, 0, 1, 3);
  layout->setColumnStretch(0, 1);
  // Only the two list columns stretch; the ">>>" column keeps its width.
  layout->setColumnStretch(2, 1);
  resize(760, 360);

  connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
  connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
  connect(Command3, &QPushButton::clicked, this, [this] { retain(); });
}

void Bach_Gaussianas::Command1_Click() {
  platform::FileDialogRequest request;
  request.filter = QStringLiteral("All Files(*.*)|*.*|Formated Checkpoint File (*.dat)|*.dat");
  request.filterIndex = 2;
  const std::optional<QString> chosen = platform::showFileDialog(this, request);
  // A cancelled dialog or a blank path leaves the session and both lists untouched.
  if (!chosen || chosen->trimmed().isEmpty()) return;
  session::ficheroentrada = *chosen;
  // The output name comes from the input's name, e.g. "job.dat" becomes "job.res".
  session::ficherosalida = batchOutputName(session::ficheroentrada);
  // Both lists are made before either box changes, so they stay in step.
  try {
    const QString inputs = listWithPath(Text1->toPlainText(), session::ficheroentrada);
    const QString outputs = listWithPath(Text2->toPlainText(), session::ficherosalida);
    Text1->setPlainText(inputs);
    Text2->setPlainText(outputs);
  } catch (const FileFailure& failure) {
    platform::msgBox(this, failure.message());
  }
}

void Bach_Gaussianas::Command2_Click() {
  // Submitting while another job runs is refused here, before either list is read.
  if (refuseWhileJobRuns(this)) return;
  runBatch(this, Text1->toPlainText(), Text2->toPlainText(), runProgress);
}

}  // namespace zmt::frontend

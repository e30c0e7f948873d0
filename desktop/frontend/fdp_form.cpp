/*
 * Builds the function-from-file window: a menu action to pick a point-table file, a box showing
 * its path, Retain and Submit buttons, a calculating label and a progress panel. Form_Load hides
 * everything but the menu, and choosing a file shows the box and buttons again. Submit turns the
 * stored path into a table record. It then hands runSubmitSequence a SubmitJob naming the job
 * file, ZMT_FDP and the report in the session directory.
 */
#include "frontend/fdp_form.h"

#include "frontend/file_failure.h"
#include "frontend/session.h"
#include "frontend/platform/file_dialog.h"
#include "frontend/platform/message_box.h"
#include "frontend/run_progress_panel.h"
#include "frontend/submit_sequence.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "exchange/job_file.h"
#include "exchange/report_file.h"

namespace zmt::frontend {

FDP::FDP() : FormWindow(window_rules::kFileForm) {
  setObjectName("FDP");
  setWindowTitle("Function from file");

  auto* menuBar = new QMenuBar(this);
  Load_FDP = menuBar->addAction("Load Function File...");
  Load_FDP->setObjectName("Load_FDP");

  Label1 = new QLabel("Loaded function file:", this);
  Label1->setObjectName("Label1");
  Text1 = new QPlainTextEdit(this);
  Text1->setObjectName("Text1");
  Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // A fixed height with a scroll bar that is always shown keeps a long path from resizing the
  // window.
  Text1->setFixedHeight(64);
  Text1->setTabChangesFocus(true);
  Command2 = new QPushButton("Submit", this);
  Command2->setObjectName("Command2");
  Command1 = new QPushButton("Retain", this);
  Command1->setObjectName("Command1");
  Label7 = createCalculatingLabel(this);
  runProgress = createRunProgressPanel(this);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(Command1);
  buttons->addWidget(Command2);
  auto* layout = new QVBoxLayout(this);
  layout->setMenuBar(menuBar);
  layout->addWidget(Label1);
  layout->addWidget(Text1);
  layout->addLayout(buttons);
  layout->addWidget(Label7);
  layout->addWidget(runProgress);
  // The trailing stretch keeps the widgets packed at the top when the window grows.
  layout->addStretch(1);
  resize(520, 200);

  connect(Load_FDP, &QAction::triggered, this, [this] { Load_FDP_Click(); });
  connect(Command1, &QPushButton::clicked, this, [this] { retain(); });
  connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
}

void FDP::Form_Load() {
  // Only the menu is usable until a table file is chosen.
  for (QWidget* w : {static_cast<QWidget*>(Label1), static_cast<QWidget*>(Text1), static_cast<QWidget*>(Label7),
                     static_cast<QWidget*>(Command1), static_cast<QWidget*>(Command2)})
    w->hide();
}

void FDP::Load_FDP_Click() {
  platform::FileDialogRequest request;
  request.filter = QStringLiteral("Data file|*.dat;|All Files|*.*;");
  request.filterIndex = 1;
  request.title = QStringLiteral("Abrir Imagen");
  const std::optional<QString> chosen = platform::showFileDialog(this, request);
  if (!chosen) return;  // cancelled: everything stays as it was
  // The path is kept as chosen and only turned into a record at Submit, so choosing again replaces
  // it.
  ficherofuncion = *chosen;
  Text1->setPlainText("Loaded function: " + ficherofuncion);
  Label1->show();
  Text1->show();
  Command1->show();
  Command2->show();
}

void FDP::Command2_Click() {
  if (refuseWhileJobRuns(this)) return;
  const QString pathRecord = tablePathRecord(ficherofuncion);
  // An empty record means the path cannot be written into the job. The failure message is built
  // without throwing, and nothing is run.
  if (pathRecord.isEmpty()) {
    platform::msgBox(this, FileFailure{FileFailure::Kind::NameUnusable, ficherofuncion}.message());
    return;
  }
  SubmitJob job;
  job.form = this;
  job.calculating = Label7;
  job.progress = runProgress;
  // These paths are plain concatenation, so session::directorio must already end in a separator.
  job.jobFile = session::directorio + zmt::exchange::kJobFileName;
  job.program = session::directorio + "ZMT_FDP.exe";
  job.report = session::directorio + zmt::exchange::kReportFileName;
  job.keepNamesInFicheroaux = true;
  // pathRecord is captured by value, so the writer still holds it whenever the sequence calls it.
  job.writeJob = [pathRecord](RecordFile& file) { writePointTableJob(file, pathRecord); };
  runSubmitSequence(job);
}

}  // namespace zmt::frontend

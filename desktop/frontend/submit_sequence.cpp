#include "frontend/submit_sequence.h"

#include "frontend/file_failure.h"
#include "frontend/session.h"
#include "frontend/parameters_form.h"
#include "frontend/platform/console_window.h"
#include "frontend/platform/focus_guard.h"
#include "frontend/platform/launcher.h"
#include "frontend/platform/message_box.h"
#include "frontend/platform/window_placement.h"
#include "frontend/program_end.h"
#include "frontend/report_viewer.h"
#include "frontend/run_progress_panel.h"
#include "frontend/text_files.h"

#include "exchange/graph_format.h"
#include "exchange/job_file.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>

namespace zmt::frontend {

namespace {
bool running = false;
}  // namespace

JobRunGuard::JobRunGuard() : outermost_(!running) { running = true; }

JobRunGuard::~JobRunGuard() {
  if (outermost_) running = false;
}

bool jobIsRunning() { return running; }

bool refuseWhileJobRuns(QWidget* parent) {
  if (!running) return false;
  platform::msgBox(parent, "A fitting program is still running. Submit again when it has ended.");
  return true;
}

QLabel* createCalculatingLabel(QWidget* form) {
  auto* label = new QLabel("Calculating....", form);
  label->setObjectName("Label7");
  label->setAlignment(Qt::AlignCenter);
  QFont bold = label->font();
  bold.setBold(true);
  label->setFont(bold);
  label->setStyleSheet("color: red");
  QSizePolicy keepPlace = label->sizePolicy();
  keepPlace.setRetainSizeWhenHidden(true);
  label->setSizePolicy(keepPlace);
  return label;
}

RunProgressPanel* createRunProgressPanel(QWidget* form) {
  auto* panel = new RunProgressPanel(form);
  QSizePolicy keepPlace = panel->sizePolicy();
  keepPlace.setRetainSizeWhenHidden(true);
  panel->setSizePolicy(keepPlace);
  return panel;
}

void markGraphFileUnwritten() {
  try {
    writeWholeFile(session::directorio + zmt::exchange::kGraphFileName,
                   QString::fromLatin1(zmt::exchange::kUnwrittenGraphItem) + QStringLiteral("\r\n"));
  } catch (const FileFailure&) {
    // A graph file that cannot be replaced cannot be written by the run either.
  }
}

FileFailure startFailure(const QString& commandLine, int result) {
  const QString name = QFileInfo(commandLine).fileName();
  const QString path = platform::lookupFolder(commandLine) + name;
  const bool missing = result == platform::kErrFileNotFound + platform::kObjectErrorBase;
  return {missing ? FileFailure::Kind::ProgramMissing : FileFailure::Kind::Start, path};
}

void runSubmitSequence(const SubmitJob& job) {
  if (refuseWhileJobRuns(job.form)) return;
  // An earlier job's console would stand beside this job's form and report
  // as if it told of this job.
  platform::closeKeptConsoleWindows();
  QPointer<QWidget> owner = job.form;
  QPointer<QLabel> calculating = job.calculating;
  QPointer<RunProgressPanel> progress = job.progress;
  try {
    if (!QDir::setCurrent(session::directorio)) throw FileFailure{FileFailure::Kind::Folder, session::directorio};

    session::fichero = job.jobFile;
    RecordFile jobFile(session::fichero);
    job.writeJob(jobFile);
    jobFile.close();

    writeZmtDat();
    markGraphFileUnwritten();

    if (calculating) calculating->show();
    if (progress) progress->begin();
    if (job.keepNamesInFicheroaux) session::ficheroaux = job.program;
    int result = 0;
    {
      JobRunGuard guard;
      result = platform::ejecutayespera(job.program, std::nullopt, QString(), progress ? progress->watch() : nullptr);
    }
    if (programIsEnding()) return;
    if (calculating) calculating->hide();
    if (progress) progress->end();
    // "RESULTS" then holds an earlier run's report, not this one's.
    if (platform::startFailed(result)) throw startFailure(job.program, result);

    if (job.keepNamesInFicheroaux) session::ficheroaux = job.report;
    const QString report = readWholeFile(job.report);
    Editor* editor = form<Editor>();
    editor->Text1->setPlainText(report);
    if (owner) editor->placeBesideOnFirstShow(owner);
    editor->show();
    editor->raise();
    // The keyboard goes to the report, also when the window was already open.
    editor->activateWindow();
    // The console kept by a failed run, or by one that paused, holds what
    // the report does not say: it goes in front of the report, beside it.
    if (QWidget* console = platform::keptConsoleWindow()) {
      platform::bringToFrontBeside(console, editor);
      platform::keepInFrontWhenFocused(console, editor);
    }
  } catch (const FileFailure& failure) {
    if (calculating) calculating->hide();
    if (progress) progress->end();
    platform::msgBox(owner, failure.message());
  }
}

}  // namespace zmt::frontend

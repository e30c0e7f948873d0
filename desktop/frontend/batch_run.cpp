#include "frontend/batch_run.h"

#include "frontend/batch_list_files.h"
#include "frontend/file_failure.h"
#include "frontend/session.h"
#include "frontend/parameters_form.h"
#include "frontend/platform/console_window.h"
#include "frontend/platform/launcher.h"
#include "frontend/platform/message_box.h"
#include "frontend/platform/run_watch.h"
#include "frontend/platform/window_placement.h"
#include "frontend/program_end.h"
#include "frontend/run_progress_panel.h"
#include "frontend/submit_sequence.h"
#include "frontend/text_files.h"

#include "exchange/job_file.h"
#include "exchange/report_file.h"

#include <QDir>
#include <QFileInfo>
#include <QPointer>

#include <optional>
#include <sys/stat.h>
#include <sys/wait.h>

namespace zmt::frontend {

namespace {

bool sameFile(const QString& a, const QString& b) {
  const QFileInfo first(a), second(b);
  if (first.absoluteFilePath() == second.absoluteFilePath()) return true;
  return first.exists() && second.exists() && first.canonicalFilePath() == second.canonicalFilePath();
}

// How a job that ran ended, for the closing message: its exit status or
// signal and the first line of its program's message; nothing for a job
// that ended normally (exit status 0).
std::optional<QString> abnormalEnd(const QString& input, const platform::ProgramEnd& end) {
  const QString job = QDir::toNativeSeparators(input);
  if (WIFSIGNALED(end.waitStatus))
    return QStringLiteral("The job \"%1\" was ended by %2.").arg(job, platform::signalText(WTERMSIG(end.waitStatus)));
  const int status = WIFEXITED(end.waitStatus) ? WEXITSTATUS(end.waitStatus) : 0;
  if (status == 0) return std::nullopt;
  const QString ended = QStringLiteral("The job \"%1\" ended with exit status %2").arg(job).arg(status);
  return end.message.isEmpty() ? ended + '.' : ended + QStringLiteral(": ") + end.message;
}

// Tells one "RESULTS" from another: a fitting program puts a new file in
// its place, and any write changes its status time.
struct ReportStamp {
  dev_t device;
  ino_t inode;
  time_t changeSeconds;
  long changeNanoseconds;
  bool operator==(const ReportStamp&) const = default;
};

std::optional<ReportStamp> reportStamp() {
  struct stat status {};
  if (stat(zmt::exchange::kReportFileName, &status) != 0) return std::nullopt;
  return ReportStamp{status.st_dev, status.st_ino, status.st_ctim.tv_sec, status.st_ctim.tv_nsec};
}

// One job of the batch; a job that did not end normally is told in
// `failures`. Throws FileFailure for a pair that cannot run or whose report
// cannot be kept.
void runPair(platform::RunWatch* watch, QStringList& failures) {
  const QString& input = session::ficheroentrada;
  const QString& output = session::ficherosalida;
  if (!QDir::setCurrent(session::directorio)) throw FileFailure{FileFailure::Kind::Folder, session::directorio};
  if (output.trimmed().isEmpty()) throw FileFailure{FileFailure::Kind::Write, output};
  if (sameFile(input, output)) throw FileFailure{FileFailure::Kind::OutputIsInput, output};
  copyReplacing(input, QString::fromLatin1(zmt::exchange::kJobFileName));
  markGraphFileUnwritten();
  const std::optional<ReportStamp> earlierReport = reportStamp();
  // The console window names the job, as several may stay open after a batch.
  const int result =
      platform::ejecutayespera(QStringLiteral("ZMT_GAUSS.exe"), std::nullopt, QFileInfo(input).fileName(), watch);
  if (programIsEnding()) return;
  // A report left by an earlier run is not this job's report.
  if (platform::startFailed(result)) throw startFailure(QStringLiteral("ZMT_GAUSS.exe"), result);
  if (const std::optional<QString> ended = abnormalEnd(input, platform::lastProgramEnd())) failures << *ended;
  // A program that ended before its provisional report (another program
  // holding the folder, an earlier run's file it could not remove) left an
  // earlier job's report in place: that is not this job's output.
  if (earlierReport && reportStamp() == earlierReport) {
    failures << QStringLiteral("The job \"%1\" wrote no report: its output file \"%2\" was not written.")
                    .arg(QDir::toNativeSeparators(input), QDir::toNativeSeparators(output));
    return;
  }
  // The provisional report of a job that failed is its output all the same.
  copyReplacing(QString::fromLatin1(zmt::exchange::kReportFileName), output);
}

// The line that names the running job of the list.
QString runningJobLine(qsizetype index, qsizetype count, const QString& input) {
  return QStringLiteral("Running job %1 of %2: %3").arg(index + 1).arg(count).arg(QFileInfo(input).fileName());
}

// The jobs that "Stop" kept from running, for the message at the end.
QString jobsNotRun(const QStringList& inputs) {
  QString text = QStringLiteral("The batch list was stopped; these jobs were not run:");
  for (const QString& input : inputs) text += QStringLiteral("\n\"%1\"").arg(QDir::toNativeSeparators(input));
  return text;
}

}  // namespace

void runBatch(QWidget* window, const QString& inputList, const QString& outputList, RunProgressPanel* panel) {
  QPointer<QWidget> owner = window;
  // The window, and the panel with it, may be closed while the jobs run.
  QPointer<RunProgressPanel> progress = panel;
  QStringList inputs, outputs;
  try {
    if (!QDir::setCurrent(session::directorio)) throw FileFailure{FileFailure::Kind::Folder, session::directorio};
    writeZmtDat();
    inputs = cleanedList(inputList, QStringLiteral("SCRACH2"), QStringLiteral("SCRACH"));
    outputs = cleanedList(outputList, QStringLiteral("SCRACH4"), QStringLiteral("SCRACH3"));
  } catch (const FileFailure& failure) {
    platform::msgBox(owner, failure.message());
    return;
  }
  if (outputs.size() < inputs.size()) {
    platform::msgBox(owner, "The output list has fewer files than the input list; no job was run.");
    return;
  }

  // This run's consoles are read on their own, not beside an earlier run's.
  platform::closeKeptConsoleWindows();
  QStringList failures;
  {
    JobRunGuard guard;
    // "Stop" holds for the rest of the list, also when its window is
    // closed before the stopped run has ended.
    bool stopped = false;
    QObject stopListener;
    if (progress) {
      QObject::connect(progress->watch(), &platform::RunWatch::stopAsked, &stopListener,
                       [&stopped] { stopped = true; });
      progress->begin();
    }
    QPointer<QWidget> lastKept;
    int kept = 0;
    for (qsizetype k = 0; k < inputs.size(); ++k) {
      if (stopped) {
        failures << jobsNotRun(inputs.mid(k));
        break;
      }
      session::ficheroentrada = inputs[k];
      session::ficherosalida = outputs[k];
      if (progress) progress->nextRun(runningJobLine(k, inputs.size(), inputs[k]));
      try {
        runPair(progress ? progress->watch() : nullptr, failures);
      } catch (const FileFailure& failure) {
        failures << failure.message();
      }
      if (programIsEnding()) return;
      // Every console the run keeps open stands offset from the one before,
      // so that none hides another.
      if (QWidget* console = platform::keptConsoleWindow(); console && console != lastKept) {
        platform::moveIntoCascade(console, kept++, static_cast<int>(inputs.size()));
        lastKept = console;
      }
    }
    if (progress) progress->end();
  }
  if (!failures.isEmpty())
    platform::msgBox(owner, "Not every job of the batch list ended normally:\n" + failures.join('\n'));
}

}  // namespace zmt::frontend

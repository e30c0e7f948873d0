#include "frontend/batch_run.h"

#include "frontend/batch_list_files.h"
#include "frontend/file_failure.h"
#include "frontend/session.h"
#include "frontend/parameters_form.h"
#include "frontend/platform/launcher.h"
#include "frontend/platform/message_box.h"
#include "frontend/platform/run_watch.h"
#include "frontend/program_end.h"
#include "frontend/run_progress_panel.h"
#include "frontend/submit_sequence.h"
#include "frontend/text_files.h"

#include "exchange/job_file.h"
#include "exchange/report_file.h"

#include <QDir>
#include <QFileInfo>
#include <QPointer>

namespace zmt::frontend {

namespace {

bool sameFile(const QString& a, const QString& b) {
  const QFileInfo first(a), second(b);
  if (first.absoluteFilePath() == second.absoluteFilePath()) return true;
  return first.exists() && second.exists() && first.canonicalFilePath() == second.canonicalFilePath();
}

// One job of the batch. Throws FileFailure for a pair that cannot run or
// whose report cannot be kept.
void runPair(platform::RunWatch* watch) {
  const QString& input = session::ficheroentrada;
  const QString& output = session::ficherosalida;
  if (!QDir::setCurrent(session::directorio)) throw FileFailure{FileFailure::Kind::Folder, session::directorio};
  if (output.trimmed().isEmpty()) throw FileFailure{FileFailure::Kind::Write, output};
  if (sameFile(input, output)) throw FileFailure{FileFailure::Kind::OutputIsInput, output};
  copyReplacing(input, QString::fromLatin1(zmt::exchange::kJobFileName));
  markGraphFileUnwritten();
  // The console window names the job, as several may stay open after a batch.
  const int result =
      platform::ejecutayespera(QStringLiteral("ZMT_GAUSS.exe"), std::nullopt, QFileInfo(input).fileName(), watch);
  if (programIsEnding()) return;
  // A report left by an earlier run is not this job's report.
  if (platform::startFailed(result)) throw startFailure(QStringLiteral("ZMT_GAUSS.exe"), result);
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
    for (qsizetype k = 0; k < inputs.size(); ++k) {
      if (stopped) {
        failures << jobsNotRun(inputs.mid(k));
        break;
      }
      session::ficheroentrada = inputs[k];
      session::ficherosalida = outputs[k];
      if (progress) progress->nextRun(runningJobLine(k, inputs.size(), inputs[k]));
      try {
        runPair(progress ? progress->watch() : nullptr);
      } catch (const FileFailure& failure) {
        failures << failure.message();
      }
      if (programIsEnding()) return;
    }
    if (progress) progress->end();
  }
  if (!failures.isEmpty())
    platform::msgBox(owner, "Not every job of the batch list ran to its output file:\n" + failures.join('\n'));
}

}  // namespace zmt::frontend

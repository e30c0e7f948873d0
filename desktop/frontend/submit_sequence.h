#pragma once
// The submit sequence shared by the forms that run a fitting program: make
// the program directory current, write the job file and "ZMT.dat", start the
// program and wait, then show "RESULTS" in the report viewer.
#include <QPointer>
#include <QString>

#include <functional>

class QLabel;
class QWidget;

namespace zmt::frontend {

class RecordFile;
class RunProgressPanel;
struct FileFailure;

struct SubmitJob {
  QWidget* form = nullptr;               // owner of the messages
  QLabel* calculating = nullptr;         // the "Calculating...." label
  RunProgressPanel* progress = nullptr;  // the progress and "Stop" under it
  QString jobFile;                       // "Function.dat", bare or on the program directory
  QString program;                       // command line of the fitting program
  QString report;                        // "RESULTS", bare or on the program directory
  bool keepNamesInFicheroaux = false;    // the program's and the report's paths go to ficheroaux
  std::function<void(RecordFile&)> writeJob;
};

// Every job shares the files of the one program directory, so while one runs
// a new Submit is refused with a message. Returns true when it refused.
bool refuseWhileJobRuns(QWidget* parent);

// The red bold "Calculating...." label of a form that runs jobs; the form
// keeps its size whether the label shows or not.
QLabel* createCalculatingLabel(QWidget* form);
// The progress and "Stop" of the form's job, to go under that label; the
// form keeps its size whether they show or not.
RunProgressPanel* createRunProgressPanel(QWidget* form);
bool jobIsRunning();

// Marks a job as running for its lifetime; a batch holds one over all its jobs.
class JobRunGuard {
 public:
  JobRunGuard();
  ~JobRunGuard();
  JobRunGuard(const JobRunGuard&) = delete;
  JobRunGuard& operator=(const JobRunGuard&) = delete;

 private:
  bool outermost_;
};

// What a launcher result that stands for a failed start means: the program
// missing from the folder it was looked for in, or there and not startable.
FileFailure startFailure(const QString& commandLine, int result);

// Runs a job once the form has checked its fields: refused while another job
// runs; makes the program directory current, writes the job file, "ZMT.dat"
// and the unwritten mark of "Graph.dat", shows "Calculating...." and the
// run's progress while the program runs, then shows the report in the report
// viewer (that of a stopped run too: it says so). A file that
// cannot be written or read, or a program that cannot start, stops the
// sequence with a message naming it.
void runSubmitSequence(const SubmitJob& job);

// Before a job starts, "Graph.dat" is marked so that a run that stops before
// writing its graph is reported by "Show graph" instead of plotting the
// graph of an earlier run.
void markGraphFileUnwritten();

}  // namespace zmt::frontend

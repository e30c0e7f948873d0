#pragma once
// The run of a batch list: "ZMT.dat" once from the expansion parameters,
// the two lists cleaned of empty lines through the scratch files, then for
// each pair the input copied to "Function.dat", ZMT_GAUSS run, and "RESULTS"
// copied to the output.
#include <QString>

class QWidget;

namespace zmt::frontend {

class RunProgressPanel;

// A pair that cannot run, or whose report cannot be kept, is skipped; a job
// that ran and did not end normally is told with its exit status (or
// signal) and the first line of its program's message, and one that wrote
// no report leaves its output file unwritten; all of them in one message
// at the end, after the other pairs ran. An output list shorter than the
// input list runs no job. While the jobs run, the panel names the
// running one and shows its progress; its "Stop" ends that run, whose
// report goes to its output as any other, and no later job runs: the
// message at the end names them. Nothing is shown otherwise.
void runBatch(QWidget* window, const QString& inputList, const QString& outputList, RunProgressPanel* progress);

}  // namespace zmt::frontend

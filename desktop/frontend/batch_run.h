#pragma once
// The run of a batch list: "ZMT.dat" once from the expansion parameters,
// the two lists cleaned of empty lines through the scratch files, then for
// each pair the input copied to "Function.dat", ZMT_GAUSS run, and "RESULTS"
// copied to the output.
#include <QString>

class QWidget;

namespace zmt::frontend {

class RunProgressPanel;

// A pair that cannot run, or whose report cannot be kept, is skipped and
// named in one message at the end; the other pairs run. An output list
// shorter than the input list runs no job. While the jobs run, the panel
// names the running one and shows its progress; its "Stop" ends that run,
// whose report goes to its output as any other, and no later job runs: the
// message at the end names them. Nothing is shown otherwise.
void runBatch(QWidget* window, const QString& inputList, const QString& outputList, RunProgressPanel* progress);

}  // namespace zmt::frontend

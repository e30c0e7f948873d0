#pragma once
// Every name a run writes, for the checks of its folder before it writes
// any (process_io/output_folder.h).

#include "driver/graph_file.h"
#include "driver/plot_tables.h"
#include "driver/report.h"
#include "process_io/output_folder.h"

namespace zmt::driver {

// In the order a run writes them.
inline constexpr process_io::OutputFile kRunFiles[] = {{kReportFile, kReportUnit},
                                                       {kGraphFile, kGraphUnit},
                                                       {kGraphicTableFile, kGraphUnit},
                                                       {kGnuDataFile, kGnuDataUnit},
                                                       {kPlotScriptFile, kPlotScriptUnit}};
inline constexpr process_io::RunOutputs kRunOutputs{kRunFiles, kGraphUnit};

}  // namespace zmt::driver

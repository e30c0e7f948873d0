#include "driver/output_folder.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "driver/file_kind.h"
#include "driver/graph_file.h"
#include "driver/plot_tables.h"
#include "driver/record_file.h"
#include "driver/report.h"
#include "driver/temporary_file.h"

namespace zmt::driver {
namespace {

namespace fs = std::filesystem;

struct OutputName {
  const char* name;
  int unit;
};

// Every name a run writes but the scan files, in the order it writes them.
constexpr OutputName kFixedOutputs[] = {{kReportFile, kReportUnit},  {kGraphFile, kGraphUnit},
                                        {kGraphicTableFile, kGraphUnit}, {kGnuDataFile, kGnuDataUnit},
                                        {kPlotScriptFile, kPlotScriptUnit}};

// The names of the folder's entries, sorted; none when it cannot be listed.
std::vector<std::string> entry_names(const fs::path& folder) {
  std::vector<std::string> names;
  std::error_code error;
  for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error))
    names.push_back(entry->path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

bool is_output_temporary(const std::string& name) {
  const std::string::size_type mark = name.rfind(kUnfinishedMark);
  if (mark == std::string::npos) return false;
  const std::string output = name.substr(0, mark);
  const bool fixed = std::any_of(std::begin(kFixedOutputs), std::end(kFixedOutputs),
                                 [&](const OutputName& o) { return output == o.name; });
  return (fixed || exchange::is_scan_file_name(output)) && is_temporary_of(name, output);
}

}  // namespace

void remove_earlier_outputs(const fs::path& folder) {
  for (const std::string& name : entry_names(folder)) {
    if (!exchange::is_scan_file_name(name) && !is_output_temporary(name)) continue;
    const fs::path path = folder / name;
    std::error_code error;
    const fs::file_status status = fs::symlink_status(path, error);
    // A folder, a pipe or a device of that name is the user's, not a file
    // a run left.
    if (!error && (fs::is_regular_file(status) || fs::is_symlink(status))) fs::remove(path, error);
  }
}

void check_output_names(const fs::path& folder) {
  for (const OutputName& output : kFixedOutputs) check_output_name(folder, output.name, output.unit);
  // A scan file's turn may never come: only a name that would hold the run
  // waiting ends it before its search, not a folder.
  for (const std::string& name : entry_names(folder))
    if (exchange::is_scan_file_name(name) && output_kind(folder / name) == OutputKind::Unwritable)
      check_output_name(folder, name, kGraphUnit);
}

}  // namespace zmt::driver

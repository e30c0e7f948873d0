#pragma once
// The output files of a run as a whole, before it writes any: the folder
// keeps nothing of an earlier run that could pass for this run's, and a name
// that no file can be written to ends the run at once, not when its file's
// turn comes after the whole fit.

#include <filesystem>

namespace zmt::driver {

// Removes the folder's scan files ("DATA_RES 1" … "DATA_RES99", "DATA_RES100"
// and on) and the temporary files of every output name ("RESULTS.unfinished-
// 4711-2", left by a program killed while it wrote): files and links only,
// nothing else. A file that cannot be removed is left.
void remove_earlier_outputs(const std::filesystem::path& folder);

// Throws RunFailure naming the first output name that no file can be
// written to (check_output_name): of the names every run writes, a folder,
// a pipe, a socket or a block device; of the scan files present, one of the
// last three.
void check_output_names(const std::filesystem::path& folder);

}  // namespace zmt::driver

#pragma once
// The output files of a run as a whole, before it writes any: the folder
// keeps nothing of an earlier run that could pass for this run's, and a name
// that no file can be written to ends the run at once, not when its file's
// turn comes after the whole fit.

#include <filesystem>
#include <span>

namespace zmt::process_io {

// A file a run writes: its name and the unit its failures name.
struct OutputFile {
  const char* name;
  int unit;
};

// Every name a run writes: its own files, in the order it writes them, and
// the scan files ("DATA_RES 1" …, exchange/graph_format.h), all of one unit.
struct RunOutputs {
  std::span<const OutputFile> files;
  int scan_unit;
};

// Removes the scan files ("DATA_RES 1" … "DATA_RES99", "DATA_RES100" and
// on) and the temporary files of every name of `outputs`
// ("RESULTS.unfinished-4711-2", left by a program killed while it wrote) of
// the folder open as `folder_descriptor` (the one the run holds,
// FolderLock), each relative to it: files and links only, never a folder, a
// pipe or a device. Throws RunFailure naming the first such file, in name
// order, that cannot be removed (another user's file in a sticky folder),
// with the system's reason, or naming `folder` when it cannot be listed.
void remove_earlier_outputs(const std::filesystem::path& folder, int folder_descriptor, const RunOutputs& outputs);

// Throws RunFailure naming the first output name that no file can be
// written to (check_output_name): of the files of `outputs`, a folder, a
// pipe, a socket or a block device; of the scan files present (listed
// through `folder_descriptor`, as above), one of the last three.
void check_output_names(const std::filesystem::path& folder, int folder_descriptor, const RunOutputs& outputs);

// Throws RunFailure, as check_output_names does for a pipe, when the first
// scan file's name is a character device: written directly, it would give
// the extremum scan nothing to read back after the whole search. For a run
// that writes the first scan file; a device at any other output's name
// takes that file's records.
void check_first_scan_file_name(const std::filesystem::path& folder, int scan_unit);

}  // namespace zmt::process_io

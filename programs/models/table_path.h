#pragma once
// The path of the point table in record 2 of ZMT_FDP's "Function.dat".
//
// Read by the free-form rules with one difference: an unquoted path ends at
// the first blank or comma only, since a slash is part of a path here. A
// path in double quotes or apostrophes is taken whole, blanks and commas
// included.

#include <cstddef>
#include <string>
#include <vector>

namespace zmt {

inline constexpr std::size_t kDataFileLength = 200;

// Reads the path from records[first] on (blank records are passed over),
// blank-padded or cut to `length` characters; a null value gives blanks.
// Throws RunFailure when the records end before a value.
std::string read_table_path(const std::vector<std::string>& records, std::size_t first,
                            std::size_t length = kDataFileLength);

}  // namespace zmt

#pragma once
// The graph file of the plot window: "Graph.dat", written by every fitting
// program at the end of a run, and the scan files "DATA_RES 1", ... of the
// r0 search, which the report's extremum scan and the plot window read back.
//
// A graph file is: a title, an x-axis label, a y-axis label, then per
// series a name, a legend record, a count record and that many pair
// records, then the end record. Every record but the pairs is a free-form
// record; a pair is two 14-column fields. The plot window reads the numbers
// as blank-separated tokens, so each starts after at least two blanks.

#include <cstdint>
#include <string>
#include <string_view>

#include "exchange/expansion_file.h"

namespace zmt::core {
class FreeFormReader;
}

namespace zmt::exchange {

inline constexpr const char* kGraphFileName = "Graph.dat";

// Style texts: markers, line type, width, pen style, colour.
inline constexpr const char* kStyleOriginal = "  0  2  1  0  9";          // the model: spline, light blue
inline constexpr const char* kStyleOriginalSegments = "  0  1  1  0  9";  // the model drawn with segments
inline constexpr const char* kStyleFitted = "  0  2  1  0  12";           // the expansion and every scan
inline constexpr const char* kStyleZeroLine = "  0  1  1  0  0";          // black segments

inline constexpr const char* kGraphTitle = "ZMT fit";
inline constexpr const char* kScanTitle = "ERROR FIT";
inline constexpr const char* kXLabel = "r";
inline constexpr const char* kScanYLabel = "F(r)";
inline constexpr const char* kFittedSeriesName = "FITTING ZMT FUNCTION S(r)";
// The legend at -1 -1: the plot window places it itself.
inline constexpr const char* kLegendItem = " -1   -1";
inline constexpr const char* kEndItem = "fiN";
// The first item of a graph file that no finished run has written yet.
inline constexpr const char* kUnwrittenGraphItem = "ERROR";

// The most pairs a series holds: a scan file has one per trial centre, and
// no series of "Graph.dat" is longer (the model grid is shorter, and the
// point table's series are thinned).
inline constexpr std::int32_t kMaxSeriesPairs = kMaxSearchPoints;

// The records of a graph file, without line ends.
std::string text_record(std::string_view text);  // title, labels, series names
std::string legend_record();
std::string count_record(std::int32_t count, std::string_view style);
std::string end_record();

// One 14-column field of a pair record: 0.ddddd, E and a two-digit
// exponent, or a bare signed three-digit exponent.
std::string pair_field(double value);
std::string pair_record(double x, double y);

// Scan files: "DATA_RES" and the iteration number right-aligned in two
// characters, or in as many as it needs ("DATA_RES 1", "DATA_RES10",
// "DATA_RES100").
std::string scan_file_name(std::int32_t iteration);

// Whether `name` is the scan file of some iteration: what scan_file_name
// gives for a number from 1 on ("DATA_RES 1", "DATA_RES42"; not "DATA_RES01",
// "DATA_RES 0" or "DATA_RES_notes").
bool is_scan_file_name(std::string_view name);

// A scan file holds one series: title, labels, the empty series name, the
// legend and the count come before the pairs.
inline constexpr int kScanHeadRecords = 6;

// Reading a scan file back pair by pair; an error stays in the reader.
void skip_scan_head(core::FreeFormReader& reader);
void read_scan_pair(core::FreeFormReader& reader, double& r0, double& error);

}  // namespace zmt::exchange

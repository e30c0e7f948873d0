#pragma once
// What differs between the five fitting programs apart from their models:
// console lines, report and plot labels, where the tiny-value flush runs.

#include <string>
#include <vector>

namespace zmt::driver {

enum class Program { Points, TrimmedExponential, HarmonicOscillator, Exponential, Gaussian };

struct ProgramProfile {
  std::vector<std::string> console_before_search;  // records before the first iteration
  bool banner_after_scan;                          // iteration banner after the scan file
  std::string termination_line;
  std::string iterations_label;      // report echo
  std::string graph_y_label;         // "Graph.dat"
  std::string original_series_name;  // series 1 of "Graph.dat"
  bool flush_in_graph_file;          // after "GRAPHIC.TXT", else before it
  bool zero_line;                    // a third series at y = 0
  std::string plot_title;            // "Graph.PLT"
  std::string plot_y_label;
  std::string plot_first_curve;
};

const ProgramProfile& profile_of(Program program);

}  // namespace zmt::driver

/*
 * Holds one constant profile per fitting program and hands it out by enum value. The profiles are
 * built once at namespace scope with designated initialisers, written in the order the struct
 * declares its fields. profile_of returns a reference to one of them, so a caller may keep that
 * reference for the whole run.
 */
#include "driver/program_profile.h"

namespace zmt::driver {
namespace {

// There are two wordings of the iteration echo. Points, TrimmedExponential and Exponential use the
// first; HarmonicOscillator and Gaussian use the second.
const std::string kIterations = "NUMBER OF ITERATIONS (niter):";
const std::string kMaxIterations = "MAX NUMBER OF ITERATIONS (niter):";

// Points writes three console records before the search, with the message in the middle one. Its
// banner comes before each scan, and its graph and plot labels both use F(r).
const ProgramProfile kPoints{.console_before_search = {"", "Calculating...", ""},
                             .banner_after_scan = false,
                             .termination_line = "NORMAL TERMINATION OF FITTING ZMT FUNCTION",
                             .iterations_label = kIterations,
                             .graph_y_label = "F(r)",
                             .original_series_name = "ORIGINAL FUNCTION F(r)",
                             .flush_in_graph_file = false,
                             .zero_line = false,
                             .plot_title = "Function defined by points (FDP) to ZMT Expansion",
                             .plot_y_label = "F(r)",
                             .plot_first_curve = "ORIGINAL FUNCTION F(r)"};

// This is the only profile with banner_after_scan set, so search_r0 writes its iteration banner
// after the scan file instead of before it.
const ProgramProfile kTrimmedExponential{.console_before_search = {"Calculating...."},
                                         .banner_after_scan = true,
                                         .termination_line = "NORMAL TERMINATION OF ZMT FITTING",
                                         .iterations_label = kIterations,
                                         .graph_y_label = "F(r)",
                                         .original_series_name = "ORIGINAL FUNCTION F(r)",
                                         .flush_in_graph_file = false,
                                         .zero_line = false,
                                         .plot_title = "Spatial Restricted Exponential function to ZMT Expansion",
                                         .plot_y_label = "F(r)",
                                         .plot_first_curve = "ORIGINAL FUNCTION F(r)"};

// The flush runs after GRAPHIC.TXT. This is the only profile with zero_line set, which adds a
// series at y = 0, and it writes no console records before the search.
const ProgramProfile kHarmonicOscillator{.console_before_search = {},
                                         .banner_after_scan = false,
                                         .termination_line = "NORMAL TERMINATION OF ZMT FITTING",
                                         .iterations_label = kMaxIterations,
                                         .graph_y_label = "H(r)",
                                         .original_series_name = "ORIGINAL FUNCTION H(r)",
                                         .flush_in_graph_file = true,
                                         .zero_line = true,
                                         .plot_title = "Harmonic oscillator functions to ZMT Expansion",
                                         .plot_y_label = "H(r)",
                                         .plot_first_curve = "ORIGINAL FUNCTION H(r)"};

// Its plot y label U(r) is not its graph label F(r); this is the only profile where the two labels
// differ.
const ProgramProfile kExponential{.console_before_search = {},
                                  .banner_after_scan = false,
                                  .termination_line = "NORMAL TERMINATION OF ZMT FITTING FUNCTION",
                                  .iterations_label = kIterations,
                                  .graph_y_label = "F(r)",
                                  .original_series_name = "ORIGINAL FUNCTION F(r)",
                                  .flush_in_graph_file = false,
                                  .zero_line = false,
                                  .plot_title = "Exponential function to ZMT Expansion",
                                  .plot_y_label = "U(r)",
                                  .plot_first_curve = "ORIGINAL FUNCTION F(r)"};

// It matches HarmonicOscillator in its iteration label and in where the flush runs, but it has no
// zero line and its labels use G(r).
const ProgramProfile kGaussian{.console_before_search = {},
                               .banner_after_scan = false,
                               .termination_line = "NORMAL TERMINATION OF ZMT FITTING",
                               .iterations_label = kMaxIterations,
                               .graph_y_label = "G(r)",
                               .original_series_name = "ORIGINAL FUNCTION G(r)",
                               .flush_in_graph_file = true,
                               .zero_line = false,
                               .plot_title = "Gaussian functions to ZMT Expansion",
                               .plot_y_label = "G(r)",
                               .plot_first_curve = "ORIGINAL FUNCTION G(r)"};

}  // namespace

// Each enumerator maps to its own profile, so the five programs never share one object.
const ProgramProfile& profile_of(Program program) {
  switch (program) {
    case Program::Points:
      return kPoints;
    case Program::TrimmedExponential:
      return kTrimmedExponential;
    case Program::HarmonicOscillator:
      return kHarmonicOscillator;
    case Program::Exponential:
      return kExponential;
    case Program::Gaussian:
      return kGaussian;
  }
  // Reached only for a value outside the five enumerators, such as one cast from an integer. It
  // falls back to the Exponential profile, so the function always returns a reference.
  return kExponential;
}

}  // namespace zmt::driver

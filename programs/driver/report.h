#pragma once
// The report "RESULTS" and the extremum scan of the first scan file.

#include <filesystem>
#include <string>
#include <vector>

#include "exchange/report_file.h"
#include "driver/expansion_parameters.h"
#include "driver/model.h"
#include "driver/trial_fit.h"
#include "process_io/record_file.h"

namespace zmt::driver {

inline constexpr const char* kReportFile = exchange::kReportFileName;
inline constexpr int kReportUnit = 3;

// Announces a failure; the final report replaces it at the end of a run.
void write_provisional_report(const std::filesystem::path& folder);

struct Extremum {
  double r0;
  int kind;  // -1 minimum, +1 maximum
};

// Reads the folder's scan file back (its six head records, then pair
// records) and lists the interior points where the error curve turns, in
// scan order.
std::vector<Extremum> scan_extrema(const std::filesystem::path& folder, const std::string& scan_file,
                                   std::int32_t nsearch);

struct ReportContent {
  const Model& model;
  const ExpansionParameters& params;
  double best_error;
  double r0_opt;
  double r0_uncertainty;
  const Coefficients& coef;             // as the fit gives them
  const Coefficients& normalised_coef;  // normalised_coefficients of them
  const std::vector<Extremum>& extrema;
};

void write_final_report(process_io::RecordSink& out, const ReportContent& content);

}  // namespace zmt::driver

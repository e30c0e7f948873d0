#include "bench/bench_jobs.h"

#include <fstream>

#include "exchange/expansion_file.h"
#include "exchange/job_file.h"
#include "models/exponential_model.h"
#include "models/gaussian_model.h"
#include "models/harmonic_oscillator_model.h"
#include "models/point_table_model.h"
#include "models/trimmed_exponential_model.h"

namespace zmt::bench {
using driver::Model;
using models::ExponentialModel;
using models::GaussianModel;
using models::HarmonicOscillatorModel;
using models::PointTableModel;
using models::TrimmedExponentialModel;

namespace fs = std::filesystem;

namespace {

template <class M>
std::unique_ptr<Model> make(const driver::RunContext&) {
  return std::make_unique<M>();
}

// The point table's model tells the run's console and reads in its folder.
template <>
std::unique_ptr<Model> make<PointTableModel>(const driver::RunContext& run) {
  return std::make_unique<PointTableModel>(run.console.records(), run.folder);
}

std::function<void(const fs::path&)> copy_example(const fs::path& example) {
  return [example](const fs::path& dir) { fs::copy(example, dir, fs::copy_options::recursive); };
}

// Records joined with the CR LF line ends the front end writes.
void write_records(const fs::path& file, const std::vector<std::string>& records) {
  std::ofstream out(file, std::ios::binary);
  for (const std::string& record : records) out << record << "\r\n";
}

using exchange::expansion_records;
using exchange::JobField;

// The fit the desktop program submits with the values its windows open with.
void write_gaussian_design_job(const fs::path& dir) {
  write_records(dir / exchange::kJobFileName,
                exchange::job_records(exchange::kGaussianJob, {{JobField::DataNumber, {"1001"}},
                                                               {JobField::FunctionCount, {"1"}},
                                                               {JobField::LastR, {"20.0"}},
                                                               {JobField::Powers, {"0"}},
                                                               {JobField::Coefficients, {"1"}},
                                                               {JobField::Exponents, {"1"}}}));
  write_records(dir / exchange::kExpansionFileName, expansion_records({"0.5", "10.0", "0", "3.0", "3", "200", "10"}));
}

// Three exponentials fitted with m = 0.5: every odd term has a square-root
// end point at r0. With 27 searching points and one iteration the trial
// centres are 2.0, 2.5, ... 15.5.
void write_exponentials(const fs::path& dir) {
  write_records(dir / exchange::kJobFileName,
                exchange::job_records(exchange::kExponentialJob, {{JobField::DataNumber, {"3001"}},
                                                                  {JobField::FunctionCount, {"3"}},
                                                                  {JobField::LastR, {"20.0"}},
                                                                  {JobField::Powers, {"0", "1", "2"}},
                                                                  {JobField::Coefficients, {"1.0", "-0.3", "0.05"}},
                                                                  {JobField::Exponents, {"1.2", "0.7", "0.5"}}}));
}

void write_fractional_job(const fs::path& dir) {
  write_exponentials(dir);
  write_records(dir / exchange::kExpansionFileName, expansion_records({"2.0", "15.0", "2", "0.5", "3", "27", "1"}));
}

// The same fit as a full search: 200 searching points and up to 10
// iterations, the trial centres anywhere in the interval.
void write_fractional_search_job(const fs::path& dir) {
  write_exponentials(dir);
  write_records(dir / exchange::kExpansionFileName, expansion_records({"2.0", "15.0", "2", "0.5", "3", "200", "10"}));
}

// Two harmonic-oscillator wave functions, n = 0 and 1, fitted from r0 = 0.7
// on: at one trial centre a projection integral's refinement passes its
// rounding floor before it meets its tolerance.
void write_harmonic_rounding_floor_job(const fs::path& dir) {
  write_records(dir / exchange::kJobFileName,
                exchange::job_records(exchange::kHarmonicJob, {{JobField::DataNumber, {"2001"}},
                                                               {JobField::FunctionCount, {"2"}},
                                                               {JobField::LastR, {"7.0"}},
                                                               {JobField::PlanckConstant, {"1"}},
                                                               {JobField::Coefficients, {"1.5", "-0.9"}},
                                                               {JobField::ForceConstants, {"3.0", "2.1"}},
                                                               {JobField::Masses, {"2.0", "1.9"}},
                                                               {JobField::QuantumNumbers, {"0", "1"}}}));
  write_records(dir / exchange::kExpansionFileName, expansion_records({"0.7", "3.7", "0", "1.0", "4", "100", "4"}));
}

}  // namespace

std::vector<BenchJob> bench_jobs(const fs::path& examples_dir) {
  return {
      {"exponential", make<ExponentialModel>, copy_example(examples_dir / "exponential")},
      {"gaussian", make<GaussianModel>, copy_example(examples_dir / "gaussian")},
      {"trimmed_exponential", make<TrimmedExponentialModel>, copy_example(examples_dir / "trimmed_exponential")},
      {"harmonic", make<HarmonicOscillatorModel>, copy_example(examples_dir / "harmonic")},
      {"points", make<PointTableModel>, copy_example(examples_dir / "points")},
      {"gaussian_design_values", make<GaussianModel>, write_gaussian_design_job},
      {"fractional_multiplier", make<ExponentialModel>, write_fractional_job},
      {"fractional_full_search", make<ExponentialModel>, write_fractional_search_job},
      {"harmonic_rounding_floor", make<HarmonicOscillatorModel>, write_harmonic_rounding_floor_job},
  };
}

}  // namespace zmt::bench

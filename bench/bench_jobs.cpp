#include "bench_jobs.h"

#include <fstream>

#include "exponential_model.h"
#include "gaussian_model.h"
#include "harmonic_oscillator_model.h"
#include "point_table_model.h"
#include "trimmed_exponential_model.h"

namespace zmt::bench {
namespace fs = std::filesystem;

namespace {

template <class M>
std::unique_ptr<Model> make() {
  return std::make_unique<M>();
}

std::function<void(const fs::path&)> copy_example(const fs::path& example) {
  return [example](const fs::path& dir) { fs::copy(example, dir, fs::copy_options::recursive); };
}

// Records joined with the CR LF line ends the front end writes.
void write_records(const fs::path& file, const std::vector<std::string>& records) {
  std::ofstream out(file, std::ios::binary);
  for (const std::string& record : records) out << record << "\r\n";
}

std::vector<std::string> expansion_records(const std::string& r0_min, const std::string& r0_max,
                                           const std::string& npower, const std::string& multiplier,
                                           const std::string& nterms, const std::string& nsearch,
                                           const std::string& niter) {
  return {"Interval for searching the optimal R0:", r0_min, r0_max, "ZMT power (n):", npower, "Multiplier N:",
          multiplier, "ZMT terms number (kmax):", nterms, "Searching points:", nsearch,
          "Iterations number (niter):", niter};
}

// The fit the desktop program submits with the values its windows open with.
void write_gaussian_design_job(const fs::path& dir) {
  write_records(dir / "Function.dat",
                {"DATA NUMBER:", "1001", "NUMBER OF GAUSSIAN FUNCTIONS:", "1", "LAST VALUE OF R:", "20.0",
                 "R POWER:", "0", "GAUSSIAN FUNCTIONS COEFFICIENTS:", "1", "GAUSSIAN FUNCTIONS EXPONENTS:", "1"});
  write_records(dir / "ZMT.dat", expansion_records("0.5", "10.0", "0", "3.0", "3", "200", "10"));
}

// Three exponentials fitted with m = 0.5: every odd term has a square-root
// end point at r0. With 27 searching points and one iteration the trial
// centres are 2.0, 2.5, ... 15.5.
void write_exponentials(const fs::path& dir) {
  write_records(dir / "Function.dat",
                {"DATA NUMBER:", "3001", "EXPONENTIAL FUNCTIONS NUMBER:", "3", "LAST VALUE OF R:", "20.0",
                 "R POWER:", "0", "1", "2", "EXPONENTIAL FUNCTIONS COEFFICIENTS:", "1.0", "-0.3", "0.05",
                 "EXPONENTIAL FUNCTIONS EXPONENTS:", "1.2", "0.7", "0.5"});
}

void write_fractional_job(const fs::path& dir) {
  write_exponentials(dir);
  write_records(dir / "ZMT.dat", expansion_records("2.0", "15.0", "2", "0.5", "3", "27", "1"));
}

// The same fit as a full search: 200 searching points and up to 10
// iterations, the trial centres anywhere in the interval.
void write_fractional_search_job(const fs::path& dir) {
  write_exponentials(dir);
  write_records(dir / "ZMT.dat", expansion_records("2.0", "15.0", "2", "0.5", "3", "200", "10"));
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
  };
}

}  // namespace zmt::bench

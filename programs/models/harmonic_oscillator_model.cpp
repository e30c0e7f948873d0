#include "models/harmonic_oscillator_model.h"

#include <cmath>
#include <limits>
#include <string>
#include <utility>

#include "models/analytic_job.h"
#include "exchange/job_file.h"
#include "core/factorial.h"
#include "models/hermite.h"
#include "core/integer_power.h"
#include "core/number_text.h"
#include "process_io/run_failure.h"

namespace zmt::models {
using core::factorial;
using core::FreeFormReader;
using core::integer_power;
using core::ModelGrid;
using core::real_to_string;
using driver::kJobFile;
using driver::kMaxModelFunctions;
using driver::Tabulation;
using process_io::RecordSink;
using process_io::RunFailure;

namespace {

constexpr double kPi = 3.141592653589793;

// The wave function's alpha = sqrt(mu k / hbar^2), as the tabulation forms it.
double wave_alpha(double mu, double k, double hbar) { return std::sqrt((mu * k) / (hbar * hbar)); }

// F and dF/dr of one wave function at r, added to the running sums.
void add_wave_function(double c, double k, double mu, std::int32_t n, double hbar, double r, double& f, double& df) {
  if (n < 0 || n > kMaxHermiteDegree) return;  // no such function: nothing added
  const double alpha = wave_alpha(mu, k, hbar);
  const double norm = std::sqrt(1.0 / (integer_power(2.0, n) * factorial(n))) * std::pow(alpha / kPi, 0.25);
  const double e = std::exp(-(0.5 * r * r) * alpha);
  const double e_slope = -(alpha * r) * e;
  const double xi = r * std::sqrt(alpha);
  const double h = hermite(n, xi);
  const double h_slope = hermite_derivative(n, xi);
  f += c * e * h * norm;
  df += c * norm * (std::sqrt(alpha) * h_slope * e + h * e_slope);
}

}  // namespace

void HarmonicOscillatorModel::read_job_file(FreeFormReader& reader) {
  const exchange::AnalyticJob job = exchange::read_analytic_job(reader, exchange::kHarmonicJob, kMaxModelFunctions);
  job_read = job;
  ndata_ = job.ndata;
  nfun = job.nfun;
  r_last = job.r_last;
  hbar = job.hbar;
  model_coef = job.coefficients;
  model_force = job.force_constants;  // the label speaks of frequencies
  model_mass = job.masses;
  model_nquant = job.quantum_numbers;
}

void HarmonicOscillatorModel::check_limits() const {
  check_analytic_limits(ndata_, nfun);
  check_finite_reals(job_read, exchange::kHarmonicJob);
  check_last_r(r_last);
  check_quantum_numbers(model_nquant, kMaxHermiteDegree);
  // alpha = sqrt(mu k / hbar^2): a 0 makes the wave function vanish or
  // infinite. A negative mass or frequency alone makes alpha no number;
  // with both negative, or with a negative REDUCED PLANCK CONSTANT (alpha
  // takes its square), the arithmetic goes through, but a negative mass,
  // frequency or constant is no physical oscillator.
  check_above_zero(job_read, exchange::kHarmonicJob,
                   {exchange::JobField::PlanckConstant, exchange::JobField::ForceConstants, exchange::JobField::Masses},
                   "a wave function needs a mass, frequency and REDUCED PLANCK CONSTANT above 0");
  check_alpha_finite();
}

// An alpha that is infinite makes F(0) = c N e^(-0 alpha) H no number: the
// constant's square below the smallest normal double is 0 in the run, which
// flushes such values to zero, and mu k / hbar^2 may overflow.
void HarmonicOscillatorModel::check_alpha_finite() const {
  const bool square_flushes = hbar * hbar < std::numeric_limits<double>::min();
  for (std::size_t i = 0; i < model_coef.size(); ++i) {
    if (std::isfinite(wave_alpha(model_mass[i], model_force[i], hbar))) continue;
    const std::string alpha = "alpha = sqrt(mass * frequency / REDUCED PLANCK CONSTANT^2) of function " +
                              std::to_string(i + 1);
    if (square_flushes)
      throw RunFailure("Input refused: REDUCED PLANCK CONSTANT = " + real_to_string(hbar) +
                       " is so small that its square is below the smallest normal double " +
                       real_to_string(std::numeric_limits<double>::min()) + " and counts as 0: " + alpha +
                       " is infinite, and the wave function is no number at r = 0 (" + kJobFile + ")");
    throw RunFailure("Input refused: " + alpha + " is not finite (mass " + real_to_string(model_mass[i]) +
                     ", frequency " + real_to_string(model_force[i]) + ", REDUCED PLANCK CONSTANT " +
                     real_to_string(hbar) + "), and the wave function is no number at r = 0 (" + kJobFile +
                     ")");
  }
}

Tabulation HarmonicOscillatorModel::tabulate_model() const {
  const std::size_t ndata = static_cast<std::size_t>(ndata_);
  ModelGrid grid(ndata);
  const double h = (r_last + 5.0) / (static_cast<double>(ndata_) - 1.0);
  double plot_ymin = 0.0;
  double r = 0.0;
  for (std::int32_t v = 1; v <= ndata_; ++v) {
    const auto row = static_cast<std::size_t>(v - 1);
    if (v > 1) r += h;  // accumulated abscissae
    double f = 0.0;
    double df = 0.0;
    if (r < r_last) {
      for (std::size_t i = 0; i < model_coef.size(); ++i) {
        add_wave_function(model_coef[i], model_force[i], model_mass[i], model_nquant[i], hbar, r, f, df);
        // Every partial sum counts, not only the full one.
        if (v == 1 || f < plot_ymin) plot_ymin = f;
      }
    }
    grid.r[row] = r;
    grid.f[row] = f;
    grid.df[row] = df;
  }
  return {std::move(grid), ndata, plot_ymin, std::nullopt};
}

void HarmonicOscillatorModel::write_model_block(RecordSink& out) const {
  out.write({std::string("NUMBER OF HARMONIC OSCILLATOR WAVEFUNCTIONS")});
  out.write({nfun});
  out.write({std::string("HARMONIC COEFFICIENTS")});
  for (double coef : model_coef) out.write({coef});
  out.write({std::string("FORCE CONSTANTS (k)")});
  for (double force : model_force) out.write({force});
  out.write({std::string("VALUE OF n")});
  for (std::int32_t n : model_nquant) out.write({n});
}

}  // namespace zmt::models

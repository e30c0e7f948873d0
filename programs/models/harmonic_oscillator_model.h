#pragma once
// ZMT_HARM's model: a combination of one-dimensional harmonic-oscillator
// wave functions c_i N_n H_n(xi) exp(-xi^2 / 2), xi = r sqrt(alpha), each with
// its own frequency, mass and quantum number, cut to 0 from r_last on.

#include <cstdint>
#include <vector>

#include "driver/model.h"
#include "exchange/job_file.h"

namespace zmt::models {

class HarmonicOscillatorModel : public driver::Model {
 public:
  driver::Program program() const override { return driver::Program::HarmonicOscillator; }
  void read_job_file(core::FreeFormReader& reader) override;
  void check_limits() const override;
  // The plot minimum is the lowest partial sum met by the tabulation; 0 when
  // nothing is tabulated.
  driver::Tabulation tabulate_model() const override;
  void write_model_block(process_io::RecordSink& out) const override;

  std::int32_t ndata_ = 0;
  std::int32_t nfun = 0;
  double r_last = 0.0;
  double hbar = 0.0;
  std::vector<double> model_coef;
  std::vector<double> model_force;
  std::vector<double> model_mass;
  std::vector<std::int32_t> model_nquant;
  // Every value as read, for the checks of check_limits.
  exchange::AnalyticJob job_read;

 private:
  // Throws RunFailure for a wave function whose alpha is not finite.
  void check_alpha_finite() const;
};

}  // namespace zmt::models

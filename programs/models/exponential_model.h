#pragma once
// ZMT_EXP's model: F(r) = sum_i c_i r^(n_i) exp(-a_i r) over the whole grid.

#include <cstddef>

#include "models/radial_terms_model.h"

namespace zmt::models {

class ExponentialModel : public RadialTermsModel {
 public:
  driver::Program program() const override { return driver::Program::Exponential; }
  driver::Tabulation tabulate_model() const override;
  void write_model_block(process_io::RecordSink& out) const override;

 protected:
  exchange::JobLayout job_layout() const override { return exchange::kExponentialJob; }
  // F is tabulated on the whole grid from 0 to r_last + 5, so any r_last
  // that leaves the grid a length will do.
  void check_r_last() const override;
  // Function i and its slope at r > 0; the slope takes real powers of r.
  double term_value(std::size_t i, double r) const;
  double term_slope(std::size_t i, double r) const;
  // F and dF/dr at r = 0: the limits of the sums of the terms.
  void sums_at_zero(double& f, double& df) const;
};

}  // namespace zmt::models

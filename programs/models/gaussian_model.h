#pragma once
// ZMT_GAUSS's model: G(r) = sum_i c_i r^(n_i) exp(-a_i r^2) for r < r_last,
// 0 from r_last on.

#include "models/radial_terms_model.h"

namespace zmt::models {

class GaussianModel : public RadialTermsModel {
 public:
  driver::Program program() const override { return driver::Program::Gaussian; }
  driver::Tabulation tabulate_model() const override;
  void write_model_block(process_io::RecordSink& out) const override;

 protected:
  exchange::JobLayout job_layout() const override { return exchange::kGaussianJob; }
};

}  // namespace zmt::models

#pragma once
// ZMT_EXP's model: F(r) = sum_i c_i r^(n_i) exp(-a_i r).

#include <cstdint>
#include <vector>

#include "model.h"

namespace zmt {

class ExponentialModel : public Model {
 public:
  Program program() const override { return Program::Exponential; }
  void read_job_file(FreeFormReader& reader) override;
  void check_limits() const override;
  ModelGrid tabulate_model() override;
  std::size_t ndata() const override { return static_cast<std::size_t>(ndata_); }
  void write_model_block(RecordSink& out) const override;

  std::int32_t ndata_ = 0;
  std::int32_t nfun = 0;
  double r_last = 0.0;
  std::vector<std::int32_t> model_rpow;
  std::vector<double> model_coef;
  std::vector<double> model_expo;
};

}  // namespace zmt

#pragma once
// The common part of the exponential, Gaussian and trimmed exponential
// models: a grid size, a number of functions, a last radius and, per function
// i, a power n_i of r, a coefficient c_i and an exponent a_i.

#include <cstdint>
#include <string>
#include <vector>

#include "exchange/job_file.h"
#include "driver/model.h"

namespace zmt::models {

class RadialTermsModel : public driver::Model {
 public:
  // The model's layout of "Function.dat" (job_layout), read by the exchange
  // format's reader.
  void read_job_file(core::FreeFormReader& reader) override;
  // Grid size and number of functions within the limits, every real a
  // finite number, a last r the model can tabulate (check_r_last) and no
  // negative power, since every grid starts at r = 0.
  void check_limits() const override;

  std::int32_t ndata_ = 0;
  std::int32_t nfun = 0;
  double r_last = 0.0;
  std::vector<std::int32_t> model_rpow;
  std::vector<double> model_coef;
  std::vector<double> model_expo;
  // Every value as read, for the checks of check_limits.
  exchange::AnalyticJob job_read;

 protected:
  struct EchoLabels {
    std::string number;
    std::string coefficients;
    std::string exponents;
  };

  virtual exchange::JobLayout job_layout() const = 0;
  // A model cut to 0 from r_last on needs r_last above 0, where its grid
  // starts; a model tabulated on the whole grid needs less.
  virtual void check_r_last() const;
  // Takes the values read; a model with more fields than the common ones
  // takes those too.
  virtual void take_job(const exchange::AnalyticJob& job);
  void write_term_block(process_io::RecordSink& out, const EchoLabels& labels) const;
  // h = (r_last + 5) / (ndata - 1): the last point lies at r_last + 5.
  double grid_step() const;
};

}  // namespace zmt::models

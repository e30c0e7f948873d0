#include "exponential_model.h"

#include <cmath>

#include "analytic_job.h"
#include "integer_power.h"

namespace zmt {

void ExponentialModel::read_job_file(FreeFormReader& reader) {
  reader.skip_record();  // "DATA NUMBER:"
  reader.read(ndata_);
  reader.skip_record();  // "EXPONENTIAL FUNCTIONS NUMBER:"
  reader.read(nfun);
  reader.skip_record();  // "LAST VALUE OF R:"
  reader.read(r_last);
  if (nfun > kMaxModelFunctions) return;  // refused by check_limits
  reader.skip_record();  // "R POWER:"
  model_rpow = read_value_list<std::int32_t>(reader, nfun);
  reader.skip_record();  // "EXPONENTIAL FUNCTIONS COEFFICIENTS:"
  model_coef = read_value_list<double>(reader, nfun);
  reader.skip_record();  // "EXPONENTIAL FUNCTIONS EXPONENTS:"
  model_expo = read_value_list<double>(reader, nfun);
}

void ExponentialModel::check_limits() const {
  check_analytic_limits(ndata_, nfun);
  check_powers_not_negative(model_rpow);
}

ModelGrid ExponentialModel::tabulate_model() {
  ModelGrid grid(ndata());
  const double h = (r_last + 5.0) / (static_cast<double>(ndata_) - 1.0);
  const std::size_t functions = model_rpow.size();

  // r = 0: the limits of the sums below.
  double f0 = 0.0;
  double df0 = 0.0;
  for (std::size_t i = 0; i < functions; ++i) {
    f0 += model_coef[i] * integer_power(0.0, model_rpow[i]);
    if (model_rpow[i] == 0) df0 += -model_expo[i] * model_coef[i];
    else if (model_rpow[i] == 1) df0 += model_coef[i];
  }
  grid.r[0] = 0.0;
  grid.f[0] = f0;
  grid.df[0] = df0;

  for (std::int32_t v = 2; v <= ndata_; ++v) {
    const double r = static_cast<double>(v - 1) * h;
    double f = 0.0;
    double df = 0.0;
    for (std::size_t i = 0; i < functions; ++i) {
      const double decay = std::exp(-model_expo[i] * r);
      const double n = static_cast<double>(model_rpow[i]);
      f += model_coef[i] * integer_power(r, model_rpow[i]) * decay;
      df += model_coef[i] * decay * (n * std::pow(r, n - 1.0) - model_expo[i] * std::pow(r, n));
    }
    grid.r[v - 1] = r;
    grid.f[v - 1] = f;
    grid.df[v - 1] = df;
  }
  return grid;
}

void ExponentialModel::write_model_block(RecordSink& out) const {
  out.write({std::string("NUMBER OF EXPONENTIAL FUNCTIONS")});
  out.write({nfun});
  out.write({std::string("POWER OF r")});
  for (std::int32_t power : model_rpow) out.write({power});
  out.write({std::string("EXPONENTIALS COEFFICIENTS")});
  for (double coef : model_coef) out.write({coef});
  out.write({std::string("EXPONENTIALS EXPONENTS")});
  for (double expo : model_expo) out.write({expo});
}

}  // namespace zmt

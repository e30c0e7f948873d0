#include "radial_terms_model.h"

#include "analytic_job.h"

namespace zmt {

void RadialTermsModel::read_job_file(FreeFormReader& reader) {
  read_job_head(reader);
  read_term_lists(reader);
}

void RadialTermsModel::read_job_head(FreeFormReader& reader) {
  reader.skip_record();  // "DATA NUMBER:"
  reader.read(ndata_);
  reader.skip_record();  // the number-of-functions label
  reader.read(nfun);
  reader.skip_record();  // "LAST VALUE OF R:"
  reader.read(r_last);
}

void RadialTermsModel::read_term_lists(FreeFormReader& reader) {
  if (nfun > kMaxModelFunctions) return;  // refused by check_limits
  reader.skip_record();  // "R POWER:"
  model_rpow = read_value_list<std::int32_t>(reader, nfun);
  reader.skip_record();  // the coefficients label
  model_coef = read_value_list<double>(reader, nfun);
  reader.skip_record();  // the exponents label
  model_expo = read_value_list<double>(reader, nfun);
}

void RadialTermsModel::check_limits() const {
  check_analytic_limits(ndata_, nfun);
  check_last_r(r_last);
  check_powers_not_negative(model_rpow);
}

void RadialTermsModel::write_term_block(RecordSink& out, const EchoLabels& labels) const {
  out.write({labels.number});
  out.write({nfun});
  out.write({std::string("POWER OF r")});
  for (std::int32_t power : model_rpow) out.write({power});
  out.write({labels.coefficients});
  for (double coef : model_coef) out.write({coef});
  out.write({labels.exponents});
  for (double expo : model_expo) out.write({expo});
}

double RadialTermsModel::grid_step() const { return (r_last + 5.0) / (static_cast<double>(ndata_) - 1.0); }

}  // namespace zmt

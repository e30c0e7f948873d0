/*
 * Reads, checks and echoes the job shared by the radial-term models. read_job_file passes the
 * values through take_job, which a subclass may widen, and check_limits tests both the unpacked
 * fields and the copy kept in job_read.
 */
#include "models/radial_terms_model.h"

#include "models/analytic_job.h"

namespace zmt::models {
using core::FreeFormReader;
using driver::kMaxModelFunctions;
using process_io::RecordSink;

void RadialTermsModel::read_job_file(FreeFormReader& reader) {
  take_job(exchange::read_analytic_job(reader, job_layout(), kMaxModelFunctions));
}

void RadialTermsModel::take_job(const exchange::AnalyticJob& job) {
  // The whole job is kept beside the unpacked fields so that check_finite_reals sees every real as
  // it was read.
  job_read = job;
  ndata_ = job.ndata;
  nfun = job.nfun;
  r_last = job.r_last;
  model_rpow = job.powers;
  model_coef = job.coefficients;
  model_expo = job.exponents;
}

void RadialTermsModel::check_limits() const {
  check_analytic_limits(ndata_, nfun);
  check_finite_reals(job_read, job_layout());
  check_r_last();
  check_powers_not_negative(model_rpow);
}

// This is virtual so that a model tabulated on the whole grid can require less of r_last.
void RadialTermsModel::check_r_last() const { check_last_r(r_last); }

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

// For ndata = 101 and r_last = 5, h = 10 / 100 = 0.1, which puts point 101 at r = 10.
double RadialTermsModel::grid_step() const { return (r_last + 5.0) / (static_cast<double>(ndata_) - 1.0); }

}  // namespace zmt::models

#include "expansion_parameters.h"

#include "least_squares.h"
#include "record_file.h"
#include "run_failure.h"

namespace zmt {

ExpansionParameters read_expansion_parameters(const std::string& file_name) {
  ExpansionParameters params;
  FreeFormReader reader = open_for_reading(file_name, kExpansionUnit);
  reader.skip_record();
  reader.read(params.r0_min);
  reader.read(params.r0_max);
  reader.skip_record();
  reader.read(params.npower);
  reader.skip_record();
  reader.read(params.multiplier);
  reader.skip_record();
  reader.read(params.nterms);
  reader.skip_record();
  reader.read(params.nsearch);
  reader.skip_record();
  reader.read(params.niter);
  check_read(reader);
  return params;
}

void read_search_interval(ExpansionParameters& params, const std::string& file_name) {
  FreeFormReader reader = open_for_reading(file_name, kExpansionUnit);
  reader.skip_record();
  reader.read(params.r0_min);
  reader.read(params.r0_max);
  check_read(reader);
}

void check_expansion_limits(const ExpansionParameters& params) {
  const std::string where = std::string(" in ") + kExpansionFile;
  if (params.nterms > kMaxTerms)
    throw RunFailure("Input refused: ZMT TERMS NUMBER (N) = " + std::to_string(params.nterms) +
                     " is above the limit of " + std::to_string(kMaxTerms) + where);
  if (params.nsearch < 2)
    throw RunFailure("Input refused: SEARCHING POINTS = " + std::to_string(params.nsearch) +
                     " is below the lowest value 2" + where);
}

}  // namespace zmt

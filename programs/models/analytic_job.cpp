#include "analytic_job.h"

#include "model.h"
#include "run_failure.h"

namespace zmt {

void check_analytic_limits(std::int32_t ndata, std::int32_t nfun) {
  const std::string where = std::string(" in ") + kJobFile;
  if (ndata > kMaxGrid)
    throw RunFailure("Input refused: DATA NUMBER = " + std::to_string(ndata) + " is above the limit of " +
                     std::to_string(kMaxGrid) + where);
  if (ndata < 2)
    throw RunFailure("Input refused: DATA NUMBER = " + std::to_string(ndata) + " is below the lowest value 2" + where);
  if (nfun > kMaxModelFunctions)
    throw RunFailure("Input refused: FUNCTIONS NUMBER = " + std::to_string(nfun) + " is above the limit of " +
                     std::to_string(kMaxModelFunctions) + where);
}

void check_powers_not_negative(const std::vector<std::int32_t>& powers) {
  for (std::size_t i = 0; i < powers.size(); ++i)
    if (powers[i] < 0)
      throw RunFailure("Input refused: R POWER " + std::to_string(powers[i]) + " of function " +
                       std::to_string(i + 1) + " is negative; the function would be infinite at r = 0 (" +
                       kJobFile + ")");
}

}  // namespace zmt

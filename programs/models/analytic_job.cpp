#include "models/analytic_job.h"

#include <cmath>

#include "driver/model.h"
#include "core/number_text.h"
#include "driver/run_failure.h"

namespace zmt::models {
using core::real_to_string;
using driver::kJobFile;
using driver::kMaxGrid;
using driver::kMaxModelFunctions;
using driver::RunFailure;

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
      throw RunFailure("Input refused: R POWER " + std::to_string(powers[i]) + " of function " + std::to_string(i + 1) +
                       " is negative; the function would be infinite at r = 0 (" + kJobFile + ")");
}

void check_last_r(double r_last) {
  const std::string value = "Input refused: LAST VALUE OF R = " + real_to_string(r_last);
  if (!std::isfinite(r_last)) throw RunFailure(value + " is not a finite number (" + kJobFile + ")");
  if (!(r_last > 0.0))
    throw RunFailure(value + " is not above the first abscissa r = 0; the function would have no range (" + kJobFile +
                     ")");
}

}  // namespace zmt::models

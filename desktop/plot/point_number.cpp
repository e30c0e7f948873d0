#include "plot/point_number.h"

#include <cstdlib>
#include <locale.h>

namespace zmt::plot {

double parseWithPoint(const std::string& text) {
  // One C locale for the whole run: strtod alone would follow the user's
  // LC_NUMERIC and read "1.5" as 1 under a comma locale.
  static locale_t cLocale = newlocale(LC_ALL_MASK, "C", nullptr);
  return strtod_l(text.c_str(), nullptr, cLocale);
}

}  // namespace zmt::plot

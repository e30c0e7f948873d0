/*
 * Scans upward from unit 1 against the table's bits, so the lowest unopened unit is always reused
 * first.
 */
#include "core/units.h"

namespace zmt::core {

int find_free_unit(const UnitTable& units) {
  for (int unit = 1; unit <= 99; ++unit) {
    if (unit == 5 || unit == 6 || unit == 9) continue;
    if (!units.is_open(unit)) return unit;
  }
  return 0;
}

}  // namespace zmt::core

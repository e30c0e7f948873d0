#pragma once
// The model grid: r, F(r), dF/dr and a fourth column on a uniform grid.

#include <vector>

namespace zmt::core {

struct ModelGrid {
  std::vector<double> r;
  std::vector<double> f;
  std::vector<double> df;
  std::vector<double> d2f;  // carried along, never read by the fit

  explicit ModelGrid(std::size_t points = 0) : r(points), f(points), df(points), d2f(points) {}
  std::size_t size() const { return r.size(); }
};

}  // namespace zmt::core

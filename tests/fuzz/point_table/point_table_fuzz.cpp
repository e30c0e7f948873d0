// Fuzz entry of the user's point table: the count line and the rows, the
// order and step checks of the abscissae, the extension of the grid with
// zeros and the thinning of the series written to the graph file.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "models/point_table.h"
#include "process_io/run_failure.h"

namespace {

void check(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string content(reinterpret_cast<const char*>(data), size);
  try {
    zmt::models::PointTable table = zmt::models::read_point_table_text(content, "table.dat");
    check(table.ndata >= 2 && table.ndata <= zmt::models::kMaxTableGrid);
    check(table.rows_read >= 0 && table.rows_read <= table.ndata);
    zmt::models::check_increasing_abscissae(table, "table.dat");
    zmt::models::check_equal_steps(table, "table.dat");
    zmt::models::extend_table_grid(table.grid, table.ndata);
    check(table.grid.r.size() == static_cast<std::size_t>(zmt::models::kMaxTableGrid));

    std::size_t previous = 0;
    for (std::size_t index : zmt::models::thinned_graph_points(table.ndata)) {
      check(index > previous && index <= static_cast<std::size_t>(table.ndata));
      previous = index;
    }
  } catch (const zmt::process_io::RunFailure&) {
    // A refused table: the run ends with its message.
  }
  return 0;
}

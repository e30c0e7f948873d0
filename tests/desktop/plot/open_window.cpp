#include "tests/desktop/plot/open_window.h"

#include "tests/desktop/plot/graph_fixture.h"

#include <QtTest>

namespace zmt::plot {

namespace {

// Single precision, as the plot area reports pointer positions. Out of line:
// GCC 12 at -O2 drops a pair of double-float-double round trips side by side.
[[gnu::noinline]] double single(double v) { return static_cast<float>(v); }

}  // namespace

OpenWindow::OpenWindow(const QByteArray& content) {
  writeFile(dir_.filePath("Graph.dat"), content);
  window_ = std::make_unique<frmgraficos>(plotState(), plotWindowVariables());
  loaded_ = window_->Form_Load(dir_.filePath("Graph.dat"));
  if (loaded_) {
    window_->show();
    (void)QTest::qWaitForWindowExposed(window_.get());
  }
}

QPoint OpenWindow::at(double x, double y) const {
  const QPointF p = plot()->userToClient(x, y) + QPointF(plot()->clientOrigin());
  return p.toPoint();
}

QPointF OpenWindow::dataAt(QPoint widgetPos) const {
  const QPointF u = plot()->clientToUser(QPointF(widgetPos - plot()->clientOrigin()));
  return {single(u.x()), single(u.y())};
}

}  // namespace zmt::plot

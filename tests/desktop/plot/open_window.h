#pragma once
// The plot window opened on a graph file and shown, for the window tests.
// It works on the program's plot state, as the desktop program's window does.

#include "plot/frmgraficos.h"
#include "tests/desktop/plot/gui_support.h"
#include "plot/platform/picture_box.h"
#include "plot/plot_window.h"

#include <QByteArray>
#include <QPoint>
#include <QPointF>
#include <QTemporaryDir>

#include <memory>

namespace zmt::plot {

// A window loaded from the content, shown; message boxes answered by `boxes`.
class OpenWindow {
 public:
  explicit OpenWindow(const QByteArray& content);
  frmgraficos* operator->() const { return window_.get(); }
  frmgraficos* get() const { return window_.get(); }
  bool loaded() const { return loaded_; }

  platform::PictureBox* plot() const { return window_->pctgrafico(); }
  // Widget position of a data point, and the data point under a widget position.
  QPoint at(double x, double y) const;
  QPointF dataAt(QPoint widgetPos) const;

  MessageBoxCatcher boxes;

 private:
  QTemporaryDir dir_;
  std::unique_ptr<frmgraficos> window_;
  bool loaded_ = false;
};

}  // namespace zmt::plot

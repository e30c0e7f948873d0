#include "graph_check.h"

#include "file_failure.h"
#include "platform/message_box.h"
#include "plot_window.h"
#include "text_files.h"

void showGraphAfterCheck(QWidget* viewer, const QString& graphFile, const QString& message) {
  QString firstItem;
  try {
    firstItem = readFirstItem(graphFile);
  } catch (const FileFailure& failure) {
    zmt::platform::msgBox(viewer, failure.message());
    return;
  }
  // An empty file holds no graph either.
  if (firstItem == QLatin1String("ERROR") || firstItem.isEmpty()) {
    zmt::platform::msgBox(viewer, message);
    return;
  }
  zmt_plot::showPlotWindowModal(viewer);
}

#include "frontend/graph_check.h"

#include "frontend/file_failure.h"
#include "plot/graph_reader.h"
#include "frontend/session.h"
#include "frontend/platform/message_box.h"
#include "plot/plot_window.h"
#include "frontend/text_files.h"

#include <QCoreApplication>

namespace zmt::frontend {

void showGraphAfterCheck(QWidget* viewer, const QString& graphFile, const QString& message) {
  QString firstItem;
  try {
    firstItem = readFirstItem(graphFile);
  } catch (const FileFailure& failure) {
    platform::msgBox(viewer, failure.message());
    return;
  }
  // An empty file holds no graph either.
  if (firstItem == QLatin1String("ERROR") || firstItem.isEmpty()) {
    platform::msgBox(viewer, message);
    return;
  }
  // The window plots the program folder's "Graph.dat", or the file named on
  // the command line there, whichever file was checked.
  const QString plotted = plot::chooseGraphFile(session::directorio, QCoreApplication::arguments().value(1));
  plot::showPlotWindowModal(viewer, plotted);
}

}  // namespace zmt::frontend

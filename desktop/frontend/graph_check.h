#pragma once
#include <QString>

class QWidget;

namespace zmt::frontend {

// The graph check before the plot window: the first item of the graph file
// is read; "ERROR" (or no item at all) gives the viewer's message instead of
// the plot. A file that cannot be read gives a message naming it.
void showGraphAfterCheck(QWidget* viewer, const QString& graphFile, const QString& message);

}  // namespace zmt::frontend

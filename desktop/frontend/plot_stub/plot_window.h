#pragma once
// Stand-in for the plot window's interface while the plot window is not part
// of the build; the real header lives in desktop/plot.
#include <QString>

class QWidget;

namespace zmt_plot {
void setProgramFolder(const QString& folder);
void setCommandLineArgument(const QString& argument);
bool showPlotWindowModal(QWidget* parent);
}  // namespace zmt_plot

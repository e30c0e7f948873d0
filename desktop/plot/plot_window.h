#pragma once
// Entry to the plot window for the desktop front end.

#include <QString>

class QWidget;

namespace zmt_plot {

// Folder the plot window takes its graph file from; default QCoreApplication::applicationDirPath().
void setProgramFolder(const QString& folder);

// Command-line argument naming the graph file relative to that folder;
// default QCoreApplication::arguments().value(1) (empty → "Graph.dat").
void setCommandLineArgument(const QString& argument);

// Shows the plot window modally (exec) on the chosen graph file and returns when it is closed.
// Returns true when the window was shown; false when the file could not be read: then the message box
// "Error de lectura del fichero de datos" (title "Error", stop icon) was shown and the program keeps running.
bool showPlotWindowModal(QWidget* parent);

}  // namespace zmt_plot

#pragma once
// Entry to the plot window for the desktop front end, and the program's one
// plot state that every opening of the window works on.

#include "plot/plot_state.h"

#include <QString>

class QWidget;

namespace zmt::plot {

// The plot state of the program run: it survives the window's closing, so
// that the next opening starts from what the last one left.
PlotState& plotState();
PlotWindowVariables& plotWindowVariables();

// Shows the plot window modally (exec) on the graph file and returns when it is closed.
// Returns true when the window was shown; false when the file could not be read: then the message box
// "Error de lectura del fichero de datos" (title "Error", stop icon) was shown and the program keeps running.
bool showPlotWindowModal(QWidget* parent, const QString& graphPath);

}  // namespace zmt::plot

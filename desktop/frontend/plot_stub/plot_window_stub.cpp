// A bare modal window named like the plot window, so the front end can be
// built and driven before the plot window exists.
#include "plot_window.h"

#include <QCoreApplication>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QVBoxLayout>

namespace zmt_plot {
namespace {
QString programFolder;
QString argument;
bool argumentSet = false;
}  // namespace

void setProgramFolder(const QString& folder) { programFolder = folder; }

void setCommandLineArgument(const QString& value) {
  argument = value;
  argumentSet = true;
}

bool showPlotWindowModal(QWidget* parent) {
  const QString folder =
      programFolder.isEmpty() ? QCoreApplication::applicationDirPath() + '/' : programFolder;
  const QString name = argumentSet ? argument : QCoreApplication::arguments().value(1);
  const QString file = folder + (name.isEmpty() ? QStringLiteral("Graph.dat") : name);
  if (!QFile::exists(file)) {
    QMessageBox::critical(parent, "QEN-ZMT", "Error de lectura del fichero de datos");
    return false;
  }
  QDialog window(parent);
  window.setWindowTitle("GRAPHICS - " + file);
  auto* layout = new QVBoxLayout(&window);
  layout->addWidget(new QLabel("The plot window is not part of this build.", &window));
  window.resize(480, 320);
  window.exec();
  return true;
}

}  // namespace zmt_plot

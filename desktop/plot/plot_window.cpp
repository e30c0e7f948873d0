#include "plot_window.h"

#include "frmgraficos.h"
#include "graph_reader.h"

#include <QCoreApplication>
#include <QStringList>

#include <optional>

namespace zmt_plot {

namespace {

std::optional<QString>& programFolderSetting() {
  static std::optional<QString> folder;
  return folder;
}

std::optional<QString>& argumentSetting() {
  static std::optional<QString> argument;
  return argument;
}

}  // namespace

void setProgramFolder(const QString& folder) { programFolderSetting() = folder; }

void setCommandLineArgument(const QString& argument) { argumentSetting() = argument; }

bool showPlotWindowModal(QWidget* parent) {
  const QString folder = programFolderSetting().value_or(QCoreApplication::applicationDirPath());
  const QString argument = argumentSetting().value_or(QCoreApplication::arguments().value(1));
  frmgraficos window(parent);
  if (!window.Form_Load(chooseGraphFile(folder, argument))) return false;
  window.exec();
  return true;
}

}  // namespace zmt_plot

#pragma once
// The common open/save file dialog. Its settings are those of the Windows
// dialog the windows were made for: a filter list "text|patterns|text|
// patterns" (patterns joined by ';'), the filter shown first counted from 1,
// an initial folder and a title (empty: the platform's defaults). Tests put
// an answerer in place of the real dialog.
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QWidget;

namespace zmt::frontend::platform {

struct FileDialogRequest {
  enum class Mode { Open, Save };
  Mode mode = Mode::Open;
  QString filter;
  int filterIndex = 1;
  QString initialDir;
  QString title;
  QString fileName;
};

// The chosen file's full path, or nothing when the user cancels.
std::optional<QString> showFileDialog(QWidget* parent, const FileDialogRequest& request);

using FileDialogAnswerer = std::function<std::optional<QString>(const FileDialogRequest&)>;
void setFileDialogAnswerer(FileDialogAnswerer answerer);  // empty: the real dialog again

// The filter list as the toolkit's name filters, "text (patterns)"; "*.*"
// stands for every file.
QStringList nameFilters(const QString& filterList);

}  // namespace zmt::frontend::platform

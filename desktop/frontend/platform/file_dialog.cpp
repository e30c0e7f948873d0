/*
 * Shows the open/save dialog for a Windows-style request, or hands the request to an installed
 * answerer instead; nameFilters turns the "text|patterns" list into the toolkit's name filters for
 * it.
 */
#include "frontend/platform/file_dialog.h"

#include <QFileDialog>

namespace zmt::frontend::platform {
namespace {
FileDialogAnswerer& answerer() {
  static FileDialogAnswerer instance;
  return instance;
}
}  // namespace

void setFileDialogAnswerer(FileDialogAnswerer newAnswerer) { answerer() = std::move(newAnswerer); }

QStringList nameFilters(const QString& filterList) {
  const QStringList parts = filterList.split('|');
  QStringList filters;
  // Read two parts at a time; a trailing text without patterns is dropped. Example:
  // "Data|*.dat;*.txt|All|*.*" gives "Data (*.dat *.txt)" and "All (*)".
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    QStringList patterns;
    for (const QString& pattern : parts[i + 1].split(';', Qt::SkipEmptyParts))
      patterns << (pattern.trimmed() == QLatin1String("*.*") ? QStringLiteral("*") : pattern.trimmed());
    filters << parts[i] + QStringLiteral(" (") + patterns.join(' ') + ')';
  }
  return filters;
}

std::optional<QString> showFileDialog(QWidget* parent, const FileDialogRequest& request) {
  if (answerer()) return answerer()(request);

  QFileDialog dialog(parent, request.title, request.initialDir);
  const bool save = request.mode == FileDialogRequest::Mode::Save;
  dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  // The filter texts already show their patterns.
  dialog.setOption(QFileDialog::HideNameFilterDetails);
  const QStringList filters = nameFilters(request.filter);
  dialog.setNameFilters(filters);
  // filterIndex counts from 1; an index outside the list leaves the dialog's own choice.
  if (request.filterIndex >= 1 && request.filterIndex <= filters.size())
    dialog.selectNameFilter(filters[request.filterIndex - 1]);
  if (!request.fileName.isEmpty()) dialog.selectFile(request.fileName);
  // Cancel and an accepted dialog with no selection both give nothing.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles().constFirst();
}

}  // namespace zmt::frontend::platform

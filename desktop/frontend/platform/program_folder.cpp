/*
 * Gives the folder programs are looked up in, always with a trailing '/': the application's own
 * folder, or one set by overrideProgramFolder; an empty override returns to the application's
 * folder.
 */
#include "frontend/platform/program_folder.h"

#include <QCoreApplication>
#include <QDir>

namespace zmt::frontend::platform {
namespace {
QString& overriddenFolder() {
  static QString folder;
  return folder;
}

QString withSeparator(const QString& folder) { return folder.endsWith('/') ? folder : folder + '/'; }
}  // namespace

QString programFolder() {
  if (!overriddenFolder().isEmpty()) return withSeparator(overriddenFolder());
  return withSeparator(QCoreApplication::applicationDirPath());
}

void overrideProgramFolder(const QString& folder) {
  overriddenFolder() = folder.isEmpty() ? QString() : QDir(folder).absolutePath();
}

}  // namespace zmt::frontend::platform

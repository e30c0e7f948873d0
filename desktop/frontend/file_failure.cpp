/*
 * Turns a FileFailure's kind and path into the text shown to the user. Paths are shown with the
 * platform's separators. For the two program kinds, the path is split into the program's file name
 * and its folder, and the folder ends in a separator.
 */
#include "frontend/file_failure.h"

#include <QDir>
#include <QFileInfo>

namespace zmt::frontend {

namespace {

QString programName(const QString& path) { return QFileInfo(path).fileName(); }

// The trailing '/' is added before the conversion, so on Windows "C:/zmt/ZMT_GAUSS.exe" gives
// "C:\zmt\", with the separator included.
QString programFolder(const QString& path) { return QDir::toNativeSeparators(QFileInfo(path).absolutePath() + '/'); }

}  // namespace

QString FileFailure::message() const {
  const QString name = QDir::toNativeSeparators(path);
  switch (kind) {
    case Kind::Read:
      return QStringLiteral("The file \"%1\" could not be read.").arg(name);
    case Kind::Write:
      return QStringLiteral("The file \"%1\" could not be written.").arg(name);
    case Kind::Folder:
      return QStringLiteral("The folder \"%1\" could not be opened.").arg(name);
    case Kind::EndsEarly:
      return QStringLiteral("The file \"%1\" ends before all its values were read.").arg(name);
    case Kind::NotANumber:
      return QStringLiteral("The file \"%1\" holds no number of functions where one is expected.").arg(name);
    case Kind::Start:
      return QStringLiteral("The program \"%1\" in the folder\n\"%2\"\ncould not be started.")
          .arg(programName(path), programFolder(path));
    case Kind::ProgramMissing:
      return QStringLiteral("The program \"%1\" could not be started: it is not in the folder\n\"%2\".")
          .arg(programName(path), programFolder(path));
    case Kind::OutputIsInput:
      return QStringLiteral(
                 "The file \"%1\" is both the input and the output of a job; "
                 "the job was not run.")
          .arg(name);
    case Kind::NameUnusable:
      return QStringLiteral(
                 "The file name \"%1\" cannot be passed to the fitting program: "
                 "it must be one line of at most 200 characters.")
          .arg(name);
    // Copy leaves the switch and reaches the final return. That return also answers any value that
    // is not an enumerator, so the function never ends without a result.
    case Kind::Copy:
      break;
  }
  return QStringLiteral("The file \"%1\" could not be copied.").arg(name);
}

}  // namespace zmt::frontend

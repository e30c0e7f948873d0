#include "file_failure.h"

#include <QDir>

QString FileFailure::message() const {
  const QString name = QDir::toNativeSeparators(path);
  switch (kind) {
    case Kind::Read:
      return QStringLiteral("The file \"%1\" could not be read.").arg(name);
    case Kind::Write:
      return QStringLiteral("The file \"%1\" could not be written.").arg(name);
    case Kind::Folder:
      return QStringLiteral("The folder \"%1\" could not be opened.").arg(name);
    case Kind::Copy:
      break;
  }
  return QStringLiteral("The file \"%1\" could not be copied.").arg(name);
}

#pragma once
#include <QString>

// A file step that could not be done; the caller tells the user which file.
struct FileFailure {
  enum class Kind { Read, Write, Copy, Folder };
  Kind kind;
  QString path;

  QString message() const;
};

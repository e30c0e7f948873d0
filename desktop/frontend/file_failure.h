#pragma once
#include <QString>

namespace zmt::frontend {

// A file step that could not be done; the caller tells the user which file.
struct FileFailure {
  enum class Kind {
    Read,
    Write,
    Copy,
    Folder,
    EndsEarly,       // a saved model file ends before all its values
    NotANumber,      // a saved model file's count is not a number
    Start,           // a program that could not be started (path: where it was looked for)
    ProgramMissing,  // a program that is not where it was looked for
    OutputIsInput,   // a batch job whose report would replace its own input
    NameUnusable,    // a name the fitting program cannot take whole
  };
  Kind kind;
  QString path;

  QString message() const;
};

}  // namespace zmt::frontend

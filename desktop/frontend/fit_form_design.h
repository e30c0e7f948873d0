#pragma once
// The designs of the fit forms and the box-function form as plain tables:
// their boxes, their checks and the layouts of the files they write. No
// widgets, so the records a form writes can be made and checked without one.
#include "frontend/job_records.h"

#include <vector>

namespace zmt::frontend {

struct BoxDesign {
  const char* name;       // Text1 ...
  const char* labelName;  // Label1 ...
  const char* label;
  bool valueList;  // multi-line, one value a line
  const char* designText;
};

struct FieldCheck {
  const char* box;
  const char* message;
};

// How Open reads a saved model file back.
enum class SavedFileReading {
  SixFieldShape,  // items in order into Text1 to Text6, lists by the count
  OneRecordEach,  // record k back into what record k of the saved layout wrote
};

struct FitFormDesign {
  const char* formName;
  const char* caption;
  std::vector<BoxDesign> boxes;  // top to bottom
  std::vector<FieldCheck> checks;
  std::vector<JobRecord> jobLayout;
  const char* program;     // the command line of the fitting program
  bool namesOnDirectorio;  // job file, program and report named by full path
  const char* filesMenuName;
  const char* openName;
  const char* openCaption;
  const char* saveName;
  std::vector<JobRecord> savedLayout;  // the records of a saved model file
  SavedFileReading savedFileReading;
  bool openMakesProgramDirCurrent;
};

const FitFormDesign& gaussianDesign();
const FitFormDesign& exponentialsDesign();
const FitFormDesign& trimExponentialsDesign();
const FitFormDesign& harmonicDesign();
const FitFormDesign& boxFunctionDesign();

}  // namespace zmt::frontend

#pragma once
#include "frontend/form_window.h"

class QPlainTextEdit;
class QPushButton;

namespace zmt::frontend {

// A report viewer: the report as plain text, "Show graph" and "Close".
class ReportViewer : public FormWindow {
  Q_OBJECT
 public:
  QPlainTextEdit* Text1;
  QPushButton* Command2;  // "Show graph"
  QPushButton* Command1;  // "Close"

 protected:
  // Editor names the graph file on the program directory, Editor2 by its
  // bare name in the current directory.
  ReportViewer(const char* name, bool bareGraphName);

 private:
  void Command2_Click();
  bool bareGraphName_;
};

// The viewer that every Submit fills and shows.
class Editor : public ReportViewer {
  Q_OBJECT
 public:
  Editor();
};

// The second viewer, opened only by "Acurate analysis" of Minimos.
class Editor2 : public ReportViewer {
  Q_OBJECT
 public:
  Editor2();
};

// Puts the report font on a report box; Tab moves the focus out of it.
void setUpReportBox(QPlainTextEdit* box);

}  // namespace zmt::frontend

#pragma once
// The pauses of the fitting programs as their console shows them: a line
// holding one of the numerical routines' pause messages, blanks around it
// allowed. With standard input at its end the pause does not wait, so a
// run may end well and still have met one.
#include <QByteArray>

namespace zmt::frontend::platform {

bool isPauseLine(const QByteArray& line);

// Watches a program's output as it comes, in pieces that may end inside a
// line, for a pause line.
class PauseWatch {
 public:
  void feed(const QByteArray& output);
  bool pauseSeen() const { return seen_; }

 private:
  QByteArray partialLine_;
  bool seen_ = false;
};

}  // namespace zmt::frontend::platform

#pragma once
// The message a fitting program ends a failed run with, as its console
// shows it. A refusal or a run-time error opens with "Input refused:" or
// "Run-time error:" and may go on over further lines; the other messages
// (a numerical stop such as "failure in polint", the folder lock's) are one
// line, the last the program wrote.
#include <QByteArray>
#include <QString>

namespace zmt::frontend::platform {

// Watches a program's output as it comes, in pieces that may end inside a
// line.
class EndMessageWatch {
 public:
  void feed(const QByteArray& output);
  // The first line of the program's last message, without the blanks
  // around it; empty when the program wrote nothing but blanks.
  QString firstLine() const;

 private:
  void takeLine(const QByteArray& line);

  QByteArray partialLine_;
  QByteArray opening_;   // the last line that opens a message
  QByteArray lastLine_;  // the last line that is not blank
};

}  // namespace zmt::frontend::platform

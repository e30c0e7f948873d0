#include "frontend/platform/console_end_message.h"

namespace zmt::frontend::platform {
namespace {

// Far longer than a console record; a program that writes on without a
// line end keeps only this much of the line.
constexpr qsizetype kLongestLine = 4096;

bool opensMessage(const QByteArray& text) {
  return text.startsWith("Input refused:") || text.startsWith("Run-time error:");
}

}  // namespace

void EndMessageWatch::feed(const QByteArray& output) {
  partialLine_ += output;
  qsizetype start = 0;
  for (qsizetype end = partialLine_.indexOf('\n'); end >= 0; end = partialLine_.indexOf('\n', start)) {
    takeLine(partialLine_.sliced(start, end - start));
    start = end + 1;
  }
  partialLine_.remove(0, start);
  if (partialLine_.size() > kLongestLine) partialLine_.truncate(kLongestLine);
}

void EndMessageWatch::takeLine(const QByteArray& line) {
  const QByteArray text = line.trimmed();
  if (text.isEmpty()) return;
  lastLine_ = text;
  if (opensMessage(text)) opening_ = text;
}

QString EndMessageWatch::firstLine() const {
  // A last line without its line end counts too.
  EndMessageWatch ended = *this;
  ended.takeLine(partialLine_);
  return QString::fromLocal8Bit(ended.opening_.isEmpty() ? ended.lastLine_ : ended.opening_);
}

}  // namespace zmt::frontend::platform

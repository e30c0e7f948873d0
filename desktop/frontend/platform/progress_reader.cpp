/*
 * Splits bytes read from a progress channel into lines, keeping an unfinished tail for the next
 * read, and words a progress record for display.
 */
#include "frontend/platform/progress_reader.h"

namespace zmt::frontend::platform {

std::optional<exchange::SearchProgress> ProgressReader::feed(const QByteArray& bytes) {
  partial_ += bytes;
  std::optional<exchange::SearchProgress> newest;
  qsizetype start = 0;
  // Each pass takes one whole line and moves start past its line end: for "a\nb\nc" the lines a
  // and b are read, and only c is kept for later.
  for (qsizetype end = partial_.indexOf('\n'); end >= 0; end = partial_.indexOf('\n', start)) {
    const QByteArray line = partial_.mid(start, end - start);
    if (const auto record =
            exchange::parse_progress_record(std::string_view(line.constData(), static_cast<std::size_t>(line.size()))))
      newest = record;
    start = end + 1;
  }
  partial_.remove(0, start);
  return newest;
}

QString progressText(const exchange::SearchProgress& progress) {
  return QStringLiteral("Iteration %1 of %2 - trial %3 of %4")
      .arg(progress.iteration)
      .arg(progress.iterations)
      .arg(progress.trial)
      .arg(progress.trials);
}

}  // namespace zmt::frontend::platform

/*
 * Recognises the fitting programs' pause lines: isPauseLine compares a trimmed line with each
 * known pause message, and PauseWatch feeds output pieces through it line by line until the first
 * match, after which all further output is ignored.
 */
#include "frontend/platform/console_pauses.h"

#include "core/numeric_status.h"

#include <array>
#include <string_view>

namespace zmt::frontend::platform {
namespace {

// The fitting programs' own pauses, and those of the spare routines a model
// may call.
constexpr std::array<std::string_view, 4> kPauseMessages{
    core::kTooManySteps.message,
    core::kSingularMatrix.message,
    core::kBadSplineAbscissae.message,
    core::kZeroDerivativeStep.message,
};

}  // namespace

bool isPauseLine(const QByteArray& line) {
  const QByteArray text = line.trimmed();
  for (const std::string_view message : kPauseMessages)
    if (text == QByteArrayView(message.data(), static_cast<qsizetype>(message.size()))) return true;
  return false;
}

void PauseWatch::feed(const QByteArray& output) {
  // Once a pause is seen the answer cannot change, so the rest of the output is neither buffered
  // nor scanned.
  if (seen_) return;
  partialLine_ += output;
  qsizetype start = 0;
  for (qsizetype end = partialLine_.indexOf('\n'); end >= 0; end = partialLine_.indexOf('\n', start)) {
    if (isPauseLine(partialLine_.sliced(start, end - start))) {
      seen_ = true;
      partialLine_.clear();
      return;
    }
    start = end + 1;
  }
  partialLine_.remove(0, start);
}

}  // namespace zmt::frontend::platform

/*
 * Replays the notices the numerical routines collected, pausing on the console for each one.
 */
#include "driver/numeric_prompts.h"

#include <string>

#include "process_io/run_failure.h"

namespace zmt::driver {
using core::NoticeKind;
using core::NumericNotice;
using core::NumericStatus;
using process_io::Console;
using process_io::RunFailure;

void show_numeric_status(const NumericStatus& status, Console& console) {
  for (const NumericNotice& notice : status.notices()) {
    // Notices before a stop are still shown, and those after it never are.
    if (notice.kind == NoticeKind::Stop) throw RunFailure(std::string(notice.message), kNumericStopStatus);
    console.pause(notice.message);
  }
}

}  // namespace zmt::driver

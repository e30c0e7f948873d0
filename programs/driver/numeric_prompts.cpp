#include "driver/numeric_prompts.h"

#include <string>

#include "core/console.h"
#include "driver/run_failure.h"

namespace zmt::driver {
using core::console_pause;
using core::NoticeKind;
using core::NumericNotice;
using core::NumericStatus;

void show_numeric_status(const NumericStatus& status) {
  for (const NumericNotice& notice : status.notices()) {
    if (notice.kind == NoticeKind::Stop) throw RunFailure(std::string(notice.message), kNumericStopStatus);
    console_pause(notice.message);
  }
}

}  // namespace zmt::driver

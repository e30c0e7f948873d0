#include "driver/numeric_prompts.h"

#include <string>

#include "driver/run_failure.h"

namespace zmt::driver {
using core::NoticeKind;
using core::NumericNotice;
using core::NumericStatus;

void show_numeric_status(const NumericStatus& status, Console& console) {
  for (const NumericNotice& notice : status.notices()) {
    if (notice.kind == NoticeKind::Stop) throw RunFailure(std::string(notice.message), kNumericStopStatus);
    console.pause(notice.message);
  }
}

}  // namespace zmt::driver

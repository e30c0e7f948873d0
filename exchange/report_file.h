#pragma once
// "RESULTS": the report of a fitting run, written by the fitting programs
// and shown, copied or read back by the desktop program. Its records are
// free-form text for the reader's eyes; only its name is shared.

namespace zmt::exchange {

inline constexpr const char* kReportFileName = "RESULTS";

}  // namespace zmt::exchange

#pragma once
// What a numerical routine met on its way, handed back with its result. The
// routines never write to the console, wait for an answer or end the
// program: they may run on any thread, side by side, and only their caller
// knows when the user can be told.

#include <string_view>
#include <vector>

namespace zmt::core {

// A pause: the user is told and answers, then the run goes on with what the
// routine left. A stop: the run cannot go on.
enum class NoticeKind { Pause, Stop };

struct NumericNotice {
  NoticeKind kind;
  std::string_view message;  // the console text

  bool operator==(const NumericNotice&) const = default;
};

inline constexpr NumericNotice kTooManySteps{NoticeKind::Pause, "Too many steps in qromb"};
inline constexpr NumericNotice kSingularMatrix{NoticeKind::Pause, "singular matrix in gaussj"};
inline constexpr NumericNotice kPolintFailure{NoticeKind::Stop, "failure in polint"};
inline constexpr NumericNotice kBadSplineAbscissae{NoticeKind::Pause, "bad xa input in splint"};
inline constexpr NumericNotice kZeroDerivativeStep{NoticeKind::Pause, "h must be nonzero in dfridr"};

// The notices of one or more routines in the order they were met; empty when
// all went well. Nothing follows a stop: a routine ends where it stops.
class [[nodiscard]] NumericStatus {
 public:
  void add(const NumericNotice& notice) { notices_.push_back(notice); }
  void append(const NumericStatus& later) {
    notices_.insert(notices_.end(), later.notices_.begin(), later.notices_.end());
  }

  bool ok() const { return notices_.empty(); }
  bool stopped() const { return !notices_.empty() && notices_.back().kind == NoticeKind::Stop; }
  const std::vector<NumericNotice>& notices() const { return notices_; }

 private:
  std::vector<NumericNotice> notices_;
};

// An integral's value and what its refinement met.
struct [[nodiscard]] Integral {
  double value = 0.0;
  NumericStatus status;
};

}  // namespace zmt::core

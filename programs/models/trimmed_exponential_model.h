#pragma once
// ZMT_TEXP's model: the exponential functions of ZMT_EXP cut off at r_last,
// either hard (box type 0) or by a switching polynomial over a zone of width
// delta below r_last (1 cubic, 2 quintic, any other value zero).

#include <cstdint>

#include "models/exponential_model.h"

namespace zmt::models {

// The switching polynomial P(d) and its slope P'(d) at d = r - r_last.
struct SwitchingFactor {
  double value;
  double slope;
};

struct SwitchingCoefficients {
  double switch_a1 = 0.0;
  double switch_a2 = 0.0;
  double switch_a3 = 0.0;

  // Zero for box types other than 1 and 2 (box type 0 uses none).
  static SwitchingCoefficients for_box(std::int32_t box_type, double delta);
  // Cubic for box type 1; the quintic form for every other box type.
  SwitchingFactor at(std::int32_t box_type, double d) const;
};

class TrimmedExponentialModel : public ExponentialModel {
 public:
  driver::Program program() const override { return driver::Program::TrimmedExponential; }
  // Box type 0 gives the cut step: the first grid index at or beyond r_last
  // and the model's value at r_last. Without such an index (no function, or
  // no point beyond r = 0) there is no step to draw.
  driver::Tabulation tabulate_model() const override;

  // Box type 0 draws the cut as a vertical step of straight segments.
  bool original_as_segments() const override { return box_type == 0; }

  double delta = 0.0;
  std::int32_t box_type = 0;

 protected:
  // The exponential layout with DELTA VALUE and BOX TYPE after r_last.
  exchange::JobLayout job_layout() const override { return exchange::kTrimmedExponentialJob; }
  void take_job(const exchange::AnalyticJob& job) override;
  // F is cut at r_last, or, for a switching box with a negative delta, at
  // r_last - delta: that end must lie above r = 0.
  void check_r_last() const override;
};

}  // namespace zmt::models

/*
 * Implements the ScaleMap conversions as one-line formulas; only toData guards against a zero
 * length.
 */
#include "plot/scale_map.h"

namespace zmt::plot {

double ScaleMap::toPicture(double value) const { return (value - start_) / span_ * length_; }

double ScaleMap::toPictureMultiplyingFirst(double value) const { return (value - start_) * length_ / span_; }

// With start 0, span 10 and length 100, picture 50 gives 5.
double ScaleMap::toData(double picture) const { return length_ > 0 ? start_ + picture * span_ / length_ : start_; }

double ScaleMap::lengthToPicture(double dataLength) const { return dataLength / span_ * length_; }

double ScaleMap::lengthToData(double pictureLength) const { return pictureLength * span_ / length_; }

}  // namespace zmt::plot

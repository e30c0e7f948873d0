#pragma once
// One axis of a user scale: data values from `start` over `span` (negative
// where values grow against the picture's direction, as on the y axis) lie
// on picture coordinates 0 .. `length`, in pixels or twips. Everything that
// draws, places or picks in data units goes through it.
//
// The order of the operations is part of the result: the plot area divides
// by the span before it multiplies by the length, the chart picture
// multiplies first. Both are kept so that neither caller's rounding changes.

namespace zmt::plot {

class ScaleMap {
 public:
  ScaleMap(double start, double span, double length) : start_(start), span_(span), length_(length) {}

  double length() const { return length_; }

  // Data value to picture coordinate: (value - start) / span * length.
  double toPicture(double value) const;
  // The same, multiplying before dividing: (value - start) * length / span.
  double toPictureMultiplyingFirst(double value) const;
  // Picture coordinate to data value: start + picture * span / length. A
  // picture with no length has nothing to pick from: the start.
  double toData(double picture) const;

  // A length (no start): data units to picture units and back.
  double lengthToPicture(double dataLength) const;
  double lengthToData(double pictureLength) const;

 private:
  double start_;
  double span_;
  double length_;
};

}  // namespace zmt::plot

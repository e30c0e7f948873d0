#pragma once
// The 16-colour console palette and the pen styles of the series records.

#include <cstdint>

namespace zmt::plot {

struct Rgb {
  int red = 0;
  int green = 0;
  int blue = 0;
  bool operator==(const Rgb&) const = default;
};

// Palette entry 0..15; an index outside the palette takes its low four bits.
Rgb paletteColour(std::int32_t index);

enum class PenStyle { Solid, Dash, Dot, DashDot, DashDotDot, Invisible, InsideSolid };

// estilolinea 0..6; any other value draws solid.
PenStyle penStyle(int estilolinea);

}  // namespace zmt::plot

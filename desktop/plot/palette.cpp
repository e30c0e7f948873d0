/*
 * Maps 32-bit palette indices onto the 16 console colours and series line-style numbers onto pen
 * styles.
 */
#include "plot/palette.h"

namespace zmt::plot {

Rgb paletteColour(std::int32_t index) {
  // The unsigned cast keeps only the low four bits for negatives too; -1 becomes 15.
  const int i = static_cast<int>(static_cast<std::uint32_t>(index) & 15u);
  if (i == 7) return {192, 192, 192};
  if (i == 8) return {128, 128, 128};
  const int level = i > 8 ? 255 : 128;
  // Bits 4, 2 and 1 select red, green and blue; 9..15 are at full level, so 12 gives (255, 0, 0).
  return {(i & 4) ? level : 0, (i & 2) ? level : 0, (i & 1) ? level : 0};
}

PenStyle penStyle(int estilolinea) {
  if (estilolinea < 0 || estilolinea > 6) return PenStyle::Solid;
  return static_cast<PenStyle>(estilolinea);
}

}  // namespace zmt::plot

#pragma once
// The decision of compruebaescala: whether a view can be drawn, and the
// warning when it cannot.

#include "plot/plot_state.h"

#include <QString>

#include <array>
#include <optional>

namespace zmt::plot {

constexpr std::int16_t kEstiloCritico = 16;  // stop icon, OK button
inline const QString kTituloAdvertencia = QStringLiteral("Advertencia");

// The first line of the warning for an unusable view, or nothing.
// Corners that single precision cannot hold (or that are not numbers) are
// refused as an infinite interval on their axis.
std::optional<QString> scaleProblem(const Punto& minimo, const Punto& maximo);

// mensaje: the warning text, a carriage return and "Elige otro intervalo".
QString scaleWarningMessage(const QString& problem);

// Captions of an accepted view, in the order leyescala 1..4:
// y maximum, y minimum, x minimum, x maximum.
std::array<QString, 4> scaleCaptions(const Punto& minimo, const Punto& maximo);

// A corner value as the toolkit holds it (single precision), or nothing
// when single precision cannot hold it.
std::optional<float> toSingle(double value);

// The plot area's user scale for a view: left, top, width, height.
struct UserScale {
  float left = 0;
  float top = 0;
  float width = 1;
  float height = 1;
};
UserScale userScaleFor(const Punto& minimo, const Punto& maximo);

}  // namespace zmt::plot

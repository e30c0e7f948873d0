/*
 * Decides whether the view given by two corners can be drawn, and supplies the captions and user
 * scale for a view that can. Zero intervals are tested before wide ones and y before x, so the
 * first failing test alone picks the message.
 */
#include "plot/scale_check.h"

#include "plot/number_format.h"

#include <cmath>
#include <limits>

namespace zmt::plot {

namespace {

constexpr double kMaxInterval = 1e8;

// NaN compares false here, so a corner that is not a number counts as not fitting.
bool fitsSingle(double v) { return std::fabs(v) <= std::numeric_limits<float>::max(); }

// For example, a y range from 0 to 2e8 is refused even though both ends fit in a float.
bool tooWide(double a, double b) { return std::fabs(a - b) > kMaxInterval || !fitsSingle(a) || !fitsSingle(b); }

}  // namespace

std::optional<QString> scaleProblem(const Punto& minimo, const Punto& maximo) {
  if (std::fabs(minimo.y - maximo.y) == 0) return QStringLiteral("El intervalo en el eje y es cero.");
  if (std::fabs(minimo.x - maximo.x) == 0) return QStringLiteral("El intervalo en el eje x es cero.");
  if (tooWide(minimo.y, maximo.y)) return QStringLiteral("El intervalo en el eje y tiende a infinito.");
  if (tooWide(minimo.x, maximo.x)) return QStringLiteral("El intervalo en el eje x tiende a infinito.");
  return std::nullopt;
}

QString scaleWarningMessage(const QString& problem) {
  // QChar(13) is a carriage return, so the advice appears on a line of its own.
  return problem + QChar(13) + QStringLiteral("Elige otro intervalo");
}

std::array<QString, 4> scaleCaptions(const Punto& minimo, const Punto& maximo) {
  return {formatFourDecimals(maximo.y), formatFourDecimals(minimo.y), formatFourDecimals(minimo.x),
          formatFourDecimals(maximo.x)};
}

std::optional<float> toSingle(double value) {
  if (!fitsSingle(value)) return std::nullopt;
  return static_cast<float>(value);
}

UserScale userScaleFor(const Punto& minimo, const Punto& maximo) {
  // The top is the y maximum and the height is negative, so y grows upward: y from 0 to 10 gives
  // top 10 and height -10.
  return {static_cast<float>(minimo.x), static_cast<float>(maximo.y), static_cast<float>(maximo.x - minimo.x),
          static_cast<float>(minimo.y - maximo.y)};
}

}  // namespace zmt::plot

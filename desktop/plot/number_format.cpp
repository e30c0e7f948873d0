/*
 * Locale-aware number texts for the plot window: fixed four-decimal values, the general 15-digit
 * form and the "(x,y)" coordinate tip, all without group separators.
 */
#include "plot/number_format.h"

#include <cmath>

namespace zmt::plot {

namespace {

QLocale withoutGrouping(const QLocale& locale) {
  QLocale l = locale;
  l.setNumberOptions(QLocale::OmitGroupSeparator);
  return l;
}

}  // namespace

QString formatFourDecimals(double value, const QLocale& locale) {
  // The magnitude is formatted and the sign added only for value < 0. So -0.0 shows "0.0000",
  // while -0.00001 shows "-0.0000".
  const QString digits = withoutGrouping(locale).toString(std::fabs(value), 'f', 4);
  return value < 0 ? QString(locale.negativeSign()) + digits : digits;
}

QString formatGeneral(double value, const QLocale& locale) { return withoutGrouping(locale).toString(value, 'g', 15); }

QString coordinateTip(double x, double y, const QLocale& locale) {
  return QLatin1Char('(') + formatFourDecimals(x, locale) + QLatin1Char(',') + formatFourDecimals(y, locale) +
         QLatin1Char(')');
}

}  // namespace zmt::plot

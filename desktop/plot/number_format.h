#pragma once
// Numbers turned into the texts the plot window shows.

#include <QLocale>
#include <QString>

namespace zmt::plot {

// Pattern "####0.0000": at least one integer digit, four decimals, a minus
// sign for negative values, the locale's decimal separator, no grouping.
QString formatFourDecimals(double value, const QLocale& locale = QLocale());

// The general number form: up to 15 significant digits, no trailing zeros.
QString formatGeneral(double value, const QLocale& locale = QLocale());

// Tool tip of the plot area: "(" X "," Y ")" with four decimals each.
QString coordinateTip(double x, double y, const QLocale& locale = QLocale());

}  // namespace zmt::plot

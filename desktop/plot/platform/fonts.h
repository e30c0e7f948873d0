#pragma once
// Fonts asked for by their names. "Times New Roman" resolves to its
// metric-compatible substitute (Liberation Serif); "MS Sans Serif", which has
// none, is taken as Liberation Sans.

#include <QFont>
#include <QString>

namespace zmt::plot::platform {

QFont namedFont(const QString& family, double pointSize, bool italic = false);

}  // namespace zmt::plot::platform

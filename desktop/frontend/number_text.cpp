/*
 * Three number helpers: isNumericText follows the current locale; leadingValue always reads "." as
 * the decimal point and accepts d/D exponents; generalNumberText writes numbers back in the
 * locale, without group separators.
 */
#include "frontend/number_text.h"

#include <QLocale>
#include <QRegularExpression>

namespace zmt::frontend {

bool isNumericText(const QString& text) {
  const QString trimmed = text.trimmed();
  if (trimmed.isEmpty()) return false;
  bool ok = false;
  QLocale().toDouble(trimmed, &ok);
  return ok;
}

double leadingValue(const QString& text) {
  QString compact = text;
  // Blanks anywhere are removed first, so "1 2.5" reads as 12.5.
  compact.remove(QRegularExpression(QStringLiteral("[ \\t\\r\\n]")));
  static const QRegularExpression leadingNumber(QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)([eEdD][+-]?\\d+)?"));
  const QRegularExpressionMatch match = leadingNumber.match(compact);
  if (!match.hasMatch()) return 0.0;
  QString number = match.captured(0);
  // D exponents become e, so "1.5D3" reads as 1500.
  number.replace('d', 'e').replace('D', 'e');
  return number.toDouble();
}

QString generalNumberText(double value) {
  QLocale locale;
  locale.setNumberOptions(QLocale::OmitGroupSeparator);
  return locale.toString(value, 'G', 15);
}

}  // namespace zmt::frontend

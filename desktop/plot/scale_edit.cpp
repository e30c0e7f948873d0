/*
 * Reads scale box texts by hand, accepting the locale's signs and decimal separator, and rebuilds
 * them in C notation for parseWithPoint. readsAsNumber needs the whole text, apart from
 * surrounding blanks, to be one finite number. leadingNumber takes whatever number starts the
 * text. scaleEditCheck compares the leading numbers of a box and of its opposite caption, and
 * setEditedCorner stores an accepted value in the matching corner.
 */
#include "plot/scale_edit.h"

#include "plot/point_number.h"

#include <cmath>
#include <string>

namespace zmt::plot {

namespace {

const QString kYMessage = QStringLiteral("El valor de Y máxima debe ser mayor que Y mínima");
const QString kXMessage = QStringLiteral("El valor de X máximo debe ser mayor que X mínimo");

bool isAsciiDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

bool isBlank(QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); }

// The locale's sign is compared as a one-character string, so a longer sign never matches.
bool isMinus(QChar c, const QLocale& locale) { return c == QLatin1Char('-') || QString(c) == locale.negativeSign(); }

bool isPlus(QChar c, const QLocale& locale) { return c == QLatin1Char('+') || QString(c) == locale.positiveSign(); }

bool isDecimalPoint(QChar c, const QLocale& locale) { return QString(c) == locale.decimalPoint(); }

// The longest leading number of text from position i, in C notation
// ("-12.5E3"); empty when there are no digits.
std::string leadingNumberText(const QString& text, qsizetype i, const QLocale& locale, qsizetype* end = nullptr) {
  std::string number;
  const qsizetype n = text.size();
  // A plus sign adds nothing to the rebuilt text, and a minus becomes '-'.
  if (i < n && (isMinus(text[i], locale) || isPlus(text[i], locale))) {
    if (isMinus(text[i], locale)) number += '-';
    ++i;
  }
  // Digits of the integer and fractional parts are counted together, so ".5" and "5." read as
  // numbers but "." alone does not.
  int digits = 0;
  while (i < n && isAsciiDigit(text[i])) number += char(text[i++].unicode()), ++digits;
  if (i < n && isDecimalPoint(text[i], locale)) {
    number += '.';
    ++i;
    while (i < n && isAsciiDigit(text[i])) number += char(text[i++].unicode()), ++digits;
  }
  // With no digits, `end` is left untouched; readsAsNumber returns false before it uses it.
  if (digits == 0) return {};
  // An exponent is taken only if at least one digit follows it. Otherwise `i` stays on the 'e', so
  // "12e" fails readsAsNumber while leadingNumber still gives 12.
  if (i < n && (text[i] == QLatin1Char('e') || text[i] == QLatin1Char('E'))) {
    qsizetype j = i + 1;
    std::string exponent = "E";
    if (j < n && (isMinus(text[j], locale) || isPlus(text[j], locale))) {
      exponent += isMinus(text[j], locale) ? '-' : '+';
      ++j;
    }
    const qsizetype expDigits = j;
    while (j < n && isAsciiDigit(text[j])) exponent += char(text[j++].unicode());
    if (j > expDigits) {
      number += exponent;
      i = j;
    }
  }
  if (end) *end = i;
  return number;
}

}  // namespace

bool readsAsNumber(const QString& text, const QLocale& locale) {
  qsizetype start = 0;
  while (start < text.size() && isBlank(text[start])) ++start;
  qsizetype end = start;
  const std::string number = leadingNumberText(text, start, locale, &end);
  if (number.empty()) return false;
  while (end < text.size() && isBlank(text[end])) ++end;
  // The finite test refuses text such as "1E999", which parses beyond the double range.
  return end == text.size() && std::isfinite(parseWithPoint(number));
}

bool typingFilterKeeps(const QString& text, const QLocale& locale) {
  // Only the ASCII "-" may stand alone; a different locale minus sign typed alone has no digits
  // and is refused.
  return text.isEmpty() || text == QLatin1String("-") || readsAsNumber(text, locale);
}

double leadingNumber(const QString& text, const QLocale& locale) {
  qsizetype start = 0;
  while (start < text.size() && isBlank(text[start])) ++start;
  const std::string number = leadingNumberText(text, start, locale);
  // Text that starts with no number, such as "abc", reads as 0.
  return number.empty() ? 0.0 : parseWithPoint(number);
}

int oppositeCaption(int index) {
  switch (index) {
    case 1:
      return 2;
    case 2:
      return 1;
    case 3:
      return 4;
    // Index 4, and any index outside 1 to 4, pairs with caption 3.
    default:
      return 3;
  }
}

ScaleEditOutcome scaleEditCheck(int index, const QString& boxText, const QString& oppositeCaptionText,
                                const QLocale& locale) {
  ScaleEditOutcome outcome;
  // A box left at "" or "-" is Pending: no message is shown and no value is stored.
  if (boxText.isEmpty() || boxText == QLatin1String("-")) return outcome;
  const double v = leadingNumber(boxText, locale);
  const double c = leadingNumber(oppositeCaptionText, locale);
  // Maxima must lie above, minima below the opposite value; equal is refused.
  const bool isMaximum = index == 1 || index == 4;
  // Equal values fail both comparisons: box 1 at "5" against a caption of "5" is refused.
  const bool ordered = isMaximum ? v > c : v < c;
  if (!ordered) {
    outcome.kind = ScaleEditOutcome::Kind::Refused;
    // Indices 1 and 2 are the y boxes, so they get the y message.
    outcome.message = index <= 2 ? kYMessage : kXMessage;
    return outcome;
  }
  outcome.kind = ScaleEditOutcome::Kind::Accepted;
  outcome.value = v;
  return outcome;
}

void setEditedCorner(int index, double value, Punto& minescala, Punto& maxescala) {
  switch (index) {
    case 1:
      maxescala.y = value;
      break;
    case 2:
      minescala.y = value;
      break;
    case 3:
      minescala.x = value;
      break;
    case 4:
      maxescala.x = value;
      break;
    // Any other index leaves both corners unchanged.
    default:
      break;
  }
}

}  // namespace zmt::plot

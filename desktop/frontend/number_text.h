#pragma once
// Numbers in text as the front end tests and converts them.
#include <QString>

namespace zmt::frontend {

// Whether the text reads as a number in the current locale: a signed decimal
// number with optional exponent, blanks around it allowed.
bool isNumericText(const QString& text);

// The value of the leading number of a text, with "." as the decimal point;
// blanks are ignored and 0 is the value of a text without a leading number.
double leadingValue(const QString& text);

// The shortest general form of a number (up to 15 significant digits) with
// the current locale's decimal separator: 22, 20.5, 1E+20.
QString generalNumberText(double value);

}  // namespace zmt::frontend

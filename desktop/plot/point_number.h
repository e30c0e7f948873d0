#pragma once
// Numbers in C notation ("-12.5E3"), whatever the user's locale: the graph
// file's fields and the scale boxes' texts once turned into that notation.

#include <string>

namespace zmt::plot {

// The value of a number text in C notation; what strtod gives in the C locale.
double parseWithPoint(const std::string& text);

}  // namespace zmt::plot

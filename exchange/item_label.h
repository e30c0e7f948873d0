#pragma once
// The name a read error gives a value: the label record before it in the
// file, so that the user finds the value by what the file calls it.

#include <string>
#include <string_view>

namespace zmt::exchange {

// The label without its closing colon and blanks: "DATA NUMBER:" gives
// "DATA NUMBER"; a label of blanks gives an empty name.
std::string item_label(std::string_view label);

// The same in capitals, as the programs name the expansion parameters:
// "Searching points:" gives "SEARCHING POINTS".
std::string item_label_in_capitals(std::string_view label);

}  // namespace zmt::exchange

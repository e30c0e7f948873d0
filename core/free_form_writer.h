#pragma once
// Free-form output records: integers in 12 columns, doubles in 24, text as
// given, at most 80 characters a record.

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace zmt::core {

constexpr std::size_t kRecordWidth = 80;

// One item of a free-form write statement.
using FreeFormItem = std::variant<std::int32_t, double, std::string>;

// Lays out one write statement's items; usually one record, more when the
// 80-character width forces a break. Line ends are not included.
std::vector<std::string> free_form_records(const std::vector<FreeFormItem>& items);

}  // namespace zmt::core

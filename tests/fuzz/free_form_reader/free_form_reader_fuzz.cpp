// Fuzz entry of the free-form reader: the bytes are read as records by
// statements of every item type (32-bit integers, doubles, floats, texts
// with and without a slash, reads with no items), alone and mixed, and each
// record goes through the numeric test.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/free_form_reader.h"

namespace {

// More statements than any input has records: each statement that does not
// fail takes at least one record, and the first error stops the reader.
constexpr int kMaxStatements = 100000;

void check(bool condition) {
  if (!condition) std::abort();
}

void check_error(const zmt::core::FreeFormReader& reader) {
  if (reader.ok()) return;
  const zmt::core::ReadError& error = *reader.error();
  check(error.record >= 1 && error.unit == 1 && error.file == "fuzz");
  check(!error.message().empty());
}

template <typename Statement>
void read_through(std::string_view content, Statement statement) {
  zmt::core::FreeFormReader reader(content, 1, "fuzz");
  for (int i = 0; i < kMaxStatements && reader.ok(); ++i) statement(reader);
  check_error(reader);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view content(reinterpret_cast<const char*>(data), size);

  read_through(content, [](zmt::core::FreeFormReader& r) {
    std::int32_t v = 0;
    r.read(v);
  });
  read_through(content, [](zmt::core::FreeFormReader& r) {
    double v = 0;
    r.read(v);
  });
  read_through(content, [](zmt::core::FreeFormReader& r) {
    float f = 0;
    r.read_items({&f});
  });
  read_through(content, [](zmt::core::FreeFormReader& r) {
    std::string short_text(10, ' '), path(200, ' ');  // as a null value leaves them
    r.read_items({zmt::core::TextItem{&short_text, 10}, zmt::core::TextItem{&path, 200, true}});
    check(short_text.size() == 10 && path.size() == 200);
  });
  // The job-file shape: a label record skipped, then a list of mixed items.
  read_through(content, [](zmt::core::FreeFormReader& r) {
    std::int32_t count = 0;
    double real = 0;
    float single = 0;
    std::string text;
    r.skip_record();
    r.read_items({&count, &real, &single, zmt::core::TextItem{&text, 24}, &real, &count});
  });
  read_through(content, [](zmt::core::FreeFormReader& r) {
    r.skip_record();
    r.read_items({});
  });

  for (const std::string& record : zmt::core::split_records(content)) zmt::core::is_numeric(record);
  return 0;
}

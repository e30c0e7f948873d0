#include "record_file.h"

#include <iostream>
#include <sstream>

#include "run_failure.h"

namespace zmt {

void RecordSink::write(const std::vector<FreeFormItem>& items) {
  for (const auto& record : free_form_records(items)) write_line(record);
}

void RecordSink::write_line(std::string_view text) {
  *out_ << text << line_end_;
  if (flush_each_record_) out_->flush();
  if (!*out_) throw RunFailure("Run-time error: cannot write a record");
}

namespace {
std::ofstream create_file(const std::string& name, int unit) {
  std::ofstream stream(name, std::ios::binary | std::ios::trunc);
  if (!stream)
    throw RunFailure(ReadError{ReadErrorKind::CannotOpen, unit, name, 0, {}});
  return stream;
}
}  // namespace

RecordFile::RecordFile(const std::string& name, int unit) : RecordFile(create_file(name, unit), name, unit) {}

RecordFile::RecordFile(std::ofstream&& stream, const std::string& name, int unit)
    : RecordSink(stream_, "\r\n"), stream_(std::move(stream)), name_(name), unit_(unit) {}

void RecordFile::close() {
  stream_.close();
  if (!stream_)
    throw RunFailure("Run-time error: cannot write (unit " + std::to_string(unit_) + ", file \"" + name_ + "\")");
}

RecordSink& console() {
  static RecordSink sink(std::cout, "\n", true);
  return sink;
}

std::string read_existing_file(const std::string& name, int unit) {
  std::ifstream stream(name, std::ios::binary);
  if (!stream) throw RunFailure(ReadError{ReadErrorKind::CannotOpen, unit, name, 0, {}});
  std::ostringstream content;
  content << stream.rdbuf();
  return content.str();
}

FreeFormReader open_for_reading(const std::string& name, int unit) {
  return FreeFormReader(read_existing_file(name, unit), unit, name);
}

void check_read(const FreeFormReader& reader) {
  if (!reader.ok()) throw RunFailure(*reader.error());
}

}  // namespace zmt

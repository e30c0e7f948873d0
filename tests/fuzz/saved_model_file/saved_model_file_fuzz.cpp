// Fuzz entry of the saved model files: the bytes are decoded as the file is
// when a fit form opens it, then read in the six-field shape, item by item
// and record by record.

#include <cstddef>
#include <cstdint>

#include "frontend/file_failure.h"
#include "frontend/platform/ansi_codepage.h"
#include "frontend/saved_model_file.h"
#include "frontend/text_files.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zmt::frontend;
  const QString text =
      platform::fromAnsi(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
  try {
    readSixFieldShape(text, QStringLiteral("saved.dat"));
  } catch (const FileFailure&) {
    // The form shows the failure's message and keeps its boxes.
  }
  ItemReader items(text);
  while (!items.atEnd()) items.next();
  splitRecords(text);
  return 0;
}

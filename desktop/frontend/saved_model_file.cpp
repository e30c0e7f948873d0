/*
 * Reads saved model files back into form values, item by item for the six-field shape and record
 * by record for the one-record-each shape. It loads value lists by writing them to a scratch file
 * and reading that back. Every item read is also left in the session's dato.
 */
#include "frontend/saved_model_file.h"

#include "frontend/file_failure.h"
#include "frontend/session.h"
#include "frontend/number_text.h"
#include "frontend/text_files.h"

#include <QRegularExpression>

#include <cmath>
#include <optional>

namespace zmt::frontend {

namespace {

// A count item as a number: a decimal number with "." as the decimal point,
// blanks around it allowed.
std::optional<double> countValue(const QString& item) {
  // The pattern accepts items such as 12, -3.5, .5 and 1D3, with d or D allowed as the exponent
  // mark; 1,5 fails.
  static const QRegularExpression number(QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)([eEdD][+-]?\\d+)?$"));
  const QString trimmed = item.trimmed();
  if (!number.match(trimmed).hasMatch()) return std::nullopt;
  const double value = leadingValue(trimmed);
  // A value that is not finite, as a huge exponent may give, is refused like text.
  if (!std::isfinite(value)) return std::nullopt;
  return value;
}

class SavedFileItems {
 public:
  SavedFileItems(const QString& text, const QString& path) : reader_(text), path_(path) {}

  // The next item, also kept in `dato`.
  const QString& next() {
    // Running out of items means the file ended before the value now wanted.
    if (reader_.atEnd()) throw FileFailure{FileFailure::Kind::EndsEarly, path_};
    session::dato = reader_.next();
    return session::dato;
  }

 private:
  ItemReader reader_;
  QString path_;
};

}  // namespace

SixFieldValues readSixFieldShape(const QString& text, const QString& path) {
  SavedFileItems items(text, path);
  SixFieldValues values;
  // Labels are read and dropped; each still uses up one item in order.
  items.next();
  values.dataNumber = items.next();
  items.next();
  const std::optional<double> count = countValue(items.next());
  if (!count) throw FileFailure{FileFailure::Kind::NotANumber, path};
  values.count = generalNumberText(*count);
  items.next();
  values.lastR = items.next();
  for (QStringList& list : values.lists) {
    items.next();
    // A count that is not whole takes the items up to its whole part.
    for (double i = 1; i <= *count; ++i) list << items.next();
  }
  return values;
}

FormValues readOneRecordEach(const QString& text, const std::vector<JobRecord>& layout, const QString& path) {
  const QStringList records = splitRecords(text);
  // Records beyond the layout's length are ignored.
  if (records.size() < static_cast<qsizetype>(layout.size())) throw FileFailure{FileFailure::Kind::EndsEarly, path};
  FormValues values;
  for (std::size_t k = 0; k < layout.size(); ++k) {
    const JobRecord& record = layout[k];
    const QString& read = records[static_cast<qsizetype>(k)];
    if (record.kind == JobRecord::Kind::Box) values.boxes.insert(QString::fromLatin1(record.text), read);
    if (record.kind == JobRecord::Kind::BoxType) values.optionRecord = read;
  }
  return values;
}

QString loadValueList(const QStringList& items) {
  const QString scratch = QStringLiteral("SCRACH");
  RecordFile file(scratch);
  for (const QString& item : items) file.write(item);
  file.close();
  return readWholeFile(scratch);
}

}  // namespace zmt::frontend

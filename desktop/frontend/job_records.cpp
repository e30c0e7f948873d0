/*
 * Turns a job layout and the boxes bound to its fields into a flat list of JobRecord entries, then
 * renders those entries as text from a FormValues snapshot. jobRecords builds the layout once;
 * layoutRecords and writeLayoutRecords both go through entryRecords, so each kind gives the same
 * text either way, except that list boxes are written through writeValueList. expansionRecords
 * builds the expansion-file records from a caller-supplied function that gives each field's box
 * text.
 */
#include "frontend/job_records.h"

#include "frontend/text_files.h"

namespace zmt::frontend {

namespace {

// The records of one entry of a layout.
QStringList entryRecords(const JobRecord& record, const FormValues& values) {
  // Label gives its literal text; Box gives one record, empty when values.boxes has no such name;
  // List gives the split items, which may be none or several; BoxType breaks out to the option
  // record below.
  switch (record.kind) {
    case JobRecord::Kind::Label:
      return {QString::fromLatin1(record.text)};
    case JobRecord::Kind::Box:
      return {values.boxes.value(QString::fromLatin1(record.text))};
    case JobRecord::Kind::List:
      return splitValueList(values.boxes.value(QString::fromLatin1(record.text)));
    case JobRecord::Kind::BoxType:
      break;
  }
  return {values.optionRecord};
}

}  // namespace

// Each entry always adds its Label first. An option field then adds one BoxType placeholder. Any
// other field adds one record per FieldBox naming it, so none if no box matches and two if the
// list names the field twice. For example, a list field bound to "Text3" gives Label, then List
// "Text3".
std::vector<JobRecord> jobRecords(zmt::exchange::JobLayout layout, std::initializer_list<FieldBox> boxes) {
  std::vector<JobRecord> records;
  for (const zmt::exchange::JobEntry& entry : layout) {
    records.push_back({JobRecord::Kind::Label, entry.label});
    // The placeholder's empty text is never read, because entryRecords takes the form's option
    // record for BoxType.
    if (zmt::exchange::is_option_record(entry.field)) {
      records.push_back({JobRecord::Kind::BoxType, ""});
      continue;
    }
    for (const FieldBox& box : boxes)
      if (box.field == entry.field)
        records.push_back(
            {zmt::exchange::is_list(entry.field) ? JobRecord::Kind::List : JobRecord::Kind::Box, box.box});
  }
  return records;
}

QStringList layoutRecords(const std::vector<JobRecord>& layout, const FormValues& values) {
  QStringList records;
  // One entry can add zero, one or many records, so whole lists are appended.
  for (const JobRecord& record : layout) records << entryRecords(record, values);
  return records;
}

void writeLayoutRecords(RecordFile& file, const std::vector<JobRecord>& layout, const FormValues& values) {
  for (const JobRecord& record : layout) {
    // List boxes skip entryRecords and pass the raw box text to writeValueList; every other kind
    // writes exactly what layoutRecords returns for it.
    if (record.kind == JobRecord::Kind::List)
      writeValueList(file, values.boxes.value(QString::fromLatin1(record.text)));
    else
      for (const QString& text : entryRecords(record, values)) file.write(text);
  }
}

QStringList expansionRecords(const std::function<QString(zmt::exchange::ExpansionField)>& boxText) {
  QStringList records;
  for (const zmt::exchange::ExpansionRecord& record : zmt::exchange::kExpansionLayout) {
    // A null label adds no record, so the result is not always label/value pairs; the box text is
    // added for every entry, even when it is empty.
    if (record.label != nullptr) records << QString::fromLatin1(record.label);
    records << boxText(record.field);
  }
  return records;
}

}  // namespace zmt::frontend

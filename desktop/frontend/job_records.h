#pragma once
// The records a form writes to a job file or a saved model file, made from
// the box values alone: the same values give the same records, whether the
// boxes are on screen or not.
#include "exchange/expansion_file.h"
#include "exchange/job_file.h"

#include <QMap>
#include <QString>
#include <QStringList>

#include <functional>
#include <initializer_list>
#include <vector>

namespace zmt::frontend {

class RecordFile;

struct JobRecord {
  enum class Kind { Label, Box, List, BoxType };
  Kind kind;
  const char* text;  // the label's literal text, or the box's name
};

// The box that fills each field of a job layout.
struct FieldBox {
  zmt::exchange::JobField field;
  const char* box;
};

// A job layout of the exchanged files as the records a form writes: each
// label, then the field's box (a list box for a list field) or, for an
// option-group field, the form's option record.
std::vector<JobRecord> jobRecords(zmt::exchange::JobLayout layout, std::initializer_list<FieldBox> boxes);

// What a form holds when it writes: each box's text by the box's name (a
// box not named reads as empty) and the record of its option group.
struct FormValues {
  QMap<QString, QString> boxes;
  QString optionRecord;
};

// The records of a layout: a label as it stands, a box's text as one
// record, a list box's non-empty items one a record (the value-list split),
// the option group's record.
QStringList layoutRecords(const std::vector<JobRecord>& layout, const FormValues& values);

// Writes the records of a layout. Each list box also goes through the
// split's scratch file "SCRACH1" in the current directory, which stays on
// disk as every Submit and Save as leaves it. Throws FileFailure.
void writeLayoutRecords(RecordFile& file, const std::vector<JobRecord>& layout, const FormValues& values);

// The 13 records of "ZMT.dat": each label, and the text of the box that
// holds each expansion parameter.
QStringList expansionRecords(const std::function<QString(zmt::exchange::ExpansionField)>& boxText);

}  // namespace zmt::frontend

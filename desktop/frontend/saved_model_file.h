#pragma once
// Saved model files of the fit forms: the six-field shape that Open reads
// (a label and the data number; a label and the number of functions; a
// label and the last value of r; three blocks of a label and as many values
// as that number says), the one-record-each shape of the box-function form,
// and the value-list load that fills a list box.
#include "frontend/job_records.h"

#include <QString>
#include <QStringList>

#include <array>

namespace zmt::frontend {

// The dialog's filter list; the data files (entry 2) are shown first.
inline constexpr const char* kSavedModelFilter = "Todos los archivos(*.*)|*.*|Archivos de datos (*.dat)|*.dat";
inline constexpr int kSavedModelFilterIndex = 2;

struct SixFieldValues {
  QString dataNumber;                // Text1
  QString count;                     // Text2: the count written as a number
  QString lastR;                     // Text3
  std::array<QStringList, 3> lists;  // the items of Text4, Text5 and Text6
};

// Reads the items of a saved file's text in order, labels unread. The
// count must be a number; a file that ends before its last value is
// refused. Throws FileFailure naming `path`.
SixFieldValues readSixFieldShape(const QString& text, const QString& path);

// Reads a saved file record by record back into what record k of `layout`
// wrote: a box's text, or the option group's record; labels unread. A file
// with fewer records than the layout is refused. Throws FileFailure naming
// `path`.
FormValues readOneRecordEach(const QString& text, const std::vector<JobRecord>& layout, const QString& path);

// The value-list load: the items go one a record to the scratch file
// "SCRACH" in the current directory, whose whole text comes back as the
// box's text. Throws FileFailure.
QString loadValueList(const QStringList& items);

}  // namespace zmt::frontend

#pragma once
// Saved model files of the fit forms: the six-field shape that Open reads
// (a label and the data number; a label and the number of functions; a
// label and the last value of r; three blocks of a label and as many values
// as that number says), and the value-list load that fills a list box.
#include <QString>
#include <QStringList>

#include <array>

// The dialog's filter list; the data files (entry 2) are shown first.
inline constexpr const char* kSavedModelFilter =
    "Todos los archivos(*.*)|*.*|Archivos de datos (*.dat)|*.dat";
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

// The value-list load: the items go one a record to the scratch file
// "SCRACH" in the current directory, whose whole text comes back as the
// box's text. Throws FileFailure.
QString loadValueList(const QStringList& items);

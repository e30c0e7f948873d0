#pragma once
// The batch list's file steps: its two lists kept and cleaned through the
// scratch files of the current directory, in the bytes of file names so
// that the paths name the same files when read back.
#include <QString>
#include <QStringList>

namespace zmt::frontend {

// The output name of an input path: its last three characters become "res".
QString batchOutputName(const QString& inputPath);

// A list with one more path as its last line, through the scratch file
// "SCRACH": the text as it stands (no line end is added to it) and then the
// path with its line end. Throws FileFailure.
QString listWithPath(const QString& listText, const QString& path);

// The list's text as it stands to the first scratch file, its non-empty
// lines to the second, which is read back as the list of the batch. Throws
// FileFailure.
QStringList cleanedList(const QString& listText, const QString& rawScratch, const QString& cleanScratch);

}  // namespace zmt::frontend

#pragma once
// The job file of the point-table program: its label, then the path of the
// user's table as the program reads it whole.
#include <QString>

namespace zmt::frontend {

class RecordFile;

// Record 2 of the job file: the path as the fitting program reads it whole.
// A path with a blank, a tab or a comma is put in double quotes (a quote in
// it doubled), since the program ends an unquoted path there. Empty when no
// record can carry the path (a line break in it, or longer than the
// program's 200 characters).
QString tablePathRecord(const QString& path);

// The point-table program's job file: its label, then the path record.
// Throws FileFailure.
void writePointTableJob(RecordFile& file, const QString& pathRecord);

}  // namespace zmt::frontend

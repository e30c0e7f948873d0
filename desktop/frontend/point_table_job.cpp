/*
 * Turns a table path into the record the point-table program reads, and writes that program's job
 * file from the shared job layout.
 */
#include "frontend/point_table_job.h"

#include "frontend/text_files.h"

#include "exchange/job_file.h"

#include <QFile>

namespace zmt::frontend {

QString tablePathRecord(const QString& path) {
  if (path.contains('\r') || path.contains('\n')) return {};
  // The fitting program reads the path into a buffer of that many bytes.
  if (QFile::encodeName(path).size() > static_cast<qsizetype>(zmt::exchange::kTablePathLength)) return {};
  if (!path.contains(' ') && !path.contains('\t') && !path.contains(',')) return path;
  QString quoted = path;
  // For the path a "b" c the record is "a ""b"" c".
  quoted.replace('"', QStringLiteral("\"\""));
  return '"' + quoted + '"';
}

void writePointTableJob(RecordFile& file, const QString& pathRecord) {
  for (const zmt::exchange::JobEntry& entry : zmt::exchange::kPointTableJob) {
    file.write(QString::fromLatin1(entry.label));
    // The path record follows the label of the entry that asks for it; every other entry is its
    // label alone.
    if (entry.field == zmt::exchange::JobField::TablePath) file.writeFileName(pathRecord);
  }
}

}  // namespace zmt::frontend

/*
 * Passes list text through scratch files written and read in the file-name code page, so the paths
 * come back as the file system will read them.
 */
#include "frontend/batch_list_files.h"

#include "frontend/text_files.h"

namespace zmt::frontend {

QString batchOutputName(const QString& inputPath) {
  // qMin keeps short names safe: "ab" loses both characters and becomes "res".
  return inputPath.chopped(qMin<qsizetype>(3, inputPath.size())) + QStringLiteral("res");
}

QString listWithPath(const QString& listText, const QString& path) {
  const QString scratch = QStringLiteral("SCRACH");
  // No separator is added before the path, so a list without a final line end gets the path joined
  // onto its last line.
  writeWholeFile(scratch, windowsLineEnds(listText) + path + QStringLiteral("\r\n"), CodePage::FileNames);
  return readWholeFile(scratch, CodePage::FileNames);
}

QStringList cleanedList(const QString& listText, const QString& rawScratch, const QString& cleanScratch) {
  writeWholeFile(rawScratch, windowsLineEnds(listText), CodePage::FileNames);
  QString cleaned;
  // Blank lines are dropped here, so the two lists line up by their non-empty entries only.
  for (const QString& line : splitRecords(readWholeFile(rawScratch, CodePage::FileNames)))
    if (!line.isEmpty()) cleaned += line + QStringLiteral("\r\n");
  writeWholeFile(cleanScratch, cleaned, CodePage::FileNames);
  return splitRecords(readWholeFile(cleanScratch, CodePage::FileNames));
}

}  // namespace zmt::frontend

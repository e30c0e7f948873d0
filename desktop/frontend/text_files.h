#pragma once
// Sequential text files as the front end writes and reads them: records of
// Windows-1252 text ended by CR LF, items read by the comma-and-line rules.
#include <QFile>
#include <QString>
#include <QStringList>

namespace zmt::frontend {

// How the text of a file is coded: the ANSI code page of the exchanged
// files, or the bytes of file names on this system (lists of paths, which
// must name the same files when read back).
enum class CodePage { Ansi, FileNames };

// A file created (or emptied) for writing records. Throws FileFailure.
class RecordFile {
 public:
  // Now: the file is created or emptied at once. AtClose: the records are
  // gathered first, so a file that is replaced keeps its old content when
  // the records cannot all be made.
  enum class Opening { Now, AtClose };
  explicit RecordFile(const QString& path, Opening opening = Opening::Now);
  void write(const QString& record);        // the text and CR LF
  void writeFileName(const QString& name);  // a path in the system's file-name bytes, and CR LF
  void close();                             // flushes; throws on any write error

 private:
  void writeBytes(const QByteArray& bytes);
  QFile file_;
  bool deferred_ = false;
  QByteArray pending_;
  bool failed_ = false;
};

// Reads items one after another: blanks before an item are skipped; an item
// ends at a comma or a line end (CR LF, CR or LF); an item in double quotes
// runs to the closing quote and may hold commas. Blanks at the end of an
// unquoted item are dropped.
class ItemReader {
 public:
  explicit ItemReader(QString text) : text_(std::move(text)) {}
  bool atEnd() const { return pos_ >= text_.size(); }
  QString next();

 private:
  void skipDelimiter();
  QString text_;
  qsizetype pos_ = 0;
};

// The whole content of a file as one text. Throws FileFailure.
QString readWholeFile(const QString& path, CodePage codePage = CodePage::Ansi);

// The text of a box with the line ends of the Windows text it stands for:
// every line break as CR LF.
QString windowsLineEnds(const QString& boxText);

// The records of a text: lines ended by CR LF, CR or LF; the line end of
// the last record may be missing.
QStringList splitRecords(const QString& text);

// The first item of a file (empty when it has none). Throws FileFailure.
QString readFirstItem(const QString& path);

// A file holding the given text and nothing more. Throws FileFailure.
void writeWholeFile(const QString& path, const QString& text, CodePage codePage = CodePage::Ansi);

// Copies a file over another, replacing it; a file copied onto itself stays
// as it is. Throws FileFailure.
void copyReplacing(const QString& from, const QString& to);

// The value-list split: the text of a value list box goes to the scratch
// file "SCRACH1" in the current directory as one record, is read back item
// by item, and every non-empty item becomes one record of the target.
void writeValueList(RecordFile& target, const QString& boxText);

// The items the split gives for a box text, without the scratch file. They
// are the items writeValueList writes: the code page round trip through the
// scratch file changes no delimiter and no written byte.
QStringList splitValueList(const QString& boxText);

}  // namespace zmt::frontend

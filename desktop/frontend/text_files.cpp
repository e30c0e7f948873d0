/*
 * Writes and reads the front end's CR LF text files, and splits their text into items. RecordFile
 * either writes each record's bytes at once to the truncated file, or gathers them in pending_ and
 * opens the file only in close(), so a failure while the records are being built leaves the old
 * file as it was. Write errors are remembered and reported together by close(). ItemReader walks
 * one text with a single position, and each next() consumes one item and the delimiter after it.
 * The value-list helpers feed a box's text through ItemReader, through the scratch file or
 * directly, and keep only the non-empty items.
 */
#include "frontend/text_files.h"

#include "frontend/file_failure.h"
#include "frontend/session.h"
#include "frontend/platform/ansi_codepage.h"

#include <QFileInfo>

namespace zmt::frontend {

using platform::fromAnsi;
using platform::toAnsi;

namespace {
bool isBlank(QChar c) { return c == ' ' || c == '\t'; }
bool isLineEnd(QChar c) { return c == '\r' || c == '\n'; }

QByteArray encode(const QString& text, CodePage codePage) {
  // FileNames uses the system's file-name bytes, so a path written this way and read back names
  // the same file.
  return codePage == CodePage::Ansi ? toAnsi(text) : QFile::encodeName(text);
}

QString decode(const QByteArray& bytes, CodePage codePage) {
  return codePage == CodePage::Ansi ? fromAnsi(bytes) : QFile::decodeName(bytes);
}

}  // namespace

RecordFile::RecordFile(const QString& path, Opening opening) : file_(path), deferred_(opening == Opening::AtClose) {
  // In Now mode the file is emptied here, before any record exists; in AtClose mode the disk is
  // not touched until close().
  if (!deferred_ && !file_.open(QIODevice::WriteOnly | QIODevice::Truncate))
    throw FileFailure{FileFailure::Kind::Write, path};
}

void RecordFile::write(const QString& record) { writeBytes(toAnsi(record) + "\r\n"); }

void RecordFile::writeFileName(const QString& name) { writeBytes(QFile::encodeName(name) + "\r\n"); }

void RecordFile::writeBytes(const QByteArray& bytes) {
  if (deferred_) {
    pending_ += bytes;
    return;
  }
  // A short write is only recorded here; the exception comes from close(), after all records have
  // been attempted.
  if (file_.write(bytes) != bytes.size()) failed_ = true;
}

void RecordFile::close() {
  if (deferred_) {
    // Cleared first, so that the writeBytes below goes to the file and not back into pending_.
    deferred_ = false;
    if (!file_.open(QIODevice::WriteOnly | QIODevice::Truncate))
      throw FileFailure{FileFailure::Kind::Write, file_.fileName()};
    writeBytes(pending_);
    pending_.clear();
  }
  // The flush result is kept on its own, because close() would flush again without reporting the
  // outcome.
  const bool flushed = file_.flush();
  file_.close();
  if (failed_ || !flushed || file_.error() != QFileDevice::NoError)
    throw FileFailure{FileFailure::Kind::Write, file_.fileName()};
}

QString ItemReader::next() {
  while (pos_ < text_.size() && isBlank(text_[pos_])) ++pos_;
  QString item;
  // A quoted item is taken as it stands between the quotes, commas and blanks included. An
  // unclosed quote runs to the end of the text. For example, the text «  "a, b" x,c» gives «a, b»,
  // the « x» is dropped, and the next call gives «c».
  if (pos_ < text_.size() && text_[pos_] == '"') {
    const qsizetype close = text_.indexOf('"', pos_ + 1);
    const qsizetype end = close < 0 ? text_.size() : close;
    item = text_.mid(pos_ + 1, end - pos_ - 1);
    pos_ = close < 0 ? text_.size() : close + 1;
    // Whatever follows the closing quote up to the delimiter is dropped.
    while (pos_ < text_.size() && text_[pos_] != ',' && !isLineEnd(text_[pos_])) ++pos_;
  } else {
    // An unquoted item runs to the next comma or line end, with trailing blanks cut, so «ab  ,»
    // gives «ab».
    const qsizetype start = pos_;
    while (pos_ < text_.size() && text_[pos_] != ',' && !isLineEnd(text_[pos_])) ++pos_;
    item = text_.mid(start, pos_ - start);
    while (!item.isEmpty() && isBlank(item.back())) item.chop(1);
  }
  skipDelimiter();
  return item;
}

void ItemReader::skipDelimiter() {
  // Consumes exactly one delimiter: a comma, or CR, LF or CR LF. An empty line therefore yields
  // one empty item.
  if (pos_ >= text_.size()) return;
  if (text_[pos_] == ',') {
    ++pos_;
    return;
  }
  if (text_[pos_] == '\r') ++pos_;
  if (pos_ < text_.size() && text_[pos_] == '\n') ++pos_;
}

QString readWholeFile(const QString& path, CodePage codePage) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) throw FileFailure{FileFailure::Kind::Read, path};
  const QByteArray bytes = file.readAll();
  if (file.error() != QFileDevice::NoError) throw FileFailure{FileFailure::Kind::Read, path};
  return decode(bytes, codePage);
}

QString windowsLineEnds(const QString& boxText) {
  QString text;
  text.reserve(boxText.size());
  for (qsizetype pos = 0; pos < boxText.size(); ++pos) {
    // A CR goes before each LF that lacks one, so «a\nb\r\nc» becomes «a\r\nb\r\nc»; a lone CR is
    // left alone.
    if (boxText[pos] == '\n' && (pos == 0 || boxText[pos - 1] != '\r')) text += '\r';
    text += boxText[pos];
  }
  return text;
}

QStringList splitRecords(const QString& text) {
  QStringList records;
  qsizetype start = 0;
  for (qsizetype pos = 0; pos < text.size(); ++pos) {
    if (!isLineEnd(text[pos])) continue;
    records << text.mid(start, pos - start);
    // A CR LF pair is one line end, while a CR followed by anything else ends the record on its
    // own.
    if (text[pos] == '\r' && pos + 1 < text.size() && text[pos + 1] == '\n') ++pos;
    start = pos + 1;
  }
  // «a\r\nb» gives «a» and «b», but «a\r\n» gives only «a»: a trailing line end adds no empty
  // record.
  if (start < text.size()) records << text.mid(start);
  return records;
}

QString readFirstItem(const QString& path) {
  ItemReader reader(readWholeFile(path));
  return reader.atEnd() ? QString() : reader.next();
}

void writeWholeFile(const QString& path, const QString& text, CodePage codePage) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) throw FileFailure{FileFailure::Kind::Write, path};
  const QByteArray bytes = encode(text, codePage);
  const bool written = file.write(bytes) == bytes.size() && file.flush();
  file.close();
  if (!written) throw FileFailure{FileFailure::Kind::Write, path};
}

void copyReplacing(const QString& from, const QString& to) {
  if (!QFile::exists(from)) throw FileFailure{FileFailure::Kind::Read, from};
  // Removing the target first would lose the very file to be copied.
  if (QFile::exists(to) && QFileInfo(from).canonicalFilePath() == QFileInfo(to).canonicalFilePath()) return;
  // Removed first, because QFile::copy does not overwrite an existing file.
  if (QFile::exists(to) && !QFile::remove(to)) throw FileFailure{FileFailure::Kind::Write, to};
  if (!QFile::copy(from, to)) throw FileFailure{FileFailure::Kind::Copy, from};
}

namespace {

// The split's scratch file alone: the box text to "SCRACH1" as one record,
// and the file's text read back.
QString passThroughValueListScratch(const QString& boxText) {
  // A relative name, so the scratch file is made in whatever directory is current.
  const QString scratch = QStringLiteral("SCRACH1");
  RecordFile scratchFile(scratch);
  scratchFile.write(boxText);
  scratchFile.close();
  return readWholeFile(scratch);
}

}  // namespace

void writeValueList(RecordFile& target, const QString& boxText) {
  // The box text goes out as one record, so its own line breaks survive and act as item delimiters
  // when it is read back.
  ItemReader reader(passThroughValueListScratch(boxText));
  while (!reader.atEnd()) {
    // Each item passes through session::dato, so after the loop that variable holds the last item
    // read, even an empty one.
    session::dato = reader.next();
    if (!session::dato.isEmpty()) target.write(session::dato);
  }
}

QStringList splitValueList(const QString& boxText) {
  QStringList items;
  // The appended CR LF matches the record end that the scratch file adds in writeValueList, so
  // both split the same text.
  ItemReader reader(boxText + QStringLiteral("\r\n"));
  while (!reader.atEnd())
    if (QString item = reader.next(); !item.isEmpty()) items << item;
  return items;
}

}  // namespace zmt::frontend

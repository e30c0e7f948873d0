/*
 * Loads a graph file into the plot state: three header items (title, x label, y label), then
 * series until an item "FIN" or the end of the file. Each series is a name, its legend place, a
 * pair count, four style fields, a colour and its x,y pairs. Text items are read with wholeItem
 * and numbers with leetoken and tokenValue. Any bad or out-of-range value throws GraphReadError,
 * which leefichero turns into a ReadOutcome. Also builds the default file path and the window
 * title.
 */
#include "plot/graph_reader.h"

#include "plot/point_number.h"

#include "exchange/graph_format.h"

#include <QFile>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace zmt::plot {

GraphFileCursor::GraphFileCursor(QByteArray bytes) : bytes_(std::move(bytes)) {}

bool GraphFileCursor::atEnd() const { return pos_ >= bytes_.size(); }

// Reading past the end throws, so a truncated file aborts the whole read.
char GraphFileCursor::readChar() {
  if (atEnd()) throw GraphReadError("past the end of the graph file");
  return bytes_[pos_++];
}

void GraphFileCursor::consumeLineEnd(char first) {
  if (first == '\r' && !atEnd() && bytes_[pos_] == '\n') ++pos_;
}

// Skips blanks and tabs before the item. Quoted text runs to the closing quote and may hold
// commas. Anything after the quote up to the comma or line end is dropped. Unquoted text keeps its
// trailing spaces.
QString GraphFileCursor::wholeItem() {
  if (atEnd()) throw GraphReadError("past the end of the graph file");
  while (!atEnd() && (bytes_[pos_] == ' ' || bytes_[pos_] == '\t')) ++pos_;
  QByteArray item;
  bool quoted = false;
  if (!atEnd() && bytes_[pos_] == '"') {
    quoted = true;
    ++pos_;
    while (!atEnd() && bytes_[pos_] != '"') item += bytes_[pos_++];
    if (!atEnd()) ++pos_;  // closing quote
  }
  while (!atEnd()) {
    const char c = bytes_[pos_++];
    if (c == ',') break;
    if (c == '\r' || c == '\n') {
      consumeLineEnd(c);
      break;
    }
    if (!quoted) item += c;
  }
  return QString::fromLatin1(item);
}

// Tokens end at a space or a CR. The byte after the CR is skipped unchecked, and a lone LF stays
// inside the token, which is why tokenValue strips it. The last token needs a terminator or
// readChar throws.
QByteArray GraphFileCursor::leetoken() {
  char c = readChar();
  while (c == ' ') c = readChar();
  QByteArray token;
  for (;;) {
    if (c == '\r') {
      ++pos_;  // the line feed, skipped unread
      break;
    }
    if (c == ' ') break;
    token += c;
    c = readChar();
  }
  return token;
}

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

// Reads a sign, digits and an optional fraction, and ignores any text that follows. For example,
// "1.5E+03" gives 1500, and "2.5-003" becomes "2.5E-003". A bare "E" with no digits leaves 3 from
// "3E".
double tokenValue(const QByteArray& token) {
  std::string s;
  for (char c : token)
    if (c != '\t' && c != '\n') s += c;

  std::size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  std::size_t digits = 0;
  while (i < s.size() && isDigit(s[i])) ++i, ++digits;
  if (i < s.size() && s[i] == '.') {
    ++i;
    while (i < s.size() && isDigit(s[i])) ++i, ++digits;
  }
  // A token with no digits, such as "abc", reads as 0.
  if (digits == 0) return 0.0;
  std::string number = s.substr(0, i);
  // Exponent: "E" or "e", optional sign, digits; or, as the pair fields
  // write a three-digit exponent, a sign and digits right after the mantissa.
  std::size_t j = i;
  if (j < s.size() && (s[j] == 'E' || s[j] == 'e')) ++j;
  const bool letter = j > i;
  if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
  const std::size_t expStart = j;
  while (j < s.size() && isDigit(s[j])) ++j;
  if (j > expStart && (letter || expStart > i)) number += 'E' + s.substr(letter ? i + 1 : i, j - (letter ? i + 1 : i));
  const double value = parseWithPoint(number);
  if (std::isinf(value)) throw GraphReadError("number out of range");
  return value;
}

// Rounds to the nearest integer; NaN fails the comparison and throws like an overflow.
std::int16_t toInt16Field(double value) {
  const double r = std::nearbyint(value);
  if (!(r >= -32768.0 && r <= 32767.0)) throw GraphReadError("16-bit field overflow");
  return static_cast<std::int16_t>(r);
}

std::int32_t toInt32Field(double value) {
  const double r = std::nearbyint(value);
  if (!(r >= -2147483648.0 && r <= 2147483647.0)) throw GraphReadError("32-bit field overflow");
  return static_cast<std::int32_t>(r);
}

std::int32_t toPairCount(double value) {
  const double r = std::nearbyint(value);
  if (!(r >= std::numeric_limits<std::int16_t>::min() && r <= exchange::kMaxSeriesPairs))
    throw GraphReadError("pair count out of range");
  return static_cast<std::int32_t>(r);
}

namespace {

double numberToken(GraphFileCursor& in) { return tokenValue(in.leetoken()); }

void storePoint(PlotState& state, int series, int k, double x, double y) {
  // Only upper bounds are checked here.
  if (series > kMaxSeries || k > kMaxPoints) throw GraphReadError("subscript out of range");
  const auto row = static_cast<std::size_t>(series);
  const auto column = static_cast<std::size_t>(k);
  state.datosx[row][column] = x;
  state.datosy[row][column] = y;
}

void readSeries(PlotState& state, GraphFileCursor& in, int i, const QString& name) {
  if (i > kSeriesSlots) throw GraphReadError("too many series");
  Serie& s = state.series[static_cast<std::size_t>(i)];
  s.nombre = name;
  s.leyendax = numberToken(in);
  s.leyenday = numberToken(in);
  s.visible = true;
  // The full count still drives how many pairs are consumed, while npuntos is capped at
  // kMaxPoints.
  const std::int32_t count = toPairCount(numberToken(in));
  s.npuntos = static_cast<std::int16_t>(std::min(count, kMaxPoints));
  s.marcas = toInt16Field(numberToken(in));
  s.tipolinea = toInt16Field(numberToken(in));
  s.grosor = toInt16Field(numberToken(in));
  s.estilolinea = toInt16Field(numberToken(in));
  s.color = toInt32Field(numberToken(in));

  // Above 500 pairs only 500 evenly spread ones are kept.
  double factor = 1.0;
  // Every pair is read to keep the cursor in step, but only some are stored. With 1000 pairs and a
  // 500 cap, the factor is 2: the first pair is kept, then pair j is kept when trunc(k*2)==j,
  // giving pairs 4, 6, 8 and so on.
  if (count > kMaxPoints) factor = count / static_cast<double>(kMaxPoints);
  // Sized for 1-based indexes up to kMaxPoints.
  s.puntos.assign(kMaxPoints + 1, Punto{});

  double x = numberToken(in);
  double y = numberToken(in);
  storePoint(state, i, 1, x, y);
  int k = 2;
  for (int j = 2; j <= count; ++j) {
    x = numberToken(in);
    y = numberToken(in);
    if (std::trunc(static_cast<double>(k) * factor) == j) {
      storePoint(state, i, k, x, y);
      ++k;
    }
  }
}

}  // namespace

void readGraphContent(PlotState& state, const QByteArray& content) {
  GraphFileCursor in(content);
  state.titulo = in.wholeItem();
  state.etiquetax = in.wholeItem();
  state.etiquetay = in.wholeItem();
  int i = 0;
  while (!in.atEnd()) {
    const QString name = in.wholeItem();
    // The end marker is matched case-insensitively.
    if (name.toUpper() == QLatin1String("FIN")) break;
    ++i;
    readSeries(state, in, i, name);
  }
  state.nseries = static_cast<std::int16_t>(i);
}

// Any failure after opening gives ReadError, and the state may already be partly overwritten.
ReadOutcome leefichero(PlotState& state) {
  QFile file(state.ficherografico);
  if (!file.open(QIODevice::ReadOnly)) return ReadOutcome::CannotOpen;
  const QByteArray content = file.readAll();
  if (file.error() != QFileDevice::NoError) return ReadOutcome::ReadError;
  file.close();
  try {
    readGraphContent(state, content);
  } catch (const GraphReadError&) {
    return ReadOutcome::ReadError;
  }
  return ReadOutcome::Read;
}

QString chooseGraphFile(const QString& programFolder, const QString& argument) {
  QString folder = programFolder;
  // One trailing slash is dropped unless the folder is just "/". For example, "/opt/app/" with no
  // argument gives "/opt/app/Graph.dat".
  if (folder.size() > 1 && folder.endsWith(QLatin1Char('/'))) folder.chop(1);
  return folder + QLatin1Char('/') + (argument.isEmpty() ? QStringLiteral("Graph.dat") : argument);
}

QString ponetitulo(PlotState& state) {
  if (state.ficherografico.isEmpty())
    state.nombrefichero = QStringLiteral("(Sin Título)");
  else
    state.nombrefichero = state.ficherografico.mid(state.ficherografico.lastIndexOf(QLatin1Char('/')) + 1);
  return state.titulobase + QLatin1Char('-') + state.nombrefichero;
}

}  // namespace zmt::plot

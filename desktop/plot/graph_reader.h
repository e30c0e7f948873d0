#pragma once
// Reading of graph files ("Graph.dat" and the scan files) into the plot state.

#include "plot/plot_state.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <stdexcept>

namespace zmt::plot {

// Any failure once the file is open: end of file inside a record or token,
// a number too large for its field, an 11th series.
class GraphReadError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Character-level reader over the whole file content.
class GraphFileCursor {
 public:
  explicit GraphFileCursor(QByteArray bytes);

  bool atEnd() const;
  // One whole text item: leading blanks skipped, text up to a comma or the
  // end of the line, the delimiter consumed; double quotes removed.
  QString wholeItem();
  // leetoken: the next blank- or line-end-delimited token, possibly empty.
  QByteArray leetoken();

 private:
  char readChar();
  void consumeLineEnd(char first);

  QByteArray bytes_;
  qsizetype pos_ = 0;
};

// The longest leading decimal number of a token (tabs and line feeds
// ignored), 0 when there is none; "0.12345-100" is 0.12345E-100. A number
// beyond the double range is a read error.
double tokenValue(const QByteArray& token);

// Round half to even into a 16- or 32-bit field; out of range is a read error.
std::int16_t toInt16Field(double value);
std::int32_t toInt32Field(double value);

// A series' pair count, rounded as the fields are: up to the most pairs a
// fitting program writes (a scan file of the most searching points); a
// negative count keeps pair 1 alone and stays within the 16-bit npuntos.
// Beyond either end is a read error.
std::int32_t toPairCount(double value);

enum class ReadOutcome { Read, CannotOpen, ReadError };

// leefichero: reads the graph file at state.ficherografico into the series
// store. On ReadError the state may hold a partly read series.
ReadOutcome leefichero(PlotState& state);

// Same reading from file content already in memory.
void readGraphContent(PlotState& state, const QByteArray& content);

// The graph file the window takes: the program folder, "/", then
// "Graph.dat" or the whole command-line argument as given.
QString chooseGraphFile(const QString& programFolder, const QString& argument);

// ponetitulo: sets nombrefichero and returns the window caption.
QString ponetitulo(PlotState& state);

}  // namespace zmt::plot

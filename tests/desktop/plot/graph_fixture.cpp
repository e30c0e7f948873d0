/*
 * Builds the bytes of graph and scan files for the plot tests, and writes them to disk. graphFile
 * lays out the records: title, x label and y label, then for each series its name, legend record,
 * count record and (x, y) pair records, each ended by CR LF. The record text itself comes from
 * zmt::exchange. programGraphFile chooses a given function for each Program and pairs it with a
 * fitted curve, both normalised to unit sum, while scanFile makes a single parabola series.
 */
#include "tests/desktop/plot/graph_fixture.h"

#include <QFile>

#include <cmath>

namespace zmt::plot {

namespace {

QByteArray pairRecord(double x, double y) { return QByteArray::fromStdString(zmt::exchange::pair_record(x, y)); }

// The count record: the count in 12 columns, a blank, the style text.
QByteArray countRecord(int count, const QByteArray& style) {
  return QByteArray::fromStdString(zmt::exchange::count_record(count, style.toStdString()));
}

}  // namespace

QByteArray graphFile(const QString& title, const QString& xLabel, const QString& yLabel,
                     const std::vector<FixtureSeries>& series, const QByteArray& endRecord) {
  QByteArray out;
  const auto line = [&out](const QByteArray& text) { out += text + "\r\n"; };
  const auto textLine = [&line](const QString& text) {
    // Titles and names are converted to Latin-1 before they are formatted as text records.
    line(QByteArray::fromStdString(zmt::exchange::text_record(text.toLatin1().toStdString())));
  };
  textLine(title);
  textLine(xLabel);
  textLine(yLabel);
  for (const FixtureSeries& s : series) {
    textLine(s.name);
    line(s.legendRecord);
    // An explicit count overrides the number of pairs, so a fixture can write a count that
    // disagrees with the pairs that follow.
    line(countRecord(s.count.value_or(static_cast<int>(s.pairs.size())), s.style));
    for (const auto& [x, y] : s.pairs) line(pairRecord(x, y));
  }
  // An empty endRecord leaves the file without a closing record.
  if (!endRecord.isEmpty()) line(endRecord);
  return out;
}

// Point k is at r0 + (k-1)·h. For example, n = 3, r0 = 0 and h = 12.5 give 0, 12.5 and 25. An n
// below 1 gives no points.
std::vector<std::pair<double, double>> tabulate(int n, double r0, double h, const std::function<double(double)>& f) {
  std::vector<std::pair<double, double>> points;
  for (int k = 1; k <= n; ++k) {
    const double x = r0 + (k - 1) * h;
    points.emplace_back(x, f(x));
  }
  return points;
}

namespace {

using namespace zmt::exchange;

QByteArray legend() { return QByteArray::fromStdString(legend_record()); }

// Given function and fitted expansion, both divided by their sums, the
// expansion 0 from r0 on.
std::vector<FixtureSeries> givenAndFitted(const QString& given, const QByteArray& givenStyle, int ndata,
                                          const std::function<double(double)>& f) {
  // The grid spans 0 to 25, so ndata = 101 gives h = 0.25.
  const double h = 25.0 / (ndata - 1);
  const double r0 = 20.0;
  auto original = tabulate(ndata, 0.0, h, f);
  // The fitted curve is f·(1 − r/20) below r0 = 20, and 0 from 20 on.
  auto fitted = tabulate(ndata, 0.0, h, [&](double r) { return r < r0 ? f(r) * (1 - r / r0) : 0.0; });
  double sumF = 0, sumS = 0;
  for (const auto& p : original) sumF += p.second;
  for (const auto& p : fitted) sumS += p.second;
  // The programs flush grid values below 1e-30 to zero before writing.
  for (auto& p : original) p.second = std::fabs(p.second) < 1e-30 ? 0.0 : p.second / sumF;
  for (auto& p : fitted) p.second /= sumS;
  return {FixtureSeries{given, legend(), givenStyle, std::nullopt, original},
          FixtureSeries{QString::fromLatin1(kFittedSeriesName), legend(), kStyleFitted, std::nullopt, fitted}};
}

}  // namespace

QByteArray programGraphFile(Program program, int ndata) {
  const auto slater = [](double r) { return r * std::exp(-r); };
  switch (program) {
    // EXP and FDP get identical files: the Slater-like function r·e^(−r) on y label F(r).
    case Program::EXP:
      return graphFile(kGraphTitle, kXLabel, "F(r)",
                       givenAndFitted("ORIGINAL FUNCTION F(r)", kStyleOriginal, ndata, slater));
    case Program::FDP:
      return graphFile(kGraphTitle, kXLabel, "F(r)",
                       givenAndFitted("ORIGINAL FUNCTION F(r)", kStyleOriginal, ndata, slater));
    case Program::GAUSS:
      return graphFile(kGraphTitle, kXLabel, "G(r)",
                       givenAndFitted("ORIGINAL FUNCTION G(r)", kStyleOriginal, ndata,
                                      [](double r) { return std::exp(-0.5 * r * r); }));
    case Program::TEXP: {
      // Box type 0: the given function drops vertically to zero at r_last.
      auto series = givenAndFitted("ORIGINAL FUNCTION F(r)", kStyleOriginalSegments, ndata,
                                   [](double r) { return r < 10.0 ? std::exp(-r) : 0.0; });
      return graphFile(kGraphTitle, kXLabel, "F(r)", series);
    }
    case Program::HARM: {
      auto series = givenAndFitted("ORIGINAL FUNCTION H(r)", kStyleOriginal, ndata,
                                   [](double r) { return std::exp(-0.5 * r * r) * (1 - r * r); });
      // HARM adds a third, unnamed series of zeros on the same grid, drawn in the zero-line style.
      series.push_back(FixtureSeries{QString(), legend(), kStyleZeroLine, std::nullopt,
                                     tabulate(ndata, 0.0, 25.0 / (ndata - 1), [](double) { return 0.0; })});
      return graphFile(kGraphTitle, kXLabel, "H(r)", series);
    }
  }
  // Reached only for a value outside the cases above, and gives an empty file.
  return {};
}

QByteArray scanFile(int nsearch) {
  FixtureSeries s{
      QString(), legend(), kStyleFitted, std::nullopt,
      tabulate(nsearch, 0.5, 9.5 / (nsearch - 1), [](double r0) { return 1e-3 * (r0 - 6) * (r0 - 6) + 1e-4; })};
  return graphFile(kScanTitle, kXLabel, kScanYLabel, {s});
}

bool writeFile(const QString& path, const QByteArray& content) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
  // Returns false when the file cannot be opened or when fewer bytes are written than the content
  // holds.
  return file.write(content) == content.size();
}

}  // namespace zmt::plot

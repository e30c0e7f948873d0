#include "graph_fixture.h"

#include <QFile>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace zmt_plot_test {

QByteArray pairField(double value) {
  int exponent = 0;
  long long digits = 0;
  if (value != 0) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.4E", std::fabs(value));  // d.ddddE±xx
    digits = (buffer[0] - '0') * 10000LL + std::atoll(buffer + 2);
    exponent = std::atoi(std::strchr(buffer, 'E') + 1) + 1;
  }
  QByteArray text = value < 0 ? "-0." : "0.";
  text += QByteArray::number(digits).rightJustified(5, '0');
  const QByteArray exponentDigits = QByteArray::number(std::abs(exponent));
  const char sign = exponent < 0 ? '-' : '+';
  if (std::abs(exponent) >= 100)
    text += sign + exponentDigits;
  else
    text += QByteArray("E") + sign + exponentDigits.rightJustified(2, '0');
  return text.rightJustified(14, ' ');
}

QByteArray pairRecord(double x, double y) { return pairField(x) + pairField(y); }

QByteArray countRecord(int count, const QByteArray& style) {
  return QByteArray::number(count).rightJustified(12, ' ') + ' ' + style;
}

QByteArray graphFile(const QString& title, const QString& xLabel, const QString& yLabel,
                     const std::vector<FixtureSeries>& series, const QByteArray& endRecord) {
  QByteArray out;
  const auto line = [&out](const QByteArray& text) { out += text + "\r\n"; };
  line(' ' + title.toLatin1());
  line(' ' + xLabel.toLatin1());
  line(' ' + yLabel.toLatin1());
  for (const FixtureSeries& s : series) {
    line(' ' + s.name.toLatin1());
    line(s.legendRecord);
    line(countRecord(s.count.value_or(static_cast<int>(s.pairs.size())), s.style));
    for (const auto& [x, y] : s.pairs) line(pairRecord(x, y));
  }
  if (!endRecord.isEmpty()) line(endRecord);
  return out;
}

std::vector<std::pair<double, double>> tabulate(int n, double r0, double h, const std::function<double(double)>& f) {
  std::vector<std::pair<double, double>> points;
  for (int k = 1; k <= n; ++k) {
    const double x = r0 + (k - 1) * h;
    points.emplace_back(x, f(x));
  }
  return points;
}

namespace {

// Given function and fitted expansion, both divided by their sums, the
// expansion 0 from r0 on.
std::vector<FixtureSeries> givenAndFitted(const QString& given, const QByteArray& givenStyle, int ndata,
                                          const std::function<double(double)>& f) {
  const double h = 25.0 / (ndata - 1);
  const double r0 = 20.0;
  auto original = tabulate(ndata, 0.0, h, f);
  auto fitted = tabulate(ndata, 0.0, h, [&](double r) { return r < r0 ? f(r) * (1 - r / r0) : 0.0; });
  double sumF = 0, sumS = 0;
  for (const auto& p : original) sumF += p.second;
  for (const auto& p : fitted) sumS += p.second;
  // The programs flush grid values below 1e-30 to zero before writing.
  for (auto& p : original) p.second = std::fabs(p.second) < 1e-30 ? 0.0 : p.second / sumF;
  for (auto& p : fitted) p.second /= sumS;
  return {FixtureSeries{given, "  -1   -1", givenStyle, std::nullopt, original},
          FixtureSeries{QStringLiteral("FITTING ZMT FUNCTION S(r)"), "  -1   -1", "  0  2  1  0  12", std::nullopt,
                        fitted}};
}

}  // namespace

QByteArray programGraphFile(Program program, int ndata) {
  const auto slater = [](double r) { return r * std::exp(-r); };
  switch (program) {
    case Program::EXP:
      return graphFile("ZMT fit", "r", "F(r)",
                       givenAndFitted("ORIGINAL FUNCTION F(r)", "  0  2  1  0  9", ndata, slater));
    case Program::FDP:
      return graphFile("ZMT fit", "r", "F(r)",
                       givenAndFitted("ORIGINAL FUNCTION F(r)", "  0  2  1  0  9", ndata, slater));
    case Program::GAUSS:
      return graphFile("ZMT fit", "r", "G(r)",
                       givenAndFitted("ORIGINAL FUNCTION G(r)", "  0  2  1  0  9", ndata,
                                      [](double r) { return std::exp(-0.5 * r * r); }));
    case Program::TEXP: {
      // Box type 0: the given function drops vertically to zero at r_last.
      auto series = givenAndFitted("ORIGINAL FUNCTION F(r)", "  0  1  1  0  9", ndata,
                                   [](double r) { return r < 10.0 ? std::exp(-r) : 0.0; });
      return graphFile("ZMT fit", "r", "F(r)", series);
    }
    case Program::HARM: {
      auto series = givenAndFitted("ORIGINAL FUNCTION H(r)", "  0  2  1  0  9", ndata,
                                   [](double r) { return std::exp(-0.5 * r * r) * (1 - r * r); });
      series.push_back(FixtureSeries{QString(), "  -1   -1", "  0  1  1  0  0", std::nullopt,
                                     tabulate(ndata, 0.0, 25.0 / (ndata - 1), [](double) { return 0.0; })});
      return graphFile("ZMT fit", "r", "H(r)", series);
    }
  }
  return {};
}

QByteArray scanFile(int nsearch) {
  FixtureSeries s{QString(), "  -1   -1", "  0  2  1  0  12", std::nullopt,
                  tabulate(nsearch, 0.5, 9.5 / (nsearch - 1), [](double r0) { return 1e-3 * (r0 - 6) * (r0 - 6) + 1e-4; })};
  return graphFile("ERROR FIT", "r", "F(r)", {s});
}

bool writeFile(const QString& path, const QByteArray& content) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
  return file.write(content) == content.size();
}

}  // namespace zmt_plot_test

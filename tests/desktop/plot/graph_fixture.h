#pragma once
// Graph files written exactly as the fitting programs write them: free-form
// text records, two 14-column pair fields, CR LF line ends.

#include <QByteArray>
#include <QString>

#include "exchange/graph_format.h"

#include <functional>
#include <optional>
#include <vector>

namespace zmt::plot {

struct FixtureSeries {
  QString name;
  QByteArray legendRecord = QByteArray::fromStdString(zmt::exchange::legend_record());
  QByteArray style = zmt::exchange::kStyleOriginal;
  std::optional<int> count;  // the pairs' number unless given
  std::vector<std::pair<double, double>> pairs;
};

QByteArray graphFile(const QString& title, const QString& xLabel, const QString& yLabel,
                     const std::vector<FixtureSeries>& series,
                     const QByteArray& endRecord = QByteArray::fromStdString(zmt::exchange::end_record()));

// Points x_k = r0 + (k-1) h with y = f(x), k = 1..n.
std::vector<std::pair<double, double>> tabulate(int n, double r0, double h, const std::function<double(double)>& f);

// What each fitting program writes as "Graph.dat", and a scan file.
enum class Program { FDP, TEXP, HARM, EXP, GAUSS };
QByteArray programGraphFile(Program program, int ndata);
QByteArray scanFile(int nsearch);

bool writeFile(const QString& path, const QByteArray& content);

}  // namespace zmt::plot

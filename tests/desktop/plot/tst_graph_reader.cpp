// Reading graph files into the series store.

#include "tests/desktop/plot/graph_fixture.h"
#include "plot/graph_reader.h"

#include <QTemporaryDir>
#include <QtTest>

#include <cmath>

// Lets both enums travel through QTest data columns; ReadOutcome is fetched as one in
// readsUpToTheMostSearchingPoints.
Q_DECLARE_METATYPE(zmt::plot::Program)
Q_DECLARE_METATYPE(zmt::plot::ReadOutcome)

namespace zmt::plot {

namespace {

// The five style values in the order a style record lists them after the pair count. For example,
// "  0  1  1  0  9" gives marcas 0, tipolinea 1, grosor 1, estilolinea 0 and color 9.
struct Style {
  int marcas, tipolinea, grosor, estilolinea, color;
};

void checkStyle(const Serie& s, Style expected) {
  QCOMPARE(s.marcas, expected.marcas);
  QCOMPARE(s.tipolinea, expected.tipolinea);
  QCOMPARE(s.grosor, expected.grosor);
  QCOMPARE(s.estilolinea, expected.estilolinea);
  QCOMPARE(s.color, expected.color);
}

// Reads content through a real file, as the window does.
ReadOutcome readThroughFile(PlotState& state, const QByteArray& content) {
  // The folder and file are removed on return, once leefichero has read them; a failed write
  // reports CannotOpen, as a missing file does.
  QTemporaryDir dir;
  state.ficherografico = dir.filePath("Graph.dat");
  if (!writeFile(state.ficherografico, content)) return ReadOutcome::CannotOpen;
  return leefichero(state);
}

// Pair j is (j, -j) for j = 1..count, so a stored x tells which pair was kept.
std::vector<std::pair<double, double>> numberedPairs(int count) {
  return tabulate(count, 1.0, 1.0, [](double x) { return -x; });
}

// A scan file of `count` pairs where pair 1 and every `step`th pair are
// (j, -j) and the others (0, 0): a pair kept out of turn reads as 0. Built
// from one zero record, as formatting a million pairs takes seconds.
QByteArray scanWithNumberedSteps(int count, int step) {
  // Header and count only, with no pairs and no end record, so the pairs and the end record can be
  // appended below.
  QByteArray content = graphFile(zmt::exchange::kScanTitle, "r", "F(r)",
                                 {FixtureSeries{"", "  -1   -1", zmt::exchange::kStyleFitted, count, {}}}, QByteArray());
  const QByteArray zero = QByteArray::fromStdString(zmt::exchange::pair_record(0.0, 0.0)) + "\r\n";
  // One reservation for every pair record, so a million appends do not keep reallocating.
  content.reserve(content.size() + qsizetype(count) * zero.size() + 8);
  // With step 2000, pairs 1, 2000, 4000 and so on carry (j, -j); every other pair is the zero
  // record.
  for (int j = 1; j <= count; ++j)
    content += j == 1 || j % step == 0
                   ? QByteArray::fromStdString(zmt::exchange::pair_record(j, -j)) + "\r\n"
                   : zero;
  return content + QByteArray::fromStdString(zmt::exchange::end_record()) + "\r\n";
}

}  // namespace

class TestGraphReader : public QObject {
  Q_OBJECT

 private slots:
  void readsWhatEachProgramWrites_data();
  void readsWhatEachProgramWrites();
  void thinsToFiveHundredPoints_data();
  void thinsToFiveHundredPoints();
  void readsUpToTheMostSearchingPoints_data();
  void readsUpToTheMostSearchingPoints();
  void pairCountField_data();
  void pairCountField();
  void tokens_data();
  void tokens();
  void tokenValues_data();
  void tokenValues();
  void endRecordInAnyCase_data();
  void endRecordInAnyCase();
  void blankBeforeLineEndShiftsValues();
  void countZeroStillReadsOnePair();
  void countWithoutDigitsIsZero();
  void laterSlotsOfAnEarlierFileStay();
  void readErrors_data();
  void readErrors();
  void missingFileCannotBeOpened();
  void fileChoiceAndCaption_data();
  void fileChoiceAndCaption();
};

// One row for each program's output: the header texts, each series' name, line type and colour,
// and the point count after thinning. The count is capped at 500, so 1001 and 15000 pairs give
// 500, while 400 and 300 stay as they are.
void TestGraphReader::readsWhatEachProgramWrites_data() {
  QTest::addColumn<QByteArray>("content");
  QTest::addColumn<QString>("title");
  QTest::addColumn<QString>("yLabel");
  QTest::addColumn<QStringList>("names");
  QTest::addColumn<QList<int>>("tipolineas");
  QTest::addColumn<QList<int>>("colors");
  QTest::addColumn<int>("npuntos");

  const QString fitted = "FITTING ZMT FUNCTION S(r)";
  QTest::newRow("ZMT_EXP") << programGraphFile(Program::EXP, 1001) << "ZMT fit"
                           << "F(r)" << QStringList{"ORIGINAL FUNCTION F(r)", fitted} << QList<int>{2, 2}
                           << QList<int>{9, 12} << 500;
  QTest::newRow("ZMT_GAUSS") << programGraphFile(Program::GAUSS, 15000) << "ZMT fit"
                             << "G(r)" << QStringList{"ORIGINAL FUNCTION G(r)", fitted} << QList<int>{2, 2}
                             << QList<int>{9, 12} << 500;
  QTest::newRow("ZMT_TEXP box 0") << programGraphFile(Program::TEXP, 400) << "ZMT fit"
                                  << "F(r)" << QStringList{"ORIGINAL FUNCTION F(r)", fitted} << QList<int>{1, 2}
                                  << QList<int>{9, 12} << 400;
  // HARM writes a third, unnamed series with line type 1 and colour 0.
  QTest::newRow("ZMT_HARM") << programGraphFile(Program::HARM, 300) << "ZMT fit"
                            << "H(r)" << QStringList{"ORIGINAL FUNCTION H(r)", fitted, ""} << QList<int>{2, 2, 1}
                            << QList<int>{9, 12, 0} << 300;
  QTest::newRow("ZMT_FDP") << programGraphFile(Program::FDP, 1001) << "ZMT fit"
                           << "F(r)" << QStringList{"ORIGINAL FUNCTION F(r)", fitted} << QList<int>{2, 2}
                           << QList<int>{9, 12} << 500;
  QTest::newRow("scan file") << scanFile(200) << "ERROR FIT"
                             << "F(r)" << QStringList{""} << QList<int>{2} << QList<int>{12} << 200;
}

void TestGraphReader::readsWhatEachProgramWrites() {
  QFETCH(QByteArray, content);
  QFETCH(QString, title);
  QFETCH(QString, yLabel);
  QFETCH(QStringList, names);
  QFETCH(QList<int>, tipolineas);
  QFETCH(QList<int>, colors);
  QFETCH(int, npuntos);

  PlotState state;
  QCOMPARE(readThroughFile(state, content), ReadOutcome::Read);
  QCOMPARE(state.titulo, title);
  QCOMPARE(state.etiquetax, QString("r"));
  QCOMPARE(state.etiquetay, yLabel);
  QCOMPARE(state.nseries, names.size());
  // Each series read is visible and has its legend at the file's -1 -1. Whatever its count, it
  // holds kMaxPoints + 1 point slots, because slots are used from 1.
  for (int i = 1; i <= names.size(); ++i) {
    const Serie& s = state.series[static_cast<std::size_t>(i)];
    QVERIFY(s.visible);
    QCOMPARE(s.nombre, names[i - 1]);
    QCOMPARE(s.leyendax, -1.0);
    QCOMPARE(s.leyenday, -1.0);
    checkStyle(s, {0, tipolineas[i - 1], 1, 0, colors[i - 1]});
    QCOMPARE(s.npuntos, npuntos);
    QCOMPARE(int(s.puntos.size()), kMaxPoints + 1);
  }
  // The slot just past the last series read stays hidden on a fresh state.
  QVERIFY(!state.series[static_cast<std::size_t>(names.size()) + 1].visible);
  // Pair 1 is the first grid point; pair fields carry five significant digits.
  QCOMPARE(state.datosx[1][1], title == "ERROR FIT" ? 0.5 : 0.0);
}

void TestGraphReader::thinsToFiveHundredPoints_data() {
  QTest::addColumn<int>("count");
  QTest::addColumn<QList<int>>("keptPairs");  // pair number kept as points 1, 2, 3, 499, 500
  // Point 1 is always pair 1, and point k from 2 on is pair k * (count / 500) with integer
  // division. For example, 1500 pairs give step 3, so point 499 is pair 1497. With 501 pairs the
  // step is 1, but point 500 holds the last pair, 501.
  QTest::newRow("500") << 500 << QList<int>{1, 2, 3, 499, 500};
  QTest::newRow("501") << 501 << QList<int>{1, 2, 3, 499, 501};
  QTest::newRow("1001") << 1001 << QList<int>{1, 4, 6, 998, 1000};
  QTest::newRow("1500") << 1500 << QList<int>{1, 6, 9, 1497, 1500};
  QTest::newRow("15000") << 15000 << QList<int>{1, 60, 90, 14970, 15000};
  QTest::newRow("40000, a scan of 40000 trials") << 40000 << QList<int>{1, 160, 240, 39920, 40000};
}

void TestGraphReader::thinsToFiveHundredPoints() {
  QFETCH(int, count);
  QFETCH(QList<int>, keptPairs);
  PlotState state;
  readGraphContent(state,
                   graphFile("t", "r", "F(r)",
                             {FixtureSeries{"s", "  -1   -1", "  0  1  1  0  9", std::nullopt, numberedPairs(count)}}));
  QCOMPARE(state.series[1].npuntos, 500);
  const std::size_t points[] = {1, 2, 3, 499, 500};
  for (int n = 0; n < 5; ++n) {
    QCOMPARE(state.datosx[1][points[n]], double(keptPairs[n]));
    QCOMPARE(state.datosy[1][points[n]], -double(keptPairs[n]));
  }
  // Every kept point is a later pair than the one before.
  for (std::size_t k = 2; k <= 500; ++k) QVERIFY(state.datosx[1][k] > state.datosx[1][k - 1]);
}

// A scan file of as many trials as a run takes is read through a real file;
// one pair more is refused, though every pair is there.
void TestGraphReader::readsUpToTheMostSearchingPoints_data() {
  QTest::addColumn<int>("count");
  QTest::addColumn<ReadOutcome>("outcome");
  // 1000000 pairs is the largest count accepted; one more makes the whole read return ReadError,
  // though every pair is present.
  QTest::newRow("1000000") << 1000000 << ReadOutcome::Read;
  QTest::newRow("1000001") << 1000001 << ReadOutcome::ReadError;
}

void TestGraphReader::readsUpToTheMostSearchingPoints() {
  QFETCH(int, count);
  QFETCH(ReadOutcome, outcome);
  PlotState state;
  QCOMPARE(readThroughFile(state, scanWithNumberedSteps(count, 2000)), outcome);
  // A refused file leaves nothing in the state to check.
  if (outcome != ReadOutcome::Read) return;
  QCOMPARE(state.nseries, 1);
  QCOMPARE(state.series[1].npuntos, 500);
  // Pair 1, then every 2000th pair: 4000, 6000, ..., 998000, 1000000.
  QCOMPARE(state.datosx[1][1], 1.0);
  for (std::size_t k = 2; k <= 500; ++k) {
    QCOMPARE(state.datosx[1][k], 2000.0 * double(k));
    QCOMPARE(state.datosy[1][k], -2000.0 * double(k));
  }
}

void TestGraphReader::pairCountField_data() {
  QTest::addColumn<double>("value");
  QTest::addColumn<bool>("refused");
  QTest::addColumn<int>("count");
  // toPairCount rounds half to even, then throws GraphReadError for anything above 1000000 or
  // below -32768. So 1000000.6 rounds to 1000001 and is refused, while 999999.5 and 1000000.5 both
  // round to 1000000.
  QTest::newRow("the most searching points") << 1e6 << false << 1000000;
  QTest::newRow("half below rounds to even") << 999999.5 << false << 1000000;
  QTest::newRow("half above rounds to even") << 1000000.5 << false << 1000000;
  QTest::newRow("just above") << 1000000.6 << true << 0;
  QTest::newRow("one more") << 1000001.0 << true << 0;
  // Counts above the 16-bit range are accepted, but negative counts stop at the 16-bit minimum.
  QTest::newRow("beyond 16 bits") << 32768.0 << false << 32768;
  QTest::newRow("lowest negative") << -32768.0 << false << -32768;
  QTest::newRow("below the 16-bit field") << -32769.0 << true << 0;
}

void TestGraphReader::pairCountField() {
  QFETCH(double, value);
  QFETCH(bool, refused);
  QFETCH(int, count);
  if (refused)
    QVERIFY_THROWS_EXCEPTION(GraphReadError, toPairCount(value));
  else
    QCOMPARE(toPairCount(value), count);
}

void TestGraphReader::tokens_data() {
  QTest::addColumn<QByteArray>("content");
  QTest::addColumn<QList<QByteArray>>("expected");
  // Tokens are runs of non-blanks, and blanks before a token are skipped. A blank run that ends at
  // a line break yields one empty token, so "4   \r\n5" reads 4, "", 5.
  QTest::newRow("pair fields") << QByteArray("   0.10000E+01  -0.25000E+00\r\n")
                               << QList<QByteArray>{"0.10000E+01", "-0.25000E+00"};
  QTest::newRow("one blank, nothing before") << QByteArray("1.5 2.5\r\n") << QList<QByteArray>{"1.5", "2.5"};
  QTest::newRow("legend record") << QByteArray("  -1   -1\r\n") << QList<QByteArray>{"-1", "-1"};
  QTest::newRow("blank before line end") << QByteArray("  -1   -1 \r\n   7\r\n")
                                         << QList<QByteArray>{"-1", "-1", "", "7"};
  QTest::newRow("token at line start") << QByteArray("1\r\n2\r\n") << QList<QByteArray>{"1", "2"};
  QTest::newRow("line end after a blank run") << QByteArray("4   \r\n5\r\n") << QList<QByteArray>{"4", "", "5"};
}

void TestGraphReader::tokens() {
  QFETCH(QByteArray, content);
  QFETCH(QList<QByteArray>, expected);
  GraphFileCursor in(content);
  // After the last expected token the cursor is at its end, and one more read throws.
  for (const QByteArray& token : expected) QCOMPARE(in.leetoken(), token);
  QVERIFY(in.atEnd());
  QVERIFY_THROWS_EXCEPTION(GraphReadError, in.leetoken());
}

void TestGraphReader::tokenValues_data() {
  QTest::addColumn<QByteArray>("token");
  QTest::addColumn<double>("value");
  // Pair fields may drop the E before a three-digit exponent, so a sign after the mantissa starts
  // the exponent. A sign or E with no digits after it ends the number with the mantissa read so
  // far.
  QTest::newRow("pair field") << QByteArray("0.12345E+01") << 1.2345;
  QTest::newRow("negative") << QByteArray("-0.25000E-02") << -0.0025;
  QTest::newRow("three-digit exponent without E") << QByteArray("0.12345-100") << 0.12345e-100;
  QTest::newRow("positive three-digit exponent") << QByteArray("-0.5+120") << -0.5e120;
  QTest::newRow("sign without digits ends it") << QByteArray("0.25-") << 0.25;
  QTest::newRow("exponent letter and sign without digits") << QByteArray("0.25E-") << 0.25;
  // With no digit at all the value is 0. Text after the number is ignored, while tabs and line
  // feeds inside it are skipped, so "1\t2\n5" reads 125.
  QTest::newRow("empty") << QByteArray("") << 0.0;
  QTest::newRow("no digits") << QByteArray("abc") << 0.0;
  QTest::newRow("lone sign") << QByteArray("-") << 0.0;
  QTest::newRow("exponent without digits") << QByteArray("1.5E") << 1.5;
  QTest::newRow("leading point") << QByteArray("-.5") << -0.5;
  QTest::newRow("plus sign") << QByteArray("+3") << 3.0;
  QTest::newRow("second point ends it") << QByteArray("1.2.3") << 1.2;
  QTest::newRow("trailing text") << QByteArray("12abc") << 12.0;
  QTest::newRow("tabs and line feeds ignored") << QByteArray("1\t2\n5") << 125.0;
  QTest::newRow("lower-case exponent") << QByteArray("2e3") << 2000.0;
}

void TestGraphReader::tokenValues() {
  QFETCH(QByteArray, token);
  QFETCH(double, value);
  QCOMPARE(tokenValue(token), value);
}

void TestGraphReader::endRecordInAnyCase_data() {
  QTest::addColumn<QByteArray>("endRecord");
  // The end record matches in any letter case, and a file may end after its last pair with no end
  // record at all.
  QTest::newRow("fiN") << QByteArray(" fiN");
  QTest::newRow("fin") << QByteArray(" fin");
  QTest::newRow("FIN") << QByteArray(" FIN");
  QTest::newRow("Fin") << QByteArray(" Fin");
  QTest::newRow("none: the file just ends") << QByteArray();
}

void TestGraphReader::endRecordInAnyCase() {
  QFETCH(QByteArray, endRecord);
  QByteArray content = graphFile("t", "r", "F(r)",
                                 {FixtureSeries{"a", "  -1   -1", "  0  1  1  0  9", std::nullopt, numberedPairs(3)},
                                  FixtureSeries{"b", "  -1   -1", "  0  1  1  0  9", std::nullopt, numberedPairs(2)}},
                                 endRecord);
  // Rubbish is added only when an end record stands before it to stop the reading.
  if (!endRecord.isEmpty()) content += "rubbish after the end\r\n";
  PlotState state;
  QCOMPARE(readThroughFile(state, content), ReadOutcome::Read);
  QCOMPARE(state.nseries, 2);
  QCOMPARE(state.series[2].nombre, QString("b"));
}

void TestGraphReader::blankBeforeLineEndShiftsValues() {
  // The empty token at the legend's line end becomes the count and every
  // later value moves by one token.
  const QByteArray content = graphFile(
      "t", "r", "F(r)", {FixtureSeries{"a", "  -1   -1 ", "  0  2  1  0  9", std::nullopt, {{1.0, 2.0}, {3.0, 4.0}}}});
  PlotState state;
  QCOMPARE(readThroughFile(state, content), ReadOutcome::ReadError);
  const Serie& s = state.series[1];
  // The count reads "" as 0, and the real count 2 becomes marcas. Style values 0 2 1 0 then fill
  // tipolinea, grosor, estilolinea and color. The old color 9 and pair x 1 become the first pair,
  // and the leftover tokens end in ReadError.
  QCOMPARE(s.npuntos, 0);
  QCOMPARE(s.marcas, 2);
  QCOMPARE(s.tipolinea, 0);
  QCOMPARE(s.grosor, 2);
  QCOMPARE(s.estilolinea, 1);
  QCOMPARE(s.color, 0);
  QCOMPARE(state.datosx[1][1], 9.0);
  QCOMPARE(state.datosy[1][1], 1.0);
}

void TestGraphReader::countZeroStillReadsOnePair() {
  const QByteArray content =
      graphFile("t", "r", "F(r)",
                {FixtureSeries{"a", "  -1   -1", "  0  1  1  0  9", 0, {{7.0, 8.0}}},
                 FixtureSeries{"b", "  -1   -1", "  0  1  1  0  12", std::nullopt, numberedPairs(4)}});
  PlotState state;
  QCOMPARE(readThroughFile(state, content), ReadOutcome::Read);
  QCOMPARE(state.nseries, 2);
  // A count of 0 still consumes one pair, putting (7, 8) in slot 1, so the second series is read
  // from the right place.
  QCOMPARE(state.series[1].npuntos, 0);
  QCOMPARE(state.datosx[1][1], 7.0);
  QCOMPARE(state.datosy[1][1], 8.0);
  QCOMPARE(state.series[2].npuntos, 4);
  QCOMPARE(state.series[2].color, 12);
}

void TestGraphReader::countWithoutDigitsIsZero() {
  QByteArray content =
      " t\r\n r\r\n F(r)\r\n a\r\n  -1   -1\r\n  none  0  1  1  0  9\r\n   0.10000E+01   "
      "0.20000E+01\r\n fiN\r\n";
  PlotState state;
  QCOMPARE(readThroughFile(state, content), ReadOutcome::Read);
  // The count token "none" has no digits and evaluates to 0; as with a zero count, one pair is
  // still read.
  QCOMPARE(state.series[1].npuntos, 0);
  QCOMPARE(state.datosx[1][1], 1.0);
}

void TestGraphReader::laterSlotsOfAnEarlierFileStay() {
  PlotState state;
  QCOMPARE(readThroughFile(state, programGraphFile(Program::EXP, 50)), ReadOutcome::Read);
  QCOMPARE(readThroughFile(state, scanFile(20)), ReadOutcome::Read);
  QCOMPARE(state.nseries, 1);
  QCOMPARE(state.series[1].npuntos, 20);
  // The second read sets nseries and the series it reads, but later slots stay as the first file
  // left them: series 2 is still visible with 50 points.
  QVERIFY(state.series[2].visible);
  QCOMPARE(state.series[2].npuntos, 50);
}

void TestGraphReader::readErrors_data() {
  QTest::addColumn<QByteArray>("content");
  const QByteArray good = programGraphFile(Program::EXP, 20);

  QByteArray noFinalBreak =
      graphFile("t", "r", "F(r)", {FixtureSeries{"a", "  -1   -1", "  0  1  1  0  9", std::nullopt, numberedPairs(3)}},
                QByteArray());
  // Chopping the final CR LF leaves the last pair without its line break, which is refused, though
  // a file may end after a complete pair.
  noFinalBreak.chop(2);
  QTest::newRow("last pair without line break") << noFinalBreak;

  std::vector<FixtureSeries> eleven(11,
                                    FixtureSeries{"s", "  -1   -1", "  0  1  1  0  9", std::nullopt, numberedPairs(2)});
  // Eleven series are refused.
  QTest::newRow("11th series") << graphFile("t", "r", "F(r)", eleven);
  QTest::newRow("truncated inside the pairs") << good.left(good.size() / 2);
  // Cut 5 bytes before the first line break past offset 400, so the file ends inside a pair
  // record.
  QTest::newRow("truncated inside a pair record") << good.left(good.indexOf("\r\n", 400) - 5);
  QTest::newRow("count above 1000000") << graphFile(
      "t", "r", "F(r)", {FixtureSeries{"a", "  -1   -1", "  0  1  1  0  9", 1000001, numberedPairs(2)}});
  QTest::newRow("colour beyond 32 bits") << graphFile(
      "t", "r", "F(r)", {FixtureSeries{"a", "  -1   -1", "  0  1  1  0  9999999999", std::nullopt, numberedPairs(2)}});
  QTest::newRow("three-digit exponent beyond the double range")
      << graphFile("t", "r", "F(r)",
                   {FixtureSeries{"a", "  -1   -1", "  0  1  1  0  9", std::nullopt, {{1.0, 1e308}, {2.0, 1.0}}}})
             .replace("0.10000+309", "0.10000+999");
  // The overflowing number sits in the legend record, so values outside the pairs are
  // range-checked too.
  QTest::newRow("number beyond the double range") << graphFile(
      "t", "r", "F(r)", {FixtureSeries{"a", "  -1   1E999", "  0  1  1  0  9", std::nullopt, numberedPairs(2)}});
  QTest::newRow("header only") << QByteArray(" ZMT fit\r\n r\r\n");
  QTest::newRow("empty file") << QByteArray();
}

void TestGraphReader::readErrors() {
  QFETCH(QByteArray, content);
  PlotState state;
  QCOMPARE(readThroughFile(state, content), ReadOutcome::ReadError);
}

void TestGraphReader::missingFileCannotBeOpened() {
  QTemporaryDir dir;
  PlotState state;
  state.ficherografico = dir.filePath("no such file");
  // A path that does not exist gives CannotOpen rather than ReadError.
  QCOMPARE(leefichero(state), ReadOutcome::CannotOpen);
}

void TestGraphReader::fileChoiceAndCaption_data() {
  QTest::addColumn<QString>("folder");
  QTest::addColumn<QString>("argument");
  QTest::addColumn<QString>("path");
  QTest::addColumn<QString>("caption");
  // Without an argument the file is Graph.dat in the folder. An argument is appended whole, blanks
  // kept, after one separator. The caption is titulobase, a hyphen, and the part after the last
  // '/', so " sub/x.dat " gives "x.dat " with its blank.
  QTest::newRow("no argument") << "/opt/zmt"
                               << ""
                               << "/opt/zmt/Graph.dat"
                               << "GRAPHICS-Graph.dat";
  QTest::newRow("scan file") << "/opt/zmt"
                             << "DATA_RES 1"
                             << "/opt/zmt/DATA_RES 1"
                             << "GRAPHICS-DATA_RES 1";
  QTest::newRow("argument taken whole") << "/opt/zmt"
                                        << " sub/x.dat "
                                        << "/opt/zmt/ sub/x.dat "
                                        << "GRAPHICS-x.dat ";
  // A folder that already ends in a separator gets no second one.
  QTest::newRow("folder with separator") << "/opt/zmt/"
                                         << ""
                                         << "/opt/zmt/Graph.dat"
                                         << "GRAPHICS-Graph.dat";
}

void TestGraphReader::fileChoiceAndCaption() {
  QFETCH(QString, folder);
  QFETCH(QString, argument);
  QFETCH(QString, path);
  QFETCH(QString, caption);
  PlotState state;
  state.titulobase = "GRAPHICS";
  state.ficherografico = chooseGraphFile(folder, argument);
  QCOMPARE(state.ficherografico, path);
  QCOMPARE(ponetitulo(state), caption);

  // With no file chosen, the caption ends in "(Sin Título)" instead of a file name.
  state.ficherografico.clear();
  QCOMPARE(ponetitulo(state), QString("GRAPHICS-(Sin Título)"));
}

}  // namespace zmt::plot

// Runs with a non-GUI application object, since these tests open no window.
QTEST_GUILESS_MAIN(zmt::plot::TestGraphReader)
#include "tst_graph_reader.moc"

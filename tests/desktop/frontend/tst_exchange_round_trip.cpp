// The files that cross to the fitting programs, written by the desktop
// program's own writers and read back by the programs' own readers: each
// fit form's design values, "ZMT.dat", the point table's path; and the
// graph and scan files the programs write, read back by the plot window and
// the report's extremum scan.
#include "frontend/fdp_form.h"
#include "frontend/fit_forms.h"
#include "tests/desktop/frontend/frontend_test_support.h"
#include "frontend/parameters_form.h"
#include "frontend/text_files.h"

#include "exchange/expansion_file.h"
#include "exchange/graph_format.h"
#include "models/exponential_model.h"
#include "models/gaussian_model.h"
#include "driver/graph_file.h"
#include "plot/graph_reader.h"
#include "models/harmonic_oscillator_model.h"
#include "models/point_table_model.h"
#include "process_io/record_file.h"
#include "models/trimmed_exponential_model.h"

#include <QRadioButton>

#include <cmath>
#include <sstream>
#include <vector>

namespace zmt::frontend {

using plot::PlotState;
using plot::readGraphContent;
using plot::Serie;

namespace {

// The file's bytes as the fitting program reads them.
std::string fileText(const QString& path) {
  // An unopenable file gives an empty string rather than an error, so a missing job file shows up
  // only through what the reader makes of empty text.
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
}

// Reads a job file with a model's reader; false when the reading failed.
bool readJob(zmt::driver::Model& model, const QString& path) {
  // The whole file goes to the reader as one text, under the unit and name constants the driver
  // defines for its job file.
  zmt::core::FreeFormReader reader(fileText(path), zmt::driver::kJobUnit, zmt::driver::kJobFile);
  model.read_job_file(reader);
  // The reader's message is logged only on failure, so a failing QVERIFY in a test comes with the
  // reason in the log.
  if (!reader.ok()) qWarning("%s", reader.error()->message().c_str());
  return reader.ok();
}

// A value as a pair field carries it: 0.ddddd, half a unit of the fifth
// digit at most off, and the mantissa is at least 0.1.
bool fiveDigits(double read, double written) { return std::fabs(read - written) <= 5e-5 * std::fabs(written); }

// The record file is closed before returning, so the read that follows on the same path sees the
// finished records.
void writeJob(const FitForm* fitForm, const QString& path) {
  RecordFile file(path);
  fitForm->writeJobRecords(file);
  file.close();
}

}  // namespace

// Every test works in a fresh program directory: init builds a new fixture and cleanup drops it,
// so forms and files never carry over between tests or data rows.
class TestExchangeRoundTrip : public QObject {
  Q_OBJECT
 private slots:
  // QtTest calls this before each test function and before each data row of a data-driven test.
  void init() {
    fixture_ = std::make_unique<ProgramDirFixture>();
    // Called only for its effect, which the form<T>() lookups in the tests need; the window it
    // returns is not kept.
    fixture_->mainWindow();
    // The value-list split keeps its scratch file in the current directory.
    QDir::setCurrent(session::directorio);
  }
  // Resetting the fixture destroys the program directory and everything the last test wrote into
  // it.
  void cleanup() { fixture_.reset(); }

  void termFormsDesignValues_data();
  void termFormsDesignValues();
  void trimmedExponentialBoxTypes_data();
  void trimmedExponentialBoxTypes();
  void harmonicDesignValues();
  void expansionDesignValues();
  void pointTablePath_data();
  void pointTablePath();
  void graphFileOfAFinishedRun();
  void scanFileOfAnIteration();

 private:
  std::unique_ptr<ProgramDirFixture> fixture_;
};

// Every analytic form opens with 1001 points, one function, r_last 20.0
// and the lists 0, 1, 1.
void checkTermDesignValues(const zmt::models::RadialTermsModel& model) {
  // The comparisons are exact, e.g. 20.0 written must read back as 20.0, so the form and the
  // model's reader must agree on every design value.
  QCOMPARE(model.ndata_, 1001);
  QCOMPARE(model.nfun, 1);
  QCOMPARE(model.r_last, 20.0);
  QCOMPARE(model.model_rpow, std::vector<std::int32_t>{0});
  QCOMPARE(model.model_coef, std::vector<double>{1.0});
  QCOMPARE(model.model_expo, std::vector<double>{1.0});
}

// Each row names a form; the test branches on the name to pick the writer and the matching model.
void TestExchangeRoundTrip::termFormsDesignValues_data() {
  QTest::addColumn<QString>("formName");
  QTest::newRow("Gaussian") << "Gaussian";
  QTest::newRow("Exponentials") << "Exponentials";
}

void TestExchangeRoundTrip::termFormsDesignValues() {
  QFETCH(QString, formName);
  const QString path = fixture_->path("Function.dat");
  // Both model types go through checkTermDesignValues, so one check covers the Gaussian and the
  // exponential forms alike; only the model that reads the file differs.
  if (formName == "Gaussian") {
    writeJob(form<Gaussian>(), path);
    zmt::models::GaussianModel model;
    QVERIFY(readJob(model, path));
    checkTermDesignValues(model);
  } else {
    writeJob(form<Exponentials>(), path);
    zmt::models::ExponentialModel model;
    QVERIFY(readJob(model, path));
    checkTermDesignValues(model);
  }
}

// Each row's value is an index into the form's Option1 radio buttons.
void TestExchangeRoundTrip::trimmedExponentialBoxTypes_data() {
  QTest::addColumn<int>("option");
  QTest::newRow("TtSTO, the design choice") << 0;
  QTest::newRow("hard box") << 1;
  QTest::newRow("soft box") << 2;
}

void TestExchangeRoundTrip::trimmedExponentialBoxTypes() {
  QFETCH(int, option);
  auto* trim = form<TrimExponentials>();
  // The radio is checked before writing, and the box type read back must equal its index, e.g.
  // option 2 reads back as box_type 2.
  trim->Option1[option]->setChecked(true);
  const QString path = fixture_->path("Function.dat");
  writeJob(trim, path);
  zmt::models::TrimmedExponentialModel model;
  QVERIFY(readJob(model, path));
  checkTermDesignValues(model);
  // The trimmed form also writes delta, whose design value is 5.0.
  QCOMPARE(model.delta, 5.0);
  QCOMPARE(model.box_type, option);
}

// The harmonic model reads hbar, force, mass and quantum-number lists instead of powers and
// exponents, so checkTermDesignValues does not apply and each field is checked here.
void TestExchangeRoundTrip::harmonicDesignValues() {
  const QString path = fixture_->path("Function.dat");
  writeJob(form<Harmonic>(), path);
  zmt::models::HarmonicOscillatorModel model;
  QVERIFY(readJob(model, path));
  QCOMPARE(model.ndata_, 1001);
  QCOMPARE(model.nfun, 1);
  QCOMPARE(model.r_last, 20.0);
  QCOMPARE(model.hbar, 1.0);
  QCOMPARE(model.model_coef, std::vector<double>{1.0});
  QCOMPARE(model.model_force, std::vector<double>{1.0});
  QCOMPARE(model.model_mass, std::vector<double>{1.0});
  QCOMPARE(model.model_nquant, std::vector<std::int32_t>{0});
}

void TestExchangeRoundTrip::expansionDesignValues() {
  writeZmtDat();
  // ZMT.dat is read with the exchange library's own expansion reader, which is what the fitting
  // programs read it with.
  zmt::core::FreeFormReader reader(fileText(fixture_->path("ZMT.dat")), 4, "ZMT.dat");
  const zmt::exchange::ExpansionParameters params = zmt::exchange::read_expansion_records(reader);
  QVERIFY(reader.ok());
  QCOMPARE(params.r0_min, 0.5);
  QCOMPARE(params.r0_max, 10.0);
  QCOMPARE(params.npower, 0);
  QCOMPARE(params.multiplier, 3.0);
  QCOMPARE(params.nterms, 3);
  QCOMPARE(params.nsearch, 200);
  QCOMPARE(params.niter, 10);
}

// A blank and a comma can end a free-form field, so these rows check that the path still comes
// back whole.
void TestExchangeRoundTrip::pointTablePath_data() {
  QTest::addColumn<QString>("table");
  QTest::newRow("plain") << "/data/run1/table.txt";
  QTest::newRow("with a blank") << "/data/run 1/table.txt";
  QTest::newRow("with a comma") << "/data/a,b/table.txt";
}

void TestExchangeRoundTrip::pointTablePath() {
  QFETCH(QString, table);
  const QString path = fixture_->path("Function.dat");
  {
    // The scope destroys the record file once it is closed, before the model opens the same path.
    RecordFile file(path);
    writePointTableJob(file, tablePathRecord(table));
    file.close();
  }
  // The model's console output goes into this string and stays out of the test log.
  std::ostringstream console;
  zmt::process_io::RecordSink consoleSink(console, "\n");
  zmt::models::PointTableModel model(consoleSink, fixture_->path(QString()).toStdString());
  model.read_job_text(fileText(path));
  std::string read = model.data_file;
  // Trailing blanks are trimmed before comparing. A value of only blanks becomes empty:
  // find_last_not_of gives npos, and npos + 1 wraps to 0.
  read.erase(read.find_last_not_of(' ') + 1);
  QCOMPARE(QString::fromStdString(read), table);
}

// The programs' graph writer read by the plot window: titles, series
// names, styles and the pairs to the five digits of their fields.
void TestExchangeRoundTrip::graphFileOfAFinishedRun() {
  // Three points are enough to check each series' x column and both curves at values that can be
  // worked out by hand.
  zmt::core::ModelGrid grid(3);
  grid.r = {0.0, 1.0, 2.0};
  grid.f = {2.0, 1.0, 0.5};
  zmt::exchange::ExpansionParameters params;
  params.nterms = 1;
  params.multiplier = 1.0;
  const zmt::driver::Coefficients coef{1.0};
  // The writer puts Graph.dat in the directory it is given, and the plot reader reads it back from
  // there below.
  zmt::driver::write_graph_file(fixture_->path(QString()).toStdString(),
                                {.profile = zmt::driver::profile_of(zmt::driver::Program::HarmonicOscillator),
                                 .grid = grid,
                                 .points = {1, 2, 3},
                                 .sum_f = 3.5,
                                 .sum_s = 2.0,
                                 .r0_opt = 1.5,
                                 .params = params,
                                 .coef = coef,
                                 .original_as_segments = false,
                                 .cut_step = std::nullopt});

  PlotState state;
  readGraphContent(state, fixture_->read("Graph.dat"));
  QCOMPARE(state.titulo, QString("ZMT fit"));
  QCOMPARE(state.etiquetax, QString("r"));
  QCOMPARE(state.etiquetay, QString("H(r)"));
  QCOMPARE(state.nseries, 3);
  // The third series has no name, line type 1, colour 0 and y values that are all zero.
  const QStringList names{"ORIGINAL FUNCTION H(r)", "FITTING ZMT FUNCTION S(r)", ""};
  const int lineTypes[] = {2, 2, 1};
  const int colours[] = {9, 12, 0};
  // Series are indexed from 1, so slot 0 of state.series is never checked.
  for (int s = 1; s <= 3; ++s) {
    const Serie& serie = state.series[static_cast<std::size_t>(s)];
    QCOMPARE(serie.nombre, names[s - 1]);
    QCOMPARE(serie.leyendax, -1.0);
    QCOMPARE(serie.leyenday, -1.0);
    QCOMPARE(int(serie.npuntos), 3);
    QCOMPARE(int(serie.marcas), 0);
    QCOMPARE(int(serie.tipolinea), lineTypes[s - 1]);
    QCOMPARE(int(serie.grosor), 1);
    QCOMPARE(int(serie.estilolinea), 0);
    QCOMPARE(serie.color, colours[s - 1]);
  }
  // S(r) = (1.5 - r) / 2 below r0 = 1.5, and 0 from there on.
  const double fitted[] = {0.75, 0.25, 0.0};
  for (std::size_t k = 1; k <= 3; ++k) {
    // All three series share the grid's r values as their x column.
    for (std::size_t s = 1; s <= 3; ++s) QCOMPARE(state.datosx[s][k], grid.r[k - 1]);
    // The original curve is divided by sum_f, e.g. 2.0 / 3.5 ≈ 0.571429, which the pair field
    // holds only to five digits, so it is compared within half a unit of the fifth digit.
    QVERIFY(fiveDigits(state.datosy[1][k], grid.f[k - 1] / 3.5));
    // The fitted values 0.75, 0.25 and 0 fit in five digits exactly, so they are compared with no
    // tolerance.
    QCOMPARE(state.datosy[2][k], fitted[k - 1]);
    QCOMPARE(state.datosy[3][k], 0.0);
  }
}

// A scan file as the search writes it, read back by the report's extremum
// scan and by the plot window.
void TestExchangeRoundTrip::scanFileOfAnIteration() {
  // The middle error has a three-digit exponent, e-102, and is negative, so the written field must
  // carry both for the exact reads below to pass.
  const std::vector<std::pair<double, double>> pairs{{0.5, 3.0e-3}, {0.75, -1.25e-102}, {1.0, 2.5e-4}};
  {
    // Scan number 1 of three pairs; the scope closes the file before either reader opens it.
    zmt::driver::ScanFile scan(fixture_->path(QString()).toStdString(), 1, static_cast<std::int32_t>(pairs.size()));
    for (const auto& [r0, error] : pairs) scan.write_pair(r0, error);
    scan.close();
  }
  // The scan file's name contains a blank, and both readers open it by that exact path.
  QCOMPARE(QString::fromStdString(zmt::exchange::scan_file_name(1)), QString("DATA_RES 1"));

  zmt::core::FreeFormReader reader(fileText(fixture_->path("DATA_RES 1")), zmt::driver::kGraphUnit, "DATA_RES 1");
  // The head is skipped first; the pairs are then read in the order they were written.
  zmt::exchange::skip_scan_head(reader);
  for (const auto& [r0, error] : pairs) {
    double readR0 = 0.0, readError = 0.0;
    zmt::exchange::read_scan_pair(reader, readR0, readError);
    QVERIFY(reader.ok());
    QCOMPARE(readR0, r0);
    QCOMPARE(readError, error);
  }

  PlotState state;
  // The plot window reads the same scan file as one series titled ERROR FIT.
  readGraphContent(state, fixture_->read("DATA_RES 1"));
  QCOMPARE(state.titulo, QString("ERROR FIT"));
  QCOMPARE(state.nseries, 1);
  QCOMPARE(int(state.series[1].npuntos), 3);
  QCOMPARE(int(state.series[1].tipolinea), 2);
  QCOMPARE(state.series[1].color, 12);
  for (std::size_t k = 1; k <= 3; ++k) {
    QCOMPARE(state.datosx[1][k], pairs[k - 1].first);
    QCOMPARE(state.datosy[1][k], pairs[k - 1].second);
  }
}

}  // namespace zmt::frontend

// QTEST_MAIN supplies main(); the moc include is needed because the Q_OBJECT class is declared in
// this .cpp file.
QTEST_MAIN(zmt::frontend::TestExchangeRoundTrip)
#include "tst_exchange_round_trip.moc"

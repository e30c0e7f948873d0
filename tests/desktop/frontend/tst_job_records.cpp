// The records each form writes, made from box values alone: no widget, no
// window system. Each fit form's job file and saved model file for given
// box texts, and the written bytes against the value-list split through its
// scratch file.
#include "frontend/fit_form_design.h"
#include "frontend/job_records.h"
#include "frontend/file_failure.h"
#include "frontend/platform/ansi_codepage.h"
#include "frontend/saved_model_file.h"
#include "frontend/text_files.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace zmt::frontend {

using BoxTexts = QMap<QString, QString>;

namespace {

// Maps a row's form name to its design. Any other name, "Ubox" included, gives the box-function
// design.
const FitFormDesign& designNamed(const QString& name) {
  if (name == "Gaussian") return gaussianDesign();
  if (name == "Exponentials") return exponentialsDesign();
  if (name == "TrimExponentials") return trimExponentialsDesign();
  if (name == "Harmonic") return harmonicDesign();
  return boxFunctionDesign();
}

// The boxes as the form opens, changed by `changes`.
BoxTexts designTexts(const FitFormDesign& design, const BoxTexts& changes = {}) {
  BoxTexts texts;
  for (const BoxDesign& box : design.boxes) texts.insert(box.name, QString::fromUtf8(box.designText));
  // insert replaces a box's design text, so the changes win. A name the design lacks is added as
  // an extra key.
  for (auto change = changes.cbegin(); change != changes.cend(); ++change) texts.insert(change.key(), change.value());
  return texts;
}

// An unopenable or absent file reads as empty bytes, so it fails a comparison instead of stopping
// the test.
QByteArray fileBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

// Runs with no widgets at all, checking records built from plain box texts and the files written
// from them.
class TestJobRecords : public QObject {
  Q_OBJECT
 private slots:
  void formRecords_data();
  void formRecords();
  void everyLabelOfTheExchangeLayoutIsWritten_data();
  void everyLabelOfTheExchangeLayoutIsWritten();
  void writtenBytesMatchTheSplitThroughTheScratchFile_data();
  void writtenBytesMatchTheSplitThroughTheScratchFile();
  void expansionRecordsOfTheSevenBoxes();
  void boxFunctionSavedFileReadsBack();
  void boxFunctionSavedFileOneRecordShortIsRefused();
};

void TestJobRecords::formRecords_data() {
  QTest::addColumn<QString>("form");
  // The option column is the record of the form's option group (the box type, or R/I for the box
  // function), and it is empty for forms without one.
  QTest::addColumn<bool>("savedFile");  // the saved model file's layout, not the job file's
  QTest::addColumn<BoxTexts>("changes");
  QTest::addColumn<QString>("option");
  QTest::addColumn<QStringList>("records");

  QTest::newRow("Gaussian, design values") << "Gaussian" << false << BoxTexts{} << ""
                                           << QStringList{"DATA NUMBER:",
                                                          "1001",
                                                          "NUMBER OF GAUSSIAN FUNCTIONS:",
                                                          "1",
                                                          "LAST VALUE OF R:",
                                                          "20.0",
                                                          "R POWER:",
                                                          "0",
                                                          "GAUSSIAN FUNCTIONS COEFFICIENTS:",
                                                          "1",
                                                          "GAUSSIAN FUNCTIONS EXPONENTS:",
                                                          "1"};
  // Single-value boxes are written as typed, blanks kept (" 2002 "). List boxes are split on line
  // breaks and commas, their items trimmed and empty items dropped, so " 1.5 \n\n2.5\n3\n" gives
  // 1.5, 2.5 and 3. Quotes keep "4,5" as one item and are removed.
  QTest::newRow("Gaussian, boxes as typed, lists split") << "Gaussian" << false
                                                         << BoxTexts{{"Text1", " 2002 "},
                                                                     {"Text2", "3"},
                                                                     {"Text4", "0\n1, 2"},
                                                                     {"Text5", " 1.5 \n\n2.5\n3\n"},
                                                                     {"Text6", "\"4,5\"\n6\n7"}}
                                                         << ""
                                                         << QStringList{"DATA NUMBER:",
                                                                        " 2002 ",
                                                                        "NUMBER OF GAUSSIAN FUNCTIONS:",
                                                                        "3",
                                                                        "LAST VALUE OF R:",
                                                                        "20.0",
                                                                        "R POWER:",
                                                                        "0",
                                                                        "1",
                                                                        "2",
                                                                        "GAUSSIAN FUNCTIONS COEFFICIENTS:",
                                                                        "1.5",
                                                                        "2.5",
                                                                        "3",
                                                                        "GAUSSIAN FUNCTIONS EXPONENTS:",
                                                                        "4,5",
                                                                        "6",
                                                                        "7"};
  // Empty single-value boxes still give their empty records. An empty list, or a blank one such as
  // " \n", gives no items, so its label is followed at once by the next label.
  QTest::newRow("Gaussian, empty boxes: empty records, no list items")
      << "Gaussian" << false
      << BoxTexts{{"Text1", ""}, {"Text2", ""}, {"Text3", ""}, {"Text4", ""}, {"Text5", " \n"}, {"Text6", ""}} << ""
      << QStringList{"DATA NUMBER:",
                     "",
                     "NUMBER OF GAUSSIAN FUNCTIONS:",
                     "",
                     "LAST VALUE OF R:",
                     "",
                     "R POWER:",
                     "GAUSSIAN FUNCTIONS COEFFICIENTS:",
                     "GAUSSIAN FUNCTIONS EXPONENTS:"};
  QTest::newRow("Exponentials, design values") << "Exponentials" << false << BoxTexts{} << ""
                                               << QStringList{"DATA NUMBER:",
                                                              "1001",
                                                              "EXPONENTIAL FUNCTIONS NUMBER:",
                                                              "1",
                                                              "LAST VALUE OF R:",
                                                              "20.0",
                                                              "R POWER:",
                                                              "0",
                                                              "EXPONENTIAL FUNCTIONS COEFFICIENTS:",
                                                              "1",
                                                              "EXPONENTIAL FUNCTIONS EXPONENTS:",
                                                              "1"};
  // Text7 is DELTA. The option record "2" goes under BOX TYPE, right after it and before R POWER.
  QTest::newRow("TrimExponentials, soft box: DELTA and the option record")
      << "TrimExponentials" << false << BoxTexts{{"Text7", "2.5"}} << "2"
      << QStringList{"DATA NUMBER:",
                     "1001",
                     "EXPONENTIAL FUNCTIONS NUMBER:",
                     "1",
                     "LAST VALUE OF R:",
                     "20.0",
                     "DELTA VALUE:",
                     "2.5",
                     "BOX TYPE:",
                     "2",
                     "R POWER:",
                     "0",
                     "EXPONENTIAL FUNCTIONS COEFFICIENTS:",
                     "1",
                     "EXPONENTIAL FUNCTIONS EXPONENTS:",
                     "1"};
  // The saved layout has neither DELTA nor the box type, even when both are given.
  QTest::newRow("TrimExponentials, saved file: no DELTA, no box type")
      << "TrimExponentials" << true << BoxTexts{{"Text7", "2.5"}} << "1"
      << QStringList{"DATA NUMBER:",
                     "1001",
                     "EXPONENTIAL FUNCTIONS NUMBER:",
                     "1",
                     "LAST VALUE OF R:",
                     "20.0",
                     "R POWER:",
                     "0",
                     "EXPONENTIAL FUNCTIONS COEFFICIENTS:",
                     "1",
                     "EXPONENTIAL FUNCTIONS EXPONENTS:",
                     "1"};
  // The job file takes Text8, Text7, Text4, Text5 and Text6 in that order, while the form shows
  // its boxes in another order.
  QTest::newRow("Harmonic: boxes in the order of the file, not of the form")
      << "Harmonic" << false
      << BoxTexts{{"Text8", "0.5"}, {"Text7", "7"}, {"Text4", "4"}, {"Text5", "5"}, {"Text6", "6"}} << ""
      << QStringList{"DATA NUMBER:",
                     "1001",
                     "NUMBER OF HARMONIC OSCILLATOR WAVE FUNCTIONS:",
                     "1",
                     "LAST VALUE OF R:",
                     "20.0",
                     "REDUCED PLANCK CONSTANT:",
                     "0.5",
                     "HARMONIC OSCILLATOR WAVE FUNCTIONS COEFFICIENTS:",
                     "7",
                     "HARMONIC OSCILLATOR WAVE FUNCTIONS FREQUENCIES:",
                     "4",
                     "HARMONIC OSCILLATOR WAVE FUNCTIONS MASSES:",
                     "5",
                     "HARMONIC OSCILLATOR WAVE FUNCTIONS n VALUES:",
                     "6"};
  // The saved file reuses the Gaussian labels: Text4 goes under R POWER, Text5 under the
  // coefficients and Text6 under the exponents. Text8 and Text7 are not saved.
  QTest::newRow("Harmonic, saved file: six boxes under the Gaussian labels")
      << "Harmonic" << true
      << BoxTexts{{"Text8", "0.5"}, {"Text7", "7"}, {"Text4", "4"}, {"Text5", "5"}, {"Text6", "6"}} << ""
      << QStringList{"DATA NUMBER:",
                     "1001",
                     "NUMBER OF GAUSSIAN FUNCTIONS:",
                     "1",
                     "LAST VALUE OF R:",
                     "20.0",
                     "R POWER:",
                     "4",
                     "GAUSSIAN FUNCTIONS COEFFICIENTS:",
                     "5",
                     "GAUSSIAN FUNCTIONS EXPONENTS:",
                     "6"};
  // Text7 is the chosen instant, and the option record "I" closes the file. The other values are
  // the design texts.
  QTest::newRow("Box function, imaginary part") << "Ubox" << false << BoxTexts{{"Text7", "0.25"}} << "I"
                                                << QStringList{"DATA NUMBER:",
                                                               "1001",
                                                               "INITIAL BOX LENGTH:",
                                                               "1",
                                                               "QUANTUM NUMBER (n):",
                                                               "1",
                                                               "FINAL BOX LENGTH:",
                                                               "7",
                                                               "PARTICLE MASS:",
                                                               "1",
                                                               "NUMBER OF BASIS FUNCTIONS:",
                                                               "5",
                                                               "SELECT INSTANT (TIME):",
                                                               "0.25",
                                                               "PART OF THE WAVEFUNCTION R=REAL, I=IMAGINARY",
                                                               "I"};
}

void TestJobRecords::formRecords() {
  QFETCH(QString, form);
  QFETCH(bool, savedFile);
  QFETCH(BoxTexts, changes);
  QFETCH(QString, option);
  QFETCH(QStringList, records);
  const FitFormDesign& design = designNamed(form);
  // The boxes as the form would hold them, paired with the option record.
  const FormValues values{designTexts(design, changes), option};
  QCOMPARE(layoutRecords(savedFile ? design.savedLayout : design.jobLayout, values), records);
}

void TestJobRecords::everyLabelOfTheExchangeLayoutIsWritten_data() {
  QTest::addColumn<QString>("form");
  QTest::newRow("Gaussian") << "Gaussian";
  QTest::newRow("Exponentials") << "Exponentials";
  QTest::newRow("TrimExponentials") << "TrimExponentials";
  QTest::newRow("Harmonic") << "Harmonic";
  QTest::newRow("Ubox") << "Ubox";
}

// A field of the exchanged layout that no box of the form fills would
// leave its label without a value and shift every later record.
void TestJobRecords::everyLabelOfTheExchangeLayoutIsWritten() {
  QFETCH(QString, form);
  const std::vector<JobRecord>& layout = designNamed(form).jobLayout;
  // Steps through the layout in pairs: each even entry must be a label, followed by an entry that
  // is not a label. For a layout of twelve entries, k runs 0, 2, ..., 10. An odd count fails at
  // the last label, and the failure message names that label's text.
  for (std::size_t k = 0; k < layout.size(); k += 2) {
    QCOMPARE(layout[k].kind, JobRecord::Kind::Label);
    QVERIFY2(k + 1 < layout.size() && layout[k + 1].kind != JobRecord::Kind::Label, layout[k].text);
  }
}

void TestJobRecords::writtenBytesMatchTheSplitThroughTheScratchFile_data() {
  QTest::addColumn<QString>("list");
  // Each row is the text of Text6, the last list box of the Gaussian form.
  QTest::newRow("design text") << "0\n";
  QTest::newRow("commas, blanks and empty lines") << " 1, 2 \n\n3,,4\n";
  QTest::newRow("quoted item") << "\"1,5\" x, 2";
  // Both sides go through toAnsi, so characters the code page lacks only need to be handled the
  // same way in the job file and in the split.
  QTest::newRow("code page: middle dot, euro sign") << QString::fromUtf8("1\u00B72\n\u20AC3");
  QTest::newRow("code page: unmappable characters") << QString::fromUtf8("\u2713 1\n\u4E2D,2");
}

// The job file's bytes are the records in the code page of the exchanged
// files, and equal what the value-list split through "SCRACH1" writes;
// "SCRACH1" is left holding the last list box's text.
void TestJobRecords::writtenBytesMatchTheSplitThroughTheScratchFile() {
  QFETCH(QString, list);
  QTemporaryDir dir;
  QVERIFY(dir.isValid());
  const QString old = QDir::currentPath();
  // The files are opened by bare name, and the split writes "SCRACH1" in the current directory, so
  // the test works inside a temporary one and restores the old directory after reading.
  QVERIFY(QDir::setCurrent(dir.path()));
  const FitFormDesign& design = gaussianDesign();
  // Text4 gets a value so that an earlier list box is split before Text6, which leaves "SCRACH1"
  // holding Text6's text.
  const FormValues values{designTexts(design, {{"Text4", "9"}, {"Text6", list}}), ""};
  {
    // The scope ends both files before they are read back.
    RecordFile file("Function.dat");
    writeLayoutRecords(file, design.jobLayout, values);
    file.close();
    RecordFile split("split.dat");
    // The split starts with the exponents label so its bytes equal the tail of the job file.
    split.write("GAUSSIAN FUNCTIONS EXPONENTS:");
    writeValueList(split, list);
    split.close();
  }
  const QByteArray written = fileBytes("Function.dat");
  const QByteArray scratch = fileBytes("SCRACH1");
  const QByteArray splitBytes = fileBytes("split.dat");
  QDir::setCurrent(old);

  QByteArray expected;
  // The expected bytes are the layout's records, each converted to the code page and ended with CR
  // LF.
  for (const QString& record : layoutRecords(design.jobLayout, values)) expected += platform::toAnsi(record) + "\r\n";
  QCOMPARE(written, expected);
  QVERIFY(written.endsWith(splitBytes));
  // The scratch file keeps the raw, unsplit text of the last list box plus CR LF.
  QCOMPARE(scratch, platform::toAnsi(list) + "\r\n");
}

// "ZMT.dat": the upper end of the interval follows the lower end with no
// label; every other value has its label before it.
void TestJobRecords::expansionRecordsOfTheSevenBoxes() {
  using zmt::exchange::ExpansionField;
  // The leading blank of " 10" must survive into its record.
  const QMap<ExpansionField, QString> boxes{{ExpansionField::R0Min, "0.5"}, {ExpansionField::R0Max, "10.0"},
                                            {ExpansionField::NPower, "0"},  {ExpansionField::Multiplier, "3.0"},
                                            {ExpansionField::NTerms, "3"},  {ExpansionField::NSearch, "200"},
                                            {ExpansionField::NIter, " 10"}};
  // expansionRecords asks the callback for each field's text, so no Parameters form is needed.
  const QStringList records = expansionRecords([&](ExpansionField field) { return boxes.value(field); });
  QCOMPARE(records, (QStringList{"Interval for searching the optimal R0:", "0.5", "10.0", "ZMT power (n):", "0",
                                 "Multiplier N:", "3.0", "ZMT terms number (kmax):", "3", "Searching points:", "200",
                                 "Iterations number (niter):", " 10"}));
}

// The box-function form reads its saved file record by record: what its
// records hold comes back into the same boxes and option group.
void TestJobRecords::boxFunctionSavedFileReadsBack() {
  const FitFormDesign& design = boxFunctionDesign();
  // " 7.5" and "0,25" must come back unchanged, so reading back neither trims nor splits on
  // commas.
  const FormValues saved{designTexts(design, {{"Text4", " 7.5"}, {"Text7", "0,25"}}), "I"};
  // Records joined by CR LF with a final CR LF, as the saved file holds them.
  const QString text = layoutRecords(design.savedLayout, saved).join("\r\n") + "\r\n";
  // "box.dat" is used only to name the file in failures.
  const FormValues read = readOneRecordEach(text, design.savedLayout, "box.dat");
  QCOMPARE(read.boxes, saved.boxes);
  QCOMPARE(read.optionRecord, QString("I"));
}

void TestJobRecords::boxFunctionSavedFileOneRecordShortIsRefused() {
  const FitFormDesign& design = boxFunctionDesign();
  // Built with option "R", then the last record, the option, is dropped.
  QStringList records = layoutRecords(design.savedLayout, {designTexts(design), "R"});
  records.removeLast();
  try {
    // Joined with bare '\n' and no final line end, so it is the shortness that must cause the
    // refusal.
    readOneRecordEach(records.join("\n"), design.savedLayout, "box.dat");
    QFAIL("a file one record short was read");
  } catch (const FileFailure& failure) {
    // The failure reports that the file ended early and carries the path it was given.
    QCOMPARE(failure.kind, FileFailure::Kind::EndsEarly);
    QCOMPARE(failure.path, QString("box.dat"));
  }
}

}  // namespace zmt::frontend

// No GUI is needed: the records and files are made from strings alone.
QTEST_GUILESS_MAIN(zmt::frontend::TestJobRecords)
#include "tst_job_records.moc"

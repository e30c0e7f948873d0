// The fit forms and the expansion parameters: missing-field messages, the
// job files and "ZMT.dat" byte for byte, the box type and DELTA, the upper
// end of the r0 interval, and the Submit's guards and file failures.
#include "frontend/fit_forms.h"
#include "tests/desktop/frontend/frontend_test_support.h"
#include "frontend/message_form.h"
#include "frontend/parameters_form.h"
#include "frontend/report_viewer.h"
#include "frontend/submit_sequence.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace zmt::frontend {

namespace {

// Builds the exact bytes expected on disk: each record in Latin-1 followed by CR LF, the last one
// included, so {"A", "1"} gives "A\r\n1\r\n" and an empty list gives no bytes.
QByteArray crlf(const QStringList& records) {
  QByteArray bytes;
  for (const QString& r : records) bytes += r.toLatin1() + "\r\n";
  return bytes;
}

// The "ZMT.dat" expected when the Parameters boxes keep their design values: twelve records, the
// interval label followed by both of its ends with no label between them, then five label and
// value pairs.
const QByteArray kDesignZmtDat =
    crlf({"Interval for searching the optimal R0:", "0.5", "10.0", "ZMT power (n):", "0", "Multiplier N:", "3.0",
          "ZMT terms number (kmax):", "3", "Searching points:", "200", "Iterations number (niter):", "10"});

// Opens a fit form the way a user does, through the main window's menu action named by `item`,
// then returns the first visible FitForm among the top-level windows, or nullptr if the action
// showed none.
FitForm* openForm(frmPrincipal* main, const QString& item) {
  menuAction(main, item.toLatin1())->trigger();
  // Only visible forms count, because forms created unseen by form<...>() or hidden by Retain are
  // also top-level FitForms.
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* f = qobject_cast<FitForm*>(w); f && f->isVisible()) return f;
  return nullptr;
}

}  // namespace

// Each test function, and each data row of a data-driven one, gets a fresh ProgramDirFixture from
// init, and cleanup destroys it afterwards. Fake programs, files and forms from one run therefore
// do not meet the next.
class TestFitForms : public QObject {
  Q_OBJECT
 private slots:
  void init();
  void cleanup() { fixture_.reset(); }

  void formsShowTheirDesign_data();
  void formsShowTheirDesign();
  void missingFieldMessagesInOrder_data();
  void missingFieldMessagesInOrder();
  void submitWritesTheDesignJobFile_data();
  void submitWritesTheDesignJobFile();
  void submitWritesTypedTextAsIs();
  void trimBoxTypeAndDelta_data();
  void trimBoxTypeAndDelta();
  void trimLastValueSetsTheUpperEnd_data();
  void trimLastValueSetsTheUpperEnd();
  void parametersWrittenInRecordOrder();
  void submitShowsTheReportInEditor();
  void missingProgramIsReportedWithoutAReport();
  void secondSubmitIsRefusedWhileAJobRuns();
  void fileFailuresNameTheFileAndKeepTheValues_data();
  void fileFailuresNameTheFileAndKeepTheValues();
  void exitDuringAJobStopsWaiting();

 private:
  std::unique_ptr<ProgramDirFixture> fixture_;
  // Taken from the fixture in init and shown there. It is not used once cleanup has reset
  // fixture_.
  frmPrincipal* main_ = nullptr;
};

void TestFitForms::init() {
  fixture_ = std::make_unique<ProgramDirFixture>();
  main_ = fixture_->mainWindow();
  main_->show();
}

// Each row pairs a menu item with the labels its form must show from top to bottom. The texts are
// matched exactly, so the harmonic form's " MASSES:" needs its leading blank, and only the trimmed
// form has "DELTA:" as its fourth label.
void TestFitForms::formsShowTheirDesign_data() {
  QTest::addColumn<QString>("item");
  QTest::addColumn<QStringList>("labels");
  QTest::newRow("gaussian") << "name_gaussian"
                            << QStringList{"DATA NUMBER:", "GAUSSIANS NUMBER:",       "LAST VALUE OF r:",
                                           "POWERS OF r:", "GAUSSIANS COEFFICIENTS:", "GAUSSIANS EXPONENTS:"};
  QTest::newRow("trimmed") << "name_trimexponential"
                           << QStringList{
                                  "DATA NUMBER:", "EXPONENTIALS NUMBER:",       "LAST VALUE OF r:",       "DELTA:",
                                  "POWERS OF r:", "EXPONENTIALS COEFFICIENTS:", "EXPONENTIALS EXPONENTS:"};
  QTest::newRow("exponential") << "name_exponential"
                               << QStringList{"DATA NUMBER:", "EXPONENTIALS NUMBER:",       "LAST VALUE OF r:",
                                              "POWERS OF r:", "EXPONENTIALS COEFFICIENTS:", "EXPONENTIALS EXPONENTS:"};
  QTest::newRow("harmonic")
      << "name_oscillator"
      << QStringList{"DATA NUMBER:",  "HARMONICS NUMBER:",    "LAST VALUE OF r:", "REDUCED PLANCK CONSTANT:",
                     "COEFFICIENTS:", "FORCE CONSTANTS (k):", " MASSES:",         "VALUES OF n (Max. 20):"};
}

void TestFitForms::formsShowTheirDesign() {
  QFETCH(QString, item);
  QFETCH(QStringList, labels);
  FitForm* fitForm = openForm(main_, item);
  QVERIFY(fitForm);
  // Sizing the form to its hint settles the label positions and the width before they are read
  // below.
  fitForm->adjustSize();
  // Labels from top to bottom, in the order of the boxes.
  QList<QLabel*> found;
  // Labels whose text is not in the list are ignored. If a listed text is found twice, it appears
  // twice in `order` and the comparison fails.
  for (QLabel* label : fitForm->findChildren<QLabel*>())
    if (labels.contains(label->text())) found << label;
  // Sorted by vertical position only. std::sort is not stable, so two listed labels on the same
  // row would come out in no fixed order.
  std::sort(found.begin(), found.end(), [](QLabel* a, QLabel* b) { return a->y() < b->y(); });
  QStringList order;
  for (QLabel* label : found) order << label->text();
  QCOMPARE(order, labels);
  QCOMPARE(fitForm->Command1->text(), QString("Retain"));
  QCOMPARE(fitForm->Command2->text(), QString("Submit"));
  // Label7 is the progress label: bold and hidden until a job runs.
  QCOMPARE(fitForm->Label7->text(), QString("Calculating...."));
  QVERIFY(fitForm->Label7->font().bold());
  QVERIFY(fitForm->Label7->isHidden());
  // The title bar has room for the whole caption ("Combination of
  // exponential functions" is the longest) in a bold face, beside its buttons.
  QFont titleFont = QApplication::font();
  titleFont.setBold(true);
  // The 100 extra pixels are the room left for the title bar's own buttons beside the bold
  // caption.
  QVERIFY(fitForm->width() >= QFontMetrics(titleFont).horizontalAdvance(fitForm->windowTitle()) + 100);
}

// Every row gives the boxes to empty and the single message expected. The first empty box in the
// form's own check order decides the message, whatever order `emptied` lists them in. For example,
// {"Text5", "Text2"} reports the Text2 count, and on the trimmed form Text3 is checked before
// DELTA (Text7), which is checked before the powers (Text4).
void TestFitForms::missingFieldMessagesInOrder_data() {
  QTest::addColumn<QString>("item");
  QTest::addColumn<QStringList>("emptied");
  QTest::addColumn<QString>("message");
  // Emptying every name makes the first check, the data number, fire.
  const QStringList all{"Text1", "Text2", "Text3", "Text4", "Text5", "Text6", "Text7", "Text8"};
  QTest::newRow("gaussian, all empty") << "name_gaussian" << all << "NUMERO DE DATOS is missing";
  QTest::newRow("gaussian, Text6") << "name_gaussian" << QStringList{"Text6"}
                                   << "EXPONENTES DE LAS GAUSSIANAS are missing";
  QTest::newRow("gaussian, Text2 and Text5")
      << "name_gaussian" << QStringList{"Text5", "Text2"} << "NUMERO DE GAUSSIANAS is missing";
  QTest::newRow("gaussian, Text3") << "name_gaussian" << QStringList{"Text3"} << "ULTIMO VALOR DE R is missing";
  QTest::newRow("gaussian, Text4") << "name_gaussian" << QStringList{"Text4"} << "POTENCIAS DE R are missing";
  QTest::newRow("gaussian, Text5") << "name_gaussian" << QStringList{"Text5"}
                                   << "COEFICIENTES DE LAS GAUSSIANAS are missing";
  QTest::newRow("exponential, Text2") << "name_exponential" << QStringList{"Text2"}
                                      << "NUMERO DE EXPONENCIALES is missing";
  QTest::newRow("exponential, Text5 and Text6")
      << "name_exponential" << QStringList{"Text6", "Text5"} << "COEFICIENTES DE LAS EXPONENCIALES are missing";
  QTest::newRow("exponential, Text6") << "name_exponential" << QStringList{"Text6"}
                                      << "EXPONENTES DE LAS EXPONENCIALES are missing";
  QTest::newRow("trimmed, DELTA before powers")
      << "name_trimexponential" << QStringList{"Text7", "Text4"} << "DELTA VALUE is missing";
  QTest::newRow("trimmed, Text3 before DELTA")
      << "name_trimexponential" << QStringList{"Text7", "Text3"} << "ULTIMO VALOR DE R is missing";
  // Text6 is emptied as well, but the Text2 message must win.
  QTest::newRow("harmonic, Text2") << "name_oscillator" << QStringList{"Text2", "Text6"}
                                   << "NUMERO DE ARMONICOS is missing";
  // Text8 and Text7 are not checked on the harmonic form, so emptying them leaves the Text4
  // message.
  QTest::newRow("harmonic, Text4") << "name_oscillator" << QStringList{"Text4", "Text8", "Text7"}
                                   << "CONSTANTES DE FUERZA are missing";
  QTest::newRow("harmonic, Text5") << "name_oscillator" << QStringList{"Text5"} << "MASAS are missing";
  QTest::newRow("harmonic, Text6") << "name_oscillator" << QStringList{"Text6"} << "VALORES DE N are missing";
}

void TestFitForms::missingFieldMessagesInOrder() {
  QFETCH(QString, item);
  QFETCH(QStringList, emptied);
  QFETCH(QString, message);
  // All four programs exist, so no message can come from a missing program. Each one would create
  // "started" if it ran.
  fixture_->writeProgram("ZMT_GAUSS", "touch started");
  fixture_->writeProgram("ZMT_EXP", "touch started");
  fixture_->writeProgram("ZMT_TEXP", "touch started");
  fixture_->writeProgram("ZMT_HARM", "touch started");
  FitForm* fitForm = openForm(main_, item);
  QVERIFY(fitForm);
  for (const QString& name : emptied) fitForm->setBoxText(name, QString());

  QTest::mouseClick(fitForm->Command2, Qt::LeftButton);
  frm_mensaje* messageWindow = loadedForm<frm_mensaje>();
  QVERIFY(messageWindow);
  QVERIFY(messageWindow->isVisible());
  QCOMPARE(messageWindow->Label1->text(), message);
  QVERIFY(fitForm->isVisible());
  // Only the four program files are present: no job file, no "ZMT.dat", no scratch file and no
  // "started". The check failed before anything was written or run.
  QVERIFY(QDir(fixture_->path("")).entryList(QDir::Files).size() == 4);  // the four programs only

  // The message window stays when its form is hidden; a later failure reuses it.
  QTest::mouseClick(fitForm->Command1, Qt::LeftButton);
  QVERIFY(messageWindow->isVisible());
  QTest::mouseClick(messageWindow->Command1, Qt::LeftButton);
  // Closing the message with its own button unloads it; it is not just hidden.
  QVERIFY(!loadedForm<frm_mensaje>());
}

// Each row gives the job file expected from a form whose boxes are untouched: labels alternate
// with values. The trimmed form adds DELTA 5.0 and BOX TYPE 0 after the last value of R, and the
// harmonic form has no R power, so it has its own records.
void TestFitForms::submitWritesTheDesignJobFile_data() {
  QTest::addColumn<QString>("item");
  QTest::addColumn<QString>("program");
  QTest::addColumn<QByteArray>("jobFile");
  QTest::newRow("gaussian: 12 records") << "name_gaussian"
                                        << "ZMT_GAUSS"
                                        << crlf({"DATA NUMBER:", "1001", "NUMBER OF GAUSSIAN FUNCTIONS:", "1",
                                                 "LAST VALUE OF R:", "20.0", "R POWER:", "0",
                                                 "GAUSSIAN FUNCTIONS COEFFICIENTS:", "1",
                                                 "GAUSSIAN FUNCTIONS EXPONENTS:", "1"});
  QTest::newRow("exponential") << "name_exponential"
                               << "ZMT_EXP"
                               << crlf({"DATA NUMBER:", "1001", "EXPONENTIAL FUNCTIONS NUMBER:", "1",
                                        "LAST VALUE OF R:", "20.0", "R POWER:", "0",
                                        "EXPONENTIAL FUNCTIONS COEFFICIENTS:", "1",
                                        "EXPONENTIAL FUNCTIONS EXPONENTS:", "1"});
  QTest::newRow("trimmed, TtSTO") << "name_trimexponential"
                                  << "ZMT_TEXP"
                                  << crlf({"DATA NUMBER:", "1001", "EXPONENTIAL FUNCTIONS NUMBER:", "1",
                                           "LAST VALUE OF R:", "20.0", "DELTA VALUE:", "5.0", "BOX TYPE:", "0",
                                           "R POWER:", "0", "EXPONENTIAL FUNCTIONS COEFFICIENTS:", "1",
                                           "EXPONENTIAL FUNCTIONS EXPONENTS:", "1"});
  QTest::newRow("harmonic") << "name_oscillator"
                            << "ZMT_HARM"
                            << crlf({"DATA NUMBER:", "1001", "NUMBER OF HARMONIC OSCILLATOR WAVE FUNCTIONS:", "1",
                                     "LAST VALUE OF R:", "20.0", "REDUCED PLANCK CONSTANT:", "1",
                                     "HARMONIC OSCILLATOR WAVE FUNCTIONS COEFFICIENTS:", "1",
                                     "HARMONIC OSCILLATOR WAVE FUNCTIONS FREQUENCIES:", "1",
                                     "HARMONIC OSCILLATOR WAVE FUNCTIONS MASSES:", "1",
                                     "HARMONIC OSCILLATOR WAVE FUNCTIONS n VALUES:", "0"});
}

void TestFitForms::submitWritesTheDesignJobFile() {
  QFETCH(QString, item);
  QFETCH(QString, program);
  QFETCH(QByteArray, jobFile);
  // The fake program keeps what it found in its current directory.
  fixture_->writeProgram(program.toLatin1(),
                         "pwd > seen_cwd\ncp Function.dat seen_job\ncp ZMT.dat seen_zmt\n"
                         "printf 'REPORT\\r\\n' > RESULTS");
  FitForm* fitForm = openForm(main_, item);
  QVERIFY(fitForm);
  // Parameters does not exist before the Submit.
  QVERIFY(!loadedForm<Parameters>());  // never opened: created unseen by Submit
  // The click returns only after the job has ended, so the files can be read straight after it.
  // The checks on "seen_job" and "seen_zmt" show the files were complete before the program
  // started.
  QTest::mouseClick(fitForm->Command2, Qt::LeftButton);

  QCOMPARE(fixture_->read("seen_job"), jobFile);
  // The copy made while the program ran and the file left afterwards are equal, so nothing
  // rewrites the job file after the run.
  QCOMPARE(fixture_->read("Function.dat"), jobFile);
  QCOMPARE(fixture_->read("seen_zmt"), kDesignZmtDat);
  QCOMPARE(fixture_->read("ZMT.dat"), kDesignZmtDat);
  // The program runs with the program folder as its current directory. Both sides are made
  // canonical because "pwd" prints the resolved path; trimmed() drops its line end.
  QCOMPARE(QString::fromLocal8Bit(fixture_->read("seen_cwd")).trimmed(), QDir(fixture_->path("")).canonicalPath());
  QVERIFY(QFile::exists(fixture_->path("SCRACH1")));
  QCOMPARE(session::fichero, QString("ZMT.dat"));
  // Parameters was created to supply the values for "ZMT.dat" but stays hidden.
  QVERIFY(loadedForm<Parameters>() && !loadedForm<Parameters>()->isVisible());
  QVERIFY(!fitForm->Label7->isVisible());
  // The main window stays disabled while a fit form is shown, even after the job has ended.
  QVERIFY(!main_->isEnabled());  // the form is still shown
}

void TestFitForms::submitWritesTypedTextAsIs() {
  // The program below writes no report, so an old RESULTS must already exist. Without it the run
  // would fail on the missing report, as in the last row of
  // fileFailuresNameTheFileAndKeepTheValues.
  fixture_->write("RESULTS", "old\r\n");
  fixture_->writeProgram("ZMT_HARM", "exit 0");
  FitForm* fitForm = openForm(main_, "name_oscillator");
  fitForm->setBoxText("Text1", " ");  // one blank passes and is written
  fitForm->setBoxText("Text8", "");   // not tested: an empty record
  fitForm->setBoxText("Text7", "");   // not tested: no record
  // Commas and line breaks both split a list box and blanks are dropped, so this gives the three
  // frequency records "1", "2" and "3".
  fitForm->setBoxText("Text4", "1, 2\n3\n");
  fitForm->setBoxText("Text5", "  \n\n");  // only blanks and breaks: no record
  fitForm->setBoxText("Text6", "0\n1\n2");
  QTest::mouseClick(fitForm->Command2, Qt::LeftButton);
  QCOMPARE(fixture_->read("Function.dat"),
           crlf({"DATA NUMBER:", " ", "NUMBER OF HARMONIC OSCILLATOR WAVE FUNCTIONS:", "1", "LAST VALUE OF R:", "20.0",
                 "REDUCED PLANCK CONSTANT:", "", "HARMONIC OSCILLATOR WAVE FUNCTIONS COEFFICIENTS:",
                 "HARMONIC OSCILLATOR WAVE FUNCTIONS FREQUENCIES:", "1", "2", "3",
                 "HARMONIC OSCILLATOR WAVE FUNCTIONS MASSES:", "HARMONIC OSCILLATOR WAVE FUNCTIONS n VALUES:", "0", "1",
                 "2"}));
  // The report file is named in the session even when the program only exits.
  QCOMPARE(session::ficheroaux, session::directorio + "RESULTS");
}

// Each row gives the option index, whether DELTA can be typed, and the record written under BOX
// TYPE. Only TtSTO (option 0) turns DELTA off.
void TestFitForms::trimBoxTypeAndDelta_data() {
  QTest::addColumn<int>("option");
  QTest::addColumn<bool>("deltaEnabled");
  QTest::addColumn<QString>("record");
  QTest::newRow("TtSTO") << 0 << false << "0";
  QTest::newRow("hard box") << 1 << true << "1";
  QTest::newRow("soft box") << 2 << true << "2";
}

void TestFitForms::trimBoxTypeAndDelta() {
  QFETCH(int, option);
  QFETCH(bool, deltaEnabled);
  QFETCH(QString, record);
  fixture_->write("RESULTS", "old\r\n");
  fixture_->writeProgram("ZMT_TEXP", "exit 0");
  auto* trim = qobject_cast<TrimExponentials*>(openForm(main_, "name_trimexponential"));
  QVERIFY(trim);
  // At opening, option 0 is checked and the DELTA box is disabled, yet Label8 starts enabled; its
  // state follows only later option clicks.
  QVERIFY(trim->Option1[0]->isChecked());
  QVERIFY(!trim->Text7->isEnabled());
  QVERIFY(trim->Label8->isEnabled());
  QCOMPARE(trim->Option1[1]->text(), QString("TSTO (Hard Box)"));
  QCOMPARE(trim->Option1[2]->text(), QString("TSTO (Soft Box)"));

  // Clicked on the indicator: a radio button takes clicks on its indicator and text only.
  auto clickOption = [&](int index) {
    QRadioButton* button = trim->Option1[index];
    // The point 6 pixels from the left edge and halfway down lands on the indicator.
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
  };
  // Another option is clicked first, so the second click always changes the checked button. The
  // enabled states are then set by that click and are not left over from opening.
  clickOption(option == 0 ? 2 : 0);
  clickOption(option);
  QVERIFY(trim->Option1[option]->isChecked());
  QCOMPARE(trim->Text7->isEnabled(), deltaEnabled);
  QCOMPARE(trim->Label8->isEnabled(), deltaEnabled);

  // DELTA is set even while its box is disabled, and the file below holds "2.0" for every option.
  trim->Text7->setText("2.0");
  QTest::mouseClick(trim->Command2, Qt::LeftButton);
  // Splitting on '\n' leaves each line its '\r'. value(k) gives an empty array when the file is
  // short, so the comparison fails instead of reading past the end. Indices 6 to 9 are records 7
  // to 10.
  const QList<QByteArray> lines = fixture_->read("Function.dat").split('\n');
  QCOMPARE(lines.value(6), QByteArray("DELTA VALUE:\r"));
  QCOMPARE(lines.value(7), QByteArray("2.0\r"));
  QCOMPARE(lines.value(8), QByteArray("BOX TYPE:\r"));
  QCOMPARE(lines.value(9), (record + "\r").toLatin1());
}

// The upper end placed in Parameters is the typed last value plus 2, written without a forced
// decimal: "20.0" gives "22" and "18.5" gives "20.5". Text that is not a number, or no text at
// all, leaves the design's "10.0".
void TestFitForms::trimLastValueSetsTheUpperEnd_data() {
  QTest::addColumn<QString>("typed");
  QTest::addColumn<QString>("upperEnd");
  QTest::newRow("20.0") << "20.0"
                        << "22";
  QTest::newRow("18.5") << "18.5"
                        << "20.5";
  QTest::newRow("21") << "21"
                      << "23";
  QTest::newRow("letters leave it") << "abc"
                                    << "10.0";
  QTest::newRow("empty leaves it") << ""
                                   << "10.0";
}

void TestFitForms::trimLastValueSetsTheUpperEnd() {
  QFETCH(QString, typed);
  QFETCH(QString, upperEnd);
  // The form is created without being shown.
  auto* trim = form<TrimExponentials>();
  // Creating the form changes nothing; Parameters is not touched yet.
  QVERIFY(!loadedForm<Parameters>());
  auto* text3 = qobject_cast<QLineEdit*>(trim->box("Text3"));
  // Cleared first so the typed text replaces the design "20.0" instead of extending it. Typing key
  // by key runs the box's change handling for each keystroke, the way a user's typing does.
  text3->clear();
  if (!typed.isEmpty()) QTest::keyClicks(text3, typed);
  // Reached while never shown: Parameters exists unseen and holds the value.
  Parameters* parameters = form<Parameters>();
  QVERIFY(!parameters->isVisible());
  QCOMPARE(parameters->Text2->text(), upperEnd);

  // The next Submit of any form writes it as record 3.
  fixture_->write("RESULTS", "old\r\n");
  fixture_->writeProgram("ZMT_GAUSS", "exit 0");
  FitForm* gaussian = openForm(main_, "name_gaussian");
  QTest::mouseClick(gaussian->Command2, Qt::LeftButton);
  // Index 2 is record 3, the unlabelled upper end that follows the lower end.
  QCOMPARE(fixture_->read("ZMT.dat").split('\n').value(2), (upperEnd + "\r").toLatin1());
}

// The Parameters boxes reach the file in record order, not box order: Text7, the multiplier, comes
// before Text4. An empty box and "x y" are written unchanged, because no check is made on these
// values.
void TestFitForms::parametersWrittenInRecordOrder() {
  fixture_->write("RESULTS", "old\r\n");
  fixture_->writeProgram("ZMT_EXP", "exit 0");
  menuAction(main_, "parametros")->trigger();
  Parameters* p = loadedForm<Parameters>();
  QVERIFY(p);
  const QList<QPair<QLineEdit*, QString>> typed = {{p->Text1, "1.5"}, {p->Text2, "12"}, {p->Text3, "1"},
                                                   {p->Text7, "2.5"}, {p->Text4, "4"},  {p->Text5, ""},
                                                   {p->Text6, "x y"}};
  for (const auto& [box, text] : typed) box->setText(text);
  QCOMPARE(p->findChild<QLabel*>("Label3")->text(), QString::fromUtf8("Multiplier i for power (r0-r)^i\u00B7j:"));
  // Command1 closes Parameters, and the next Submit of any fit form writes the values typed here.
  QTest::mouseClick(p->Command1, Qt::LeftButton);
  FitForm* gaussian = openForm(main_, "name_exponential");
  QTest::mouseClick(gaussian->Command2, Qt::LeftButton);
  QCOMPARE(fixture_->read("ZMT.dat"),
           crlf({"Interval for searching the optimal R0:", "1.5", "12", "ZMT power (n):", "1", "Multiplier N:", "2.5",
                 "ZMT terms number (kmax):", "4", "Searching points:", "", "Iterations number (niter):", "x y"}));
}

void TestFitForms::submitShowsTheReportInEditor() {
  // The report is read in the ANSI code page: byte 0xB7 is the middle dot.
  fixture_->writeProgram("ZMT_GAUSS", "printf 'FIT ERROR \\267 1\\r\\nEND\\r\\n' > RESULTS");
  FitForm* fitForm = openForm(main_, "name_gaussian");
  QTest::mouseClick(fitForm->Command2, Qt::LeftButton);
  Editor* editor = loadedForm<Editor>();
  QVERIFY(editor && editor->isVisible());
  QCOMPARE(editor->windowTitle(), QString("Editor"));
  // The report's CR LF line ends come back as plain '\n' in the viewer.
  QCOMPARE(editor->Text1->toPlainText(), QString::fromUtf8("FIT ERROR \u00B7 1\nEND\n"));
  QCOMPARE(session::ficheroaux, session::directorio + "RESULTS");
  QVERIFY(fitForm->isVisible());
  // The fit form stays open and the main window stays disabled while the report is shown.
  QVERIFY(!main_->isEnabled());

  // A second Submit replaces the text of the same viewer.
  fixture_->writeProgram("ZMT_GAUSS", "printf 'SECOND\\r\\n' > RESULTS");
  QTest::mouseClick(fitForm->Command2, Qt::LeftButton);
  // The same Editor object is reused and its text is replaced, not appended to.
  QCOMPARE(loadedForm<Editor>(), editor);
  QCOMPARE(editor->Text1->toPlainText(), QString("SECOND\n"));
}

// No program is written, so ZMT_EXP is absent and only the old RESULTS exists.
void TestFitForms::missingProgramIsReportedWithoutAReport() {
  fixture_->write("RESULTS", "EARLIER REPORT\r\n");
  ModalCatcher catcher;
  FitForm* fitForm = openForm(main_, "name_exponential");
  QTest::mouseClick(fitForm->Command2, Qt::LeftButton);
  // The program is named with the folder it was looked for in; the earlier
  // report is not shown as this run's.
  QCOMPARE(catcher.seen.size(), 1);
  // The program name is quoted with its ".exe" suffix, and the absolute folder path with its
  // trailing slash must appear too.
  QVERIFY2(catcher.seen[0].text.contains("\"ZMT_EXP.exe\""), qPrintable(catcher.seen[0].text));
  QVERIFY2(catcher.seen[0].text.contains(QDir(fixture_->path("")).absolutePath() + '/'),
           qPrintable(catcher.seen[0].text));
  // No viewer is opened, so the old RESULTS is not presented as this run's report.
  QVERIFY(!loadedForm<Editor>());
  QVERIFY(!fitForm->Label7->isVisible());
  // The graph of an earlier run is not offered as this run's graph.
  QCOMPARE(fixture_->read("Graph.dat"), QByteArray("ERROR\r\n"));
}

void TestFitForms::secondSubmitIsRefusedWhileAJobRuns() {
  // The program keeps the job file it was given and sleeps one second before reporting, long
  // enough for the timer below to act while it runs.
  fixture_->writeProgram("ZMT_GAUSS", "cp Function.dat seen_job\nsleep 1\nprintf 'DONE\\r\\n' > RESULTS");
  fixture_->write("RESULTS", "old\r\n");
  FitForm* gaussian = openForm(main_, "name_gaussian");
  ModalCatcher catcher;
  bool labelShownDuringRun = false;
  QTimer duringRun;  // dies with the test, whatever happens
  duringRun.setSingleShot(true);
  connect(&duringRun, &QTimer::timeout, this, [&] {
    labelShownDuringRun = gaussian->Label7->isVisible();
    // The timer fires while the first Submit is still waiting, so that wait keeps the event loop
    // running.
    QVERIFY(jobIsRunning());
    // The box is changed during the run to show that a refused Submit neither rewrites the job
    // file nor resets the box.
    gaussian->setBoxText("Text1", "2002");
    QTest::mouseClick(gaussian->Command2, Qt::LeftButton);  // the same form
    // A second form, created unseen, is refused as well: only one job may run at a time, whichever
    // form starts it.
    FitForm* other = form<Exponentials>();
    QTest::mouseClick(other->Command2, Qt::LeftButton);  // another form
  });
  duringRun.start(300);
  QTest::mouseClick(gaussian->Command2, Qt::LeftButton);
  QVERIFY(labelShownDuringRun);
  QVERIFY(!jobIsRunning());
  // Exactly one message box per refused click, and none from the job that ran.
  QCOMPARE(catcher.seen.size(), 2);
  for (const ModalCatcher::Seen& seen : catcher.seen) {
    QVERIFY(seen.messageBox);
    QCOMPARE(seen.title, QString("QEN-ZMT"));
    QVERIFY(seen.text.contains("still running"));
  }
  // The running job's files were left alone.
  QVERIFY(fixture_->read("Function.dat").startsWith("DATA NUMBER:\r\n1001\r\n"));
  QCOMPARE(loadedForm<Editor>()->Text1->toPlainText(), QString("DONE\n"));
  // The value typed during the run survives the refusal and is used by the next Submit.
  QCOMPARE(gaussian->boxText("Text1"), QString("2002"));

  // Once the job has ended, Submit runs again.
  QTest::mouseClick(gaussian->Command2, Qt::LeftButton);
  QVERIFY(fixture_->read("seen_job").startsWith("DATA NUMBER:\r\n2002\r\n"));
}

// Each row names a file to block, says whether an old RESULTS exists, and says whether the program
// must have run. Blocking the job file, "ZMT.dat" or the scratch file stops the Submit before the
// program starts. With nothing blocked and no RESULTS, the program runs and then its report is
// missing.
void TestFitForms::fileFailuresNameTheFileAndKeepTheValues_data() {
  QTest::addColumn<QString>("item");
  QTest::addColumn<QString>("blocked");  // made a folder, so it cannot be a file
  QTest::addColumn<bool>("withResults");
  QTest::addColumn<bool>("programRuns");
  QTest::newRow("job file") << "name_gaussian"
                            << "Function.dat" << true << false;
  QTest::newRow("bare job file") << "name_exponential"
                                 << "Function.dat" << true << false;
  QTest::newRow("ZMT.dat") << "name_gaussian"
                           << "ZMT.dat" << true << false;
  QTest::newRow("scratch file") << "name_exponential"
                                << "SCRACH1" << true << false;
  QTest::newRow("missing report") << "name_gaussian"
                                  << "" << false << true;
}

void TestFitForms::fileFailuresNameTheFileAndKeepTheValues() {
  QFETCH(QString, item);
  QFETCH(QString, blocked);
  QFETCH(bool, withResults);
  QFETCH(bool, programRuns);
  // Both programs exist, so only the blocked file, or the report the programs never write, can
  // fail.
  for (const char* program : {"ZMT_GAUSS", "ZMT_EXP"}) fixture_->writeProgram(program, "touch started");
  if (!blocked.isEmpty()) QVERIFY(QDir(fixture_->path("")).mkdir(blocked));
  // An existing RESULTS keeps the report from being the failure in the blocked rows.
  if (withResults) fixture_->write("RESULTS", "old\r\n");

  FitForm* fitForm = openForm(main_, item);
  // A typed value, checked at the end to stay in its box after the failure.
  fitForm->setBoxText("Text3", "17.25");
  ModalCatcher catcher;
  QTest::mouseClick(fitForm->Command2, Qt::LeftButton);
  QCOMPARE(catcher.seen.size(), 1);
  // With nothing blocked, the failure is the missing report, so the message must name RESULTS.
  const QString expectedName = blocked.isEmpty() ? QString("RESULTS") : blocked;
  QVERIFY2(catcher.seen[0].text.contains(expectedName), qPrintable(catcher.seen[0].text));
  // "started" exists only if the program ran. This proves that the write failures came before the
  // run.
  QCOMPARE(QFile::exists(fixture_->path("started")), programRuns);
  QVERIFY(!loadedForm<Editor>());
  QVERIFY(fitForm->isVisible());
  QVERIFY(!fitForm->Label7->isVisible());
  QCOMPARE(fitForm->boxText("Text3"), QString("17.25"));
  // After a failure no job is left marked as running, so a later Submit is not refused.
  QVERIFY(!jobIsRunning());
}

// The program sleeps two seconds before writing its report. At 200 ms, Retain and then Exit are
// used while Submit is still waiting.
void TestFitForms::exitDuringAJobStopsWaiting() {
  fixture_->writeProgram("ZMT_GAUSS", "sleep 2\nprintf 'DONE\\r\\n' > RESULTS");
  fixture_->write("RESULTS", "old\r\n");
  FitForm* gaussian = openForm(main_, "name_gaussian");
  QTimer duringRun;
  duringRun.setSingleShot(true);
  connect(&duringRun, &QTimer::timeout, this, [&] {
    // "Retain" gives the main window back; its "Exit" ends the program at once.
    QTest::mouseClick(gaussian->Command1, Qt::LeftButton);
    menuAction(main_, "name_exit")->trigger();
  });
  duringRun.start(200);
  QTest::mouseClick(gaussian->Command2, Qt::LeftButton);
  // Exit asked the fixture to end exactly once.
  QCOMPARE(fixture_->endCount, 1);
  // Back before the job has written its report: the wait was given up.
  QCOMPARE(fixture_->read("RESULTS"), QByteArray("old\r\n"));
  QVERIFY(!loadedForm<Editor>());
  QVERIFY(!jobIsRunning());
}

}  // namespace zmt::frontend

// A full QApplication is needed: forms, menus and message windows are shown for real.
QTEST_MAIN(zmt::frontend::TestFitForms)
#include "tst_fit_forms.moc"

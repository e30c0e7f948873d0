// Saved model files: the "Files" menu of the fit forms and of the box form,
// with the common file dialog answered by the test. The files byte for
// byte, the round trip, what Open reads and leaves alone, and the refusal
// of files that cannot be written or read to their end.
#include "frontend/box_form.h"
#include "frontend/fit_forms.h"
#include "tests/desktop/frontend/frontend_test_support.h"
#include "frontend/parameters_form.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace zmt::frontend {

namespace {

// The Gaussian and harmonic forms both save and read these six labels.
const QStringList kGaussianLabels{"DATA NUMBER:", "NUMBER OF GAUSSIAN FUNCTIONS:",    "LAST VALUE OF R:",
                                  "R POWER:",     "GAUSSIAN FUNCTIONS COEFFICIENTS:", "GAUSSIAN FUNCTIONS EXPONENTS:"};
// The exponential and trimmed exponential forms share these labels, which differ from the Gaussian
// ones in the second, fifth and sixth.
const QStringList kExponentialLabels{
    "DATA NUMBER:", "EXPONENTIAL FUNCTIONS NUMBER:",       "LAST VALUE OF R:",
    "R POWER:",     "EXPONENTIAL FUNCTIONS COEFFICIENTS:", "EXPONENTIAL FUNCTIONS EXPONENTS:"};

// A six-field file: the labels with the three single values and the lists.
QByteArray sixFieldFile(const QStringList& labels, const QStringList& singles, const QList<QStringList>& lists) {
  // Records are positional: each of the first three labels is followed by its one value, and each
  // of the last three by every item of its list. For example, singles {"11","2","9.5"} and lists
  // {{"0","1"},…} give L[0], 11, L[1], 2, L[2], 9.5, L[3], 0, 1, L[4], and so on. At least six
  // labels and three singles and lists are needed.
  QStringList records;
  for (int i = 0; i < 3; ++i) records << labels[i] << singles[i];
  for (int i = 0; i < 3; ++i) records << labels[3 + i] << lists[i];
  return crlfRecords(records);
}

// A fit form with its Open and Save as actions, all null when the menu item showed no fit form.
struct FormMenu {
  FitForm* form;
  QAction* open;
  QAction* save;
};

// Triggers the main window's menu item, then takes the last visible FitForm among the top-level
// widgets. Each action is looked up by object name, so a wrong name gives a null action, which the
// tests check.
FormMenu openFormByMenu(frmPrincipal* main, const QString& item, const char* openName, const char* saveName) {
  menuAction(main, item.toLatin1())->trigger();
  FitForm* shown = nullptr;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* f = qobject_cast<FitForm*>(w); f && f->isVisible()) shown = f;
  if (!shown) return {};
  return {shown, shown->findChild<QAction*>(openName), shown->findChild<QAction*>(saveName)};
}

}  // namespace

// Each test starts from a fresh program directory made current in init, with the main window
// shown. Cleanup drops the fixture.
class TestSavedModelFiles : public QObject {
  Q_OBJECT
 private slots:
  void init();
  void cleanup() { fixture_.reset(); }

  void dialogSettingsAndCancel_data();
  void dialogSettingsAndCancel();
  void designGaussianFileIsItsOwnJobFile();
  void saveThenOpenGivesTheValuesBack_data();
  void saveThenOpenGivesTheValuesBack();
  void trimmedOpenLeavesDeltaAndBoxTypeAndMovesTheUpperEnd();
  void harmonicAndGaussianFilesReadIntoEachOther();
  void countDecidesTheListItems_data();
  void countDecidesTheListItems();
  void unreadableFilesChangeNoBox_data();
  void unreadableFilesChangeNoBox();
  void failedSaveKeepsTheOldFile_data();
  void failedSaveKeepsTheOldFile();
  void currentDirectoryOfOpenAndSave_data();
  void currentDirectoryOfOpenAndSave();
  void boxFormSavesItsJobLayoutAndReadsItBack();

 private:
  std::unique_ptr<ProgramDirFixture> fixture_;
  frmPrincipal* main_ = nullptr;
};

void TestSavedModelFiles::init() {
  fixture_ = std::make_unique<ProgramDirFixture>();
  // Save as and the exponential forms' Open use the current directory as it is.
  QVERIFY(QDir::setCurrent(fixture_->path("")));
  main_ = fixture_->mainWindow();
  main_->show();
}

// The Gaussian and harmonic forms name their actions abrirfich and Guardarfich, with the caption
// "Open file". The exponential, trimmed and box forms use open and save, with "Open files".
void TestSavedModelFiles::dialogSettingsAndCancel_data() {
  QTest::addColumn<QString>("item");
  QTest::addColumn<QString>("openName");
  QTest::addColumn<QString>("openCaption");
  QTest::addColumn<QString>("saveName");
  QTest::newRow("gaussian") << "name_gaussian"
                            << "abrirfich"
                            << "Open file"
                            << "Guardarfich";
  QTest::newRow("exponential") << "name_exponential"
                               << "open"
                               << "Open files"
                               << "save";
  QTest::newRow("trimmed") << "name_trimexponential"
                           << "open"
                           << "Open files"
                           << "save";
  QTest::newRow("harmonic") << "name_oscillator"
                            << "abrirfich"
                            << "Open file"
                            << "Guardarfich";
  QTest::newRow("box") << "name_box"
                       << "open"
                       << "Open files"
                       << "save";
}

void TestSavedModelFiles::dialogSettingsAndCancel() {
  QFETCH(QString, item);
  QFETCH(QString, openName);
  QFETCH(QString, openCaption);
  QFETCH(QString, saveName);
  const FormMenu menu = openFormByMenu(main_, item, openName.toLatin1(), saveName.toLatin1());
  QVERIFY(menu.form && menu.open && menu.save);
  QCOMPARE(menu.open->text(), openCaption);
  QCOMPARE(menu.save->text(), QString("Save as ..."));
  // A typed box and a non-empty fichero let the test see what a cancelled Save as and Open change:
  // the box stays, and fichero ends up empty.
  menu.form->setBoxText("Text1", "typed");
  session::fichero = "before";
  const QStringList filesBefore = QDir(fixture_->path("")).entryList(QDir::Files);

  // The two queued cancels are used in order, the first by Save as and the second by Open, as the
  // request modes below confirm.
  FileDialogScript dialog;
  dialog.cancel();
  dialog.cancel();
  ModalCatcher catcher;
  menu.save->trigger();
  menu.open->trigger();

  QCOMPARE(dialog.requests.size(), 2);
  using Mode = platform::FileDialogRequest::Mode;
  QCOMPARE(dialog.requests[0].mode, Mode::Save);
  QCOMPARE(dialog.requests[1].mode, Mode::Open);
  for (const auto& request : dialog.requests) {
    // Both dialogs get the same two-pair filter and start in the program directory, with no title
    // of their own.
    QCOMPARE(request.filter, QString("Todos los archivos(*.*)|*.*|Archivos de datos (*.dat)|*.dat"));
    QCOMPARE(request.filterIndex, 2);
    QCOMPARE(request.initialDir, session::directorio);
    QVERIFY(request.title.isEmpty());  // the platform's own title
  }
  // Cancelled: nothing written, no box changed, no message.
  QCOMPARE(QDir(fixture_->path("")).entryList(QDir::Files), filesBefore);
  QCOMPARE(menu.form->boxText("Text1"), QString("typed"));
  QVERIFY(session::fichero.isEmpty());
  QVERIFY(catcher.seen.isEmpty());
  QVERIFY(menu.form->isVisible());
}

void TestSavedModelFiles::designGaussianFileIsItsOwnJobFile() {
  const FormMenu menu = openFormByMenu(main_, "name_gaussian", "abrirfich", "Guardarfich");
  FileDialogScript dialog;
  // The form's untouched design values are saved, and the file holds exactly the records shown
  // below.
  dialog.choose(fixture_->path("model.dat"));
  menu.save->trigger();
  QCOMPARE(session::fichero, fixture_->path("model.dat"));
  const QByteArray saved = fixture_->read("model.dat");
  QCOMPARE(saved, crlfRecords({"DATA NUMBER:", "1001", "NUMBER OF GAUSSIAN FUNCTIONS:", "1", "LAST VALUE OF R:", "20.0",
                               "R POWER:", "0", "GAUSSIAN FUNCTIONS COEFFICIENTS:", "1",
                               "GAUSSIAN FUNCTIONS EXPONENTS:", "1"}));
  // Save as touches no job file; a Submit of the same values writes the same bytes.
  QVERIFY(!QFile::exists(fixture_->path("Function.dat")));
  QVERIFY(!QFile::exists(fixture_->path("ZMT.dat")));
  // The fake program only writes RESULTS, so Submit finishes and the Function.dat it wrote can be
  // compared with the saved bytes.
  fixture_->writeProgram("ZMT_GAUSS", "printf 'R\\r\\n' > RESULTS");
  QTest::mouseClick(menu.form->Command2, Qt::LeftButton);
  QCOMPARE(fixture_->read("Function.dat"), saved);
}

void TestSavedModelFiles::saveThenOpenGivesTheValuesBack_data() {
  QTest::addColumn<QString>("item");
  QTest::addColumn<QString>("openName");
  QTest::addColumn<QString>("saveName");
  QTest::addColumn<QStringList>("labels");
  QTest::newRow("gaussian") << "name_gaussian"
                            << "abrirfich"
                            << "Guardarfich" << kGaussianLabels;
  QTest::newRow("exponential") << "name_exponential"
                               << "open"
                               << "save" << kExponentialLabels;
  QTest::newRow("trimmed") << "name_trimexponential"
                           << "open"
                           << "save" << kExponentialLabels;
  QTest::newRow("harmonic: Gaussian labels") << "name_oscillator"
                                             << "abrirfich"
                                             << "Guardarfich" << kGaussianLabels;
}

void TestSavedModelFiles::saveThenOpenGivesTheValuesBack() {
  QFETCH(QString, item);
  QFETCH(QString, openName);
  QFETCH(QString, saveName);
  QFETCH(QStringList, labels);
  const FormMenu menu = openFormByMenu(main_, item, openName.toLatin1(), saveName.toLatin1());
  FitForm* f = menu.form;
  f->setBoxText("Text1", "2002");
  f->setBoxText("Text2", "2");
  f->setBoxText("Text3", "15.5");
  f->setBoxText("Text4", "0, 1\n");         // two values on one line
  f->setBoxText("Text5", "1.5\n\n  -2\n");  // an empty line between
  f->setBoxText("Text6", "0.3\n0.7");       // no final line break

  FileDialogScript dialog;
  // Two answers are queued for the same file, the first used by Save as and the second by Open.
  dialog.choose(fixture_->path("saved.dat"));
  dialog.choose(fixture_->path("saved.dat"));
  menu.save->trigger();
  // The saved lists hold one record per item. "0, 1" splits at the comma; the blank line and the
  // leading spaces of "  -2" are dropped; the last item counts without a final line break.
  QCOMPARE(fixture_->read("saved.dat"),
           sixFieldFile(labels, {"2002", "2", "15.5"}, {{"0", "1"}, {"1.5", "-2"}, {"0.3", "0.7"}}));

  // Every box is overwritten first, so each value checked below can only come from the file.
  for (const char* box : {"Text1", "Text2", "Text3", "Text4", "Text5", "Text6"}) f->setBoxText(box, "changed");
  menu.open->trigger();
  QCOMPARE(f->boxText("Text1"), QString("2002"));
  QCOMPARE(f->boxText("Text2"), QString("2"));
  QCOMPARE(f->boxText("Text3"), QString("15.5"));
  // Open writes each list back one item per line with a closing line break, whatever shape it was
  // typed in.
  QCOMPARE(f->boxText("Text4"), QString("0\n1\n"));
  QCOMPARE(f->boxText("Text5"), QString("1.5\n-2\n"));
  QCOMPARE(f->boxText("Text6"), QString("0.3\n0.7\n"));
  QCOMPARE(session::fichero, fixture_->path("saved.dat"));
  QVERIFY(f->isVisible());
}

void TestSavedModelFiles::trimmedOpenLeavesDeltaAndBoxTypeAndMovesTheUpperEnd() {
  const FormMenu menu = openFormByMenu(main_, "name_trimexponential", "open", "save");
  auto* trim = qobject_cast<TrimExponentials*>(menu.form);
  QVERIFY(trim);
  // A hard box and a delta of 2.0 are set before saving. Neither reaches the file, which keeps the
  // plain exponential layout with the defaults and Text3's 15.
  trim->Option1[1]->click();  // "TSTO (Hard Box)"
  trim->Text7->setText("2.0");
  trim->setBoxText("Text3", "15");
  FileDialogScript dialog;
  dialog.choose(fixture_->path("trim.dat"));
  menu.save->trigger();
  const QByteArray saved = fixture_->read("trim.dat");
  QVERIFY(!saved.contains("DELTA"));
  QVERIFY(!saved.contains("BOX TYPE"));
  QCOMPARE(saved, sixFieldFile(kExponentialLabels, {"1001", "1", "15"}, {{"0"}, {"1"}, {"1"}}));

  // The box type, delta and values are then changed, so Open can be seen keeping the first two and
  // replacing the values.
  trim->Option1[2]->click();  // "TSTO (Soft Box)"
  trim->Text7->setText("7.5");
  trim->setBoxText("Text1", "3003");
  trim->setBoxText("Text3", "30");
  // The upper end on the Parameters form follows Text3 by two: typing 30 gives 32, and the opened
  // 15 gives 17 below.
  QCOMPARE(form<Parameters>()->Text2->text(), QString("32"));
  dialog.choose(fixture_->path("trim.dat"));
  menu.open->trigger();
  QCOMPARE(trim->boxText("Text1"), QString("1001"));
  QCOMPARE(trim->boxText("Text3"), QString("15"));
  QVERIFY(trim->Option1[2]->isChecked());
  QCOMPARE(trim->Text7->text(), QString("7.5"));
  QVERIFY(trim->Text7->isEnabled());
  // Open changes the last value of r as typing would.
  QCOMPARE(form<Parameters>()->Text2->text(), QString("17"));
}

void TestSavedModelFiles::harmonicAndGaussianFilesReadIntoEachOther() {
  // gauss.dat uses the Gaussian labels with 11, 2 and 9.5 and three two-item lists. The harmonic
  // form reads it into Text1 to Text6 by position.
  fixture_->write("gauss.dat",
                  sixFieldFile(kGaussianLabels, {"11", "2", "9.5"}, {{"0", "1"}, {"0.5", "0.25"}, {"1.2", "3.4"}}));
  const FormMenu harmonic = openFormByMenu(main_, "name_oscillator", "abrirfich", "Guardarfich");
  auto* h = harmonic.form;
  h->setBoxText("Text7", "0.7\n0.3\n");
  h->setBoxText("Text8", "1.05");
  FileDialogScript dialog;
  dialog.choose(fixture_->path("gauss.dat"));
  harmonic.open->trigger();
  QCOMPARE(h->boxText("Text1"), QString("11"));
  QCOMPARE(h->boxText("Text4"), QString("0\n1\n"));       // force constants
  QCOMPARE(h->boxText("Text5"), QString("0.5\n0.25\n"));  // masses
  QCOMPARE(h->boxText("Text6"), QString("1.2\n3.4\n"));   // values of n
  QCOMPARE(h->boxText("Text7"), QString("0.7\n0.3\n"));   // neither saved nor read
  QCOMPARE(h->boxText("Text8"), QString("1.05"));

  // Saving from the harmonic form writes the same six fields with the Gaussian labels, so harm.dat
  // equals gauss.dat byte for byte.
  dialog.choose(fixture_->path("harm.dat"));
  harmonic.save->trigger();
  QCOMPARE(fixture_->read("harm.dat"), fixture_->read("gauss.dat"));
  QTest::mouseClick(h->Command1, Qt::LeftButton);

  const FormMenu gaussian = openFormByMenu(main_, "name_gaussian", "abrirfich", "Guardarfich");
  // Changing the harmonic form's Text5 now shows that the Gaussian form's lists come from
  // harm.dat, not from the other form.
  h->setBoxText("Text5", "9\n8\n");
  dialog.choose(fixture_->path("harm.dat"));
  gaussian.open->trigger();
  QCOMPARE(gaussian.form->boxText("Text5"), QString("0.5\n0.25\n"));
  QCOMPARE(gaussian.form->boxText("Text3"), QString("9.5"));
}

// Text2's count decides how many item records each list takes. Label records are read and passed
// over by position, never matched, and the count keeps its text as written except that "3.0" reads
// as "3".
void TestSavedModelFiles::countDecidesTheListItems_data() {
  QTest::addColumn<QByteArray>("file");
  QTest::addColumn<QString>("count");
  QTest::addColumn<QStringList>("lists");  // Text4, Text5, Text6
  const QStringList& L = kGaussianLabels;
  QTest::newRow("2 with two items each") << crlfRecords({L[0], "7", L[1], "2", L[2], "5", L[3], "0", "1", L[4], "2",
                                                         "3", L[5], "4", "5"})
                                         << "2" << QStringList{"0\n1\n", "2\n3\n", "4\n5\n"};
  QTest::newRow("3.0 gives the text 3") << crlfRecords({L[0], "7", L[1], "3.0", L[2], "5", L[3], "a", "b", "c", L[4],
                                                        "d", "e", "f", L[5], "g", "h", "i"})
                                        << "3" << QStringList{"a\nb\nc\n", "d\ne\nf\n", "g\nh\ni\n"};
  // A count of 2.5 stays "2.5" in the box but reads two items per list.
  QTest::newRow("2.5 reads two") << crlfRecords({L[0], "7", L[1], "2.5", L[2], "5", L[3], "a", "b", L[4], "c", "d",
                                                 L[5], "e", "f"})
                                 << "2.5" << QStringList{"a\nb\n", "c\nd\n", "e\nf\n"};
  // A count of zero or below reads no items, so each label follows the one before and the lists
  // come out empty.
  QTest::newRow("0 empties the lists") << crlfRecords({L[0], "7", L[1], "0", L[2], "5", L[3], L[4], L[5]}) << "0"
                                       << QStringList{"", "", ""};
  QTest::newRow("-1 empties the lists") << crlfRecords({L[0], "7", L[1], "-1", L[2], "5", L[3], L[4], L[5]}) << "-1"
                                        << QStringList{"", "", ""};
  // With a count of 1 and two items in the file, Text4 gets "a" and "b" is passed over as the next
  // label. Text5 then gets L[4] itself, "c" is passed over as a label, and Text6 gets L[5].
  QTest::newRow("items of another layout fall where they fall")
      << crlfRecords({L[0], "7", L[1], "1", L[2], "5", L[3], "a", "b", L[4], "c", L[5]}) << "1"
      << QStringList{"a\n", L[4] + "\n", L[5] + "\n"};
  // Commas split a record into several. L[0]+",7" gives the label and Text1's 7, "a, b" gives two
  // items, and a quoted "c,d" stays one item without its quotes.
  QTest::newRow("items on one line split at commas; quotes keep theirs")
      << crlfRecords({L[0] + ",7", L[1], "2", L[2], "5", L[3], "a, b", L[4], "\"c,d\",e", L[5], "f", "g"}) << "2"
      << QStringList{"a\nb\n", "c,d\ne\n", "f\ng\n"};
}

void TestSavedModelFiles::countDecidesTheListItems() {
  QFETCH(QByteArray, file);
  QFETCH(QString, count);
  QFETCH(QStringList, lists);
  fixture_->write("in.dat", file);
  const FormMenu menu = openFormByMenu(main_, "name_gaussian", "abrirfich", "Guardarfich");
  FileDialogScript dialog;
  dialog.choose(fixture_->path("in.dat"));
  ModalCatcher catcher;
  menu.open->trigger();
  // No row gives a message; each of these files reads to its end.
  QVERIFY(catcher.seen.isEmpty());
  QCOMPARE(menu.form->boxText("Text1"), QString("7"));
  QCOMPARE(menu.form->boxText("Text2"), count);
  QCOMPARE(menu.form->boxText("Text3"), QString("5"));
  QCOMPARE(menu.form->boxText("Text4"), lists[0]);
  QCOMPARE(menu.form->boxText("Text5"), lists[1]);
  QCOMPARE(menu.form->boxText("Text6"), lists[2]);
  // The last list went through the scratch file, which stays.
  QCOMPARE(QString::fromLatin1(fixture_->read("SCRACH")).replace("\r\n", "\n"), lists[2]);
}

// A null array means no file is written, while the empty but non-null one in the last row writes
// an empty file. Each row names a phrase the one message must contain.
void TestSavedModelFiles::unreadableFilesChangeNoBox_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QByteArray>("file");  // null: no such file
  QTest::addColumn<QString>("says");
  const QStringList& L = kExponentialLabels;
  QTest::newRow("missing file") << "gone.dat" << QByteArray() << "could not be read";
  QTest::newRow("count not a number") << "word.dat"
                                      << crlfRecords(
                                             {L[0], "7", L[1], "two", L[2], "5", L[3], "0", L[4], "1", L[5], "1"})
                                      << "no number";
  QTest::newRow("empty count") << "blank.dat" << crlfRecords({L[0], "7", L[1], "", L[2], "5", L[3], L[4], L[5]})
                               << "no number";
  QTest::newRow("ends in a list") << "short.dat"
                                  << crlfRecords({L[0], "7", L[1], "2", L[2], "5", L[3], "0", "1", L[4], "1"})
                                  << "ends before";
  QTest::newRow("ends before the count") << "tiny.dat" << crlfRecords({L[0], "7", L[1]}) << "ends before";
  QTest::newRow("empty file") << "empty.dat" << QByteArray("") << "ends before";
  // A count of 1e300 is taken as a number, so the file runs out of items and gives "ends before"
  // rather than "no number".
  QTest::newRow("huge count") << "huge.dat" << crlfRecords({L[0], "7", L[1], "1e300", L[2], "5", L[3], "0"})
                              << "ends before";
}

void TestSavedModelFiles::unreadableFilesChangeNoBox() {
  QFETCH(QString, name);
  QFETCH(QByteArray, file);
  QFETCH(QString, says);
  if (!file.isNull()) fixture_->write(name, file);
  const FormMenu menu = openFormByMenu(main_, "name_trimexponential", "open", "save");
  // Text3's 12 puts 14 on the Parameters form before Open, so the checks after a refused file show
  // that neither moved.
  menu.form->setBoxText("Text3", "12");
  QCOMPARE(form<Parameters>()->Text2->text(), QString("14"));
  const QStringList before{menu.form->boxText("Text1"), menu.form->boxText("Text2"), menu.form->boxText("Text4"),
                           menu.form->boxText("Text6")};
  FileDialogScript dialog;
  dialog.choose(fixture_->path(name));
  ModalCatcher catcher;
  menu.open->trigger();
  // Each refused file gives exactly one QEN-ZMT message naming the file, and the form stays open.
  QCOMPARE(catcher.seen.size(), 1);
  QVERIFY2(catcher.seen[0].text.contains(name), qPrintable(catcher.seen[0].text));
  QVERIFY2(catcher.seen[0].text.contains(says), qPrintable(catcher.seen[0].text));
  QCOMPARE(catcher.seen[0].title, QString("QEN-ZMT"));
  const QStringList after{menu.form->boxText("Text1"), menu.form->boxText("Text2"), menu.form->boxText("Text4"),
                          menu.form->boxText("Text6")};
  QCOMPARE(after, before);
  QCOMPARE(menu.form->boxText("Text3"), QString("12"));
  QCOMPARE(form<Parameters>()->Text2->text(), QString("14"));
  QVERIFY(menu.form->isVisible());
}

// The blocked name is made a folder before saving: either the scratch file SCRACH1 or the target
// itself. An empty name makes none, and the target then lies in a folder that does not exist.
void TestSavedModelFiles::failedSaveKeepsTheOldFile_data() {
  QTest::addColumn<QString>("blocked");  // made a folder
  QTest::addColumn<QString>("target");
  QTest::newRow("scratch file") << "SCRACH1"
                                << "old.dat";
  QTest::newRow("target is a folder") << "folder.dat"
                                      << "folder.dat";
  QTest::newRow("no such folder") << ""
                                  << "nowhere/x.dat";
}

void TestSavedModelFiles::failedSaveKeepsTheOldFile() {
  QFETCH(QString, blocked);
  QFETCH(QString, target);
  fixture_->write("old.dat", "OLD CONTENT\r\n");
  // The scratch file is written in the current directory, so the program directory must be current
  // for the SCRACH1 folder to block it.
  QVERIFY(QDir::setCurrent(fixture_->path("")));
  if (!blocked.isEmpty()) QVERIFY(QDir(fixture_->path("")).mkdir(blocked));
  const FormMenu menu = openFormByMenu(main_, "name_exponential", "open", "save");
  FileDialogScript dialog;
  dialog.choose(fixture_->path(target));
  ModalCatcher catcher;
  menu.save->trigger();
  QCOMPARE(catcher.seen.size(), 1);
  // The message names the scratch file when that is blocked, and otherwise the target's file name.
  const QString named = blocked == "SCRACH1" ? blocked : QFileInfo(target).fileName();
  QVERIFY2(catcher.seen[0].text.contains(named), qPrintable(catcher.seen[0].text));
  // In every row the unrelated old.dat keeps its bytes and the form keeps its default data number.
  QCOMPARE(fixture_->read("old.dat"), QByteArray("OLD CONTENT\r\n"));
  QCOMPARE(menu.form->boxText("Text1"), QString("1001"));
}

// Open on the Gaussian and harmonic forms makes the program directory current, while the
// exponential forms' Open leaves the current directory alone.
void TestSavedModelFiles::currentDirectoryOfOpenAndSave_data() {
  QTest::addColumn<QString>("item");
  QTest::addColumn<QString>("openName");
  QTest::addColumn<QString>("saveName");
  QTest::addColumn<bool>("openMovesToProgramDir");
  QTest::newRow("gaussian") << "name_gaussian"
                            << "abrirfich"
                            << "Guardarfich" << true;
  QTest::newRow("harmonic") << "name_oscillator"
                            << "abrirfich"
                            << "Guardarfich" << true;
  QTest::newRow("exponential") << "name_exponential"
                               << "open"
                               << "save" << false;
  QTest::newRow("trimmed") << "name_trimexponential"
                           << "open"
                           << "save" << false;
}

void TestSavedModelFiles::currentDirectoryOfOpenAndSave() {
  QFETCH(QString, item);
  QFETCH(QString, openName);
  QFETCH(QString, saveName);
  QFETCH(bool, openMovesToProgramDir);
  QTemporaryDir elsewhere;
  // Canonical paths let the comparisons hold where the temporary directory is reached through a
  // symbolic link.
  const QString elsewherePath = QDir(elsewhere.path()).canonicalPath();
  const QString programDir = QDir(fixture_->path("")).canonicalPath();
  QVERIFY(QDir::setCurrent(elsewherePath));
  const FormMenu menu = openFormByMenu(main_, item, openName.toLatin1(), saveName.toLatin1());
  FileDialogScript dialog;

  // Save as: no directory change; the split's scratch file is where we are.
  dialog.choose(fixture_->path("m.dat"));
  menu.save->trigger();
  QCOMPARE(QDir::current().canonicalPath(), elsewherePath);
  // Save as writes SCRACH1 in the current directory, not beside m.dat in the program directory.
  QVERIFY(QFile::exists(elsewherePath + "/SCRACH1"));
  QVERIFY(!QFile::exists(fixture_->path("SCRACH1")));

  dialog.choose(fixture_->path("m.dat"));
  menu.open->trigger();
  // Open's own scratch file SCRACH lands in whichever directory is current once Open has finished.
  const QString expected = openMovesToProgramDir ? programDir : elsewherePath;
  QCOMPARE(QDir::current().canonicalPath(), expected);
  QVERIFY(QFile::exists(expected + "/SCRACH"));
}

// The box form saves its seven boxes and the real/imaginary choice as label and raw value records,
// without the fit forms' splitting. "1,5" stays one value, the empty fourth box becomes an empty
// record, and the second option is saved as I.
void TestSavedModelFiles::boxFormSavesItsJobLayoutAndReadsItBack() {
  const FormMenu menu = openFormByMenu(main_, "name_box", "open", "save");
  auto* box = qobject_cast<Ubox*>(menu.form);
  QVERIFY(box);
  const QStringList typed{"7", "1,5", "2", "", "1.0", "9", "0,25"};
  for (int i = 0; i < typed.size(); ++i) box->setBoxText(QString("Text%1").arg(i + 1), typed[i]);
  box->Option1[1]->click();
  FileDialogScript dialog;
  dialog.choose(fixture_->path("box.dat"));
  menu.save->trigger();
  QCOMPARE(fixture_->read("box.dat"),
           crlfRecords({"DATA NUMBER:", "7", "INITIAL BOX LENGTH:", "1,5", "QUANTUM NUMBER (n):", "2",
                        "FINAL BOX LENGTH:", "", "PARTICLE MASS:", "1.0", "NUMBER OF BASIS FUNCTIONS:", "9",
                        "SELECT INSTANT (TIME):", "0,25", "PART OF THE WAVEFUNCTION R=REAL, I=IMAGINARY", "I"}));

  // All seven boxes and the option are changed before Open, so the loop below proves each came
  // back from the file.
  for (int i = 1; i <= 7; ++i) box->setBoxText(QString("Text%1").arg(i), "x");
  box->Option1[0]->click();
  dialog.choose(fixture_->path("box.dat"));
  menu.open->trigger();
  for (int i = 0; i < typed.size(); ++i) QCOMPARE(box->boxText(QString("Text%1").arg(i + 1)), typed[i]);
  QVERIFY(box->Option1[1]->isChecked());

  // A file cut short changes nothing and names itself.
  fixture_->write("cut.dat", crlfRecords({"DATA NUMBER:", "5", "INITIAL BOX LENGTH:"}));
  dialog.choose(fixture_->path("cut.dat"));
  ModalCatcher catcher;
  menu.open->trigger();
  QCOMPARE(catcher.seen.size(), 1);
  QVERIFY(catcher.seen[0].text.contains("cut.dat"));
  QCOMPARE(box->boxText("Text1"), QString("7"));
}

}  // namespace zmt::frontend

// QTEST_MAIN builds the application and runs each private slot between init and cleanup.
QTEST_MAIN(zmt::frontend::TestSavedModelFiles)
#include "tst_saved_model_files.moc"

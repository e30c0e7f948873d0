// The desktop shell: splash to main window, the menus and the windows they
// open, the enabling of the main window, hide versus unload, the About box
// and the end of the program.
#include "frontend/about_form.h"
#include "frontend/fit_forms.h"
#include "tests/desktop/frontend/frontend_test_support.h"
#include "frontend/message_form.h"
#include "frontend/minimos_form.h"
#include "frontend/parameters_form.h"
#include "frontend/report_viewer.h"
#include "frontend/splash_form.h"

#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>

namespace zmt::frontend {

namespace {
// Drives the program's window shell through Qt Test, one private slot per behaviour, with the
// paired _data slots feeding rows to the slot of the same name. Each test reaches the windows
// through form<W>(), loadedForm<W>() and menuAction(), then checks visibility, titles, whether
// each window is unloaded, and whether the main window is enabled. The common pattern is that
// opening a window from a menu disables the main window and putting that window away enables it
// again. isLoaded<W>() turns the result of loadedForm<W>() into a yes/no answer, so a test can
// confirm that a form was really unloaded and not just hidden.
template <class W>
bool isLoaded() {
  return loadedForm<W>() != nullptr;
}
}  // namespace

// Qt Test runs every private slot as a test function, except init and cleanup, and takes rows for
// a slot from the slot named with the _data suffix.
class TestShell : public QObject {
  Q_OBJECT
 private slots:
  // Qt Test calls this before each test function and before each data row, so every row starts
  // with a fresh program directory and a fresh main window.
  void init() { fixture_ = std::make_unique<ProgramDirFixture>(); }
  // Destroying the fixture here, after every row, keeps files and state from one row out of the
  // next.
  void cleanup() { fixture_.reset(); }

  void splashOpensTheMainWindowOnce_data();
  void splashOpensTheMainWindowOnce();
  void splashIgnoresVersionLabelAndBareForm();
  void mainWindowShowsTheProgramDirectory();
  void menuBarHasTheItemsInOrder();
  void menuItemsOpenTheirWindows_data();
  void menuItemsOpenTheirWindows();
  void exponentialBatchItemCanNeverBeChosen();
  void fitFormKeepsItsValuesWhenHidden_data();
  void fitFormKeepsItsValuesWhenHidden();
  void parametersKeepValuesAndEnableOnUnload();
  void aboutBoxGivesTheMainWindowBack_data();
  void aboutBoxGivesTheMainWindowBack();
  void viewersAndMessageWindowLeaveTheMainWindowAlone();
  void exitEndsAtOnceWithoutWritingFiles_data();
  void exitEndsAtOnceWithoutWritingFiles();
  void disabledMainWindowRefusesItsCloseBox();

 private:
  // Owned by the test object; it is null between cleanup and the next init.
  std::unique_ptr<ProgramDirFixture> fixture_;
};

void TestShell::splashOpensTheMainWindowOnce_data() {
  QTest::addColumn<QString>("target");  // empty: a key press
  QTest::newRow("key press") << "";
  QTest::newRow("frame") << "Frame1";
  QTest::newRow("logo") << "imgLogo";
  QTest::newRow("product name") << "lblProductName";
  QTest::newRow("platform") << "lblPlatform";
  QTest::newRow("identification") << "lblCompany";
}

// Each row dismisses the splash through a different input, and every row must give the same
// result: the splash unloaded and one main window shown, titled and enabled.
void TestShell::splashOpensTheMainWindowOnce() {
  QFETCH(QString, target);
  formSplash* splash = form<formSplash>();
  splash->show();
  QVERIFY(QTest::qWaitForWindowExposed(splash));
  // Before any input the main window must not exist yet, so the checks after the input show that
  // the input itself created it.
  QVERIFY(!isLoaded<frmPrincipal>());
  QCOMPARE(splash->findChild<QLabel*>("lblProductName")->text(), QString("QEN-ZMT"));
  QCOMPARE(splash->findChild<QLabel*>("lblVersion")->text(), QString("V.  1.0"));
  QCOMPARE(splash->findChild<QLabel*>("lblPlatform")->text(), QString("Windows 7, 8 and 10"));

  if (target.isEmpty()) {
    QTest::keyClick(splash, Qt::Key_Space);
  } else {
    auto* widget = splash->findChild<QWidget*>(target);
    QVERIFY(widget);
    // The point is in the child's own coordinates, so (2, 2) hits just inside its top-left corner.
    QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(2, 2));
  }
  QVERIFY(splash->isUnloaded());
  QVERIFY(!splash->isVisible());
  frmPrincipal* main = loadedForm<frmPrincipal>();
  QVERIFY(main);
  QVERIFY(main->isVisible());
  QCOMPARE(main->windowTitle(), QString("QEN-ZMT"));
  QVERIFY(main->isEnabled());
  // The splash is gone: its handlers cannot open anything again.
  QVERIFY(!isLoaded<formSplash>());
}

// Clicks on the version label and on the form itself must leave the splash loaded and must not
// create the main window, unlike the targets in the previous test.
void TestShell::splashIgnoresVersionLabelAndBareForm() {
  formSplash* splash = form<formSplash>();
  splash->show();
  QVERIFY(QTest::qWaitForWindowExposed(splash));
  QTest::mouseClick(splash->findChild<QWidget*>("lblVersion"), Qt::LeftButton, {}, QPoint(2, 2));
  // The event goes to the splash widget directly, not to a child under that point.
  QTest::mouseClick(splash, Qt::LeftButton, {}, QPoint(2, 2));
  QVERIFY(!splash->isUnloaded());
  QVERIFY(!isLoaded<frmPrincipal>());
}

void TestShell::mainWindowShowsTheProgramDirectory() {
  frmPrincipal* main = fixture_->mainWindow();
  // QDir::absolutePath gives no trailing slash, so one is added; a fixture at /tmp/x gives
  // "/tmp/x/", which is also the form session::directorio must take.
  const QString expected = QDir(fixture_->path("")).absolutePath() + '/';
  QCOMPARE(session::directorio, expected);
  QCOMPARE(main->Text1->text(), expected);
  QVERIFY(session::directorio.endsWith('/'));
  // Only shown: nothing reads the box back, so typing into it changes nothing.
  QVERIFY(main->Text1->isReadOnly());
  // Moving the cursor, typing, backspacing, selecting all and deleting must each do nothing in a
  // read-only box, so both the box and the session value stay equal to expected.
  main->Text1->setFocus();
  QTest::keyClick(main->Text1, Qt::Key_End);
  QTest::keyClicks(main->Text1, "other/");
  QTest::keyClick(main->Text1, Qt::Key_Backspace);
  QTest::keyClick(main->Text1, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(main->Text1, Qt::Key_Delete);
  QCOMPARE(main->Text1->text(), expected);
  QCOMPARE(session::directorio, expected);
}

void TestShell::menuBarHasTheItemsInOrder() {
  frmPrincipal* main = fixture_->mainWindow();
  auto* bar = main->findChild<QMenuBar*>();
  QVERIFY(bar);
  QStringList top;
  // Collects the top-level captions in menu bar order, so a reordered or renamed menu fails the
  // comparison below.
  for (QAction* a : bar->actions()) top << a->text();
  QCOMPARE(top, (QStringList{"File", "Type of fit", "ZMT parameters", "Options", "About..."}));

  // Looks up a submenu by its object name and returns its action captions in order; each caption
  // must match character for character.
  auto captions = [&](const char* menuName) {
    QStringList list;
    for (QAction* a : main->findChild<QMenu*>(menuName)->actions()) list << a->text();
    return list;
  };
  QCOMPARE(captions("archivos"), QStringList{"Exit"});
  QCOMPARE(captions("calcula"), (QStringList{"Fit gaussian functions", "Fit exponential functions",
                                             "Fit trimmed exponential functions", "Fit one-dimensional box functions",
                                             "Fit harmonic oscillator functions", "Fit function from file..."}));
  QCOMPARE(captions("opciones"), (QStringList{"Maximum and minimun analysis", "Bach list"}));
  // Bach_menu is the submenu under Options, so its two items are checked separately from the
  // Options list.
  QCOMPARE(captions("Bach_menu"), (QStringList{"Gaussian fits", "Exponential fits"}));
}

// Each row gives the action's object name, the object name of the top-level window it must show,
// and that window's expected title.
void TestShell::menuItemsOpenTheirWindows_data() {
  QTest::addColumn<QString>("item");
  QTest::addColumn<QString>("window");
  QTest::addColumn<QString>("caption");
  QTest::newRow("gaussian") << "name_gaussian"
                            << "Gaussian"
                            << "Combination of gaussian functions";
  QTest::newRow("exponential") << "name_exponential"
                               << "Exponentials"
                               << "Combination of exponential functions";
  QTest::newRow("trimmed") << "name_trimexponential"
                           << "TrimExponentials"
                           << "Combination of exponential functions";
  QTest::newRow("oscillator") << "name_oscillator"
                              << "Harmonic"
                              << "Combination of Harmonic Functions";
  QTest::newRow("parameters") << "parametros"
                              << "Parameters"
                              << "Parameters";
  QTest::newRow("about") << "name_about"
                         << "FormAbout"
                         << "About ...";
  QTest::newRow("minimos") << "busquedaminimos"
                           << "Minimos"
                           << "Maximum and minimun analysis";
  QTest::newRow("box") << "name_box"
                       << "Ubox"
                       << "Unidemensional Box Wavefunction";
  QTest::newRow("from file") << "General_fit"
                             << "FDP"
                             << "Function from file";
  QTest::newRow("batch list") << "Bach_menu_gauss"
                              << "Bach_Gaussianas"
                              << "Bach list (GAUSSIANS)";
}

void TestShell::menuItemsOpenTheirWindows() {
  QFETCH(QString, item);
  QFETCH(QString, window);
  QFETCH(QString, caption);
  fixture_->write("RESULTS", "the report\r\n");
  frmPrincipal* main = fixture_->mainWindow();
  main->show();

  // Opening twice shows that a window put away by its close box can be opened again and disables
  // the main window again.
  for (int opening = 0; opening < 2; ++opening) {
    menuAction(main, item.toLatin1())->trigger();
    FormWindow* shown = nullptr;
    // Scans every top-level widget for a visible one with the expected object name; qobject_cast
    // gives null if it is not a FormWindow, which fails the next check.
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName() == window && w->isVisible()) shown = qobject_cast<FormWindow*>(w);
    QVERIFY2(shown, qPrintable(window + " is not shown"));
    QCOMPARE(shown->windowTitle(), caption);
    QVERIFY2(!main->isEnabled(), "the main window must be disabled while the window is shown");
    // Put it away by its close box: every such window gives the main window back.
    shown->close();
    QVERIFY(!shown->isVisible());
    QVERIFY(main->isEnabled());
  }
}

void TestShell::exponentialBatchItemCanNeverBeChosen() {
  frmPrincipal* main = fixture_->mainWindow();
  QVERIFY(!menuAction(main, "Bach_menu_expnt")->isEnabled());
  QVERIFY(menuAction(main, "Bach_menu_gauss")->isEnabled());
}

void TestShell::fitFormKeepsItsValuesWhenHidden_data() {
  QTest::addColumn<QString>("item");
  QTest::addColumn<bool>("byCloseBox");
  // byCloseBox false means the form is put away with its Command1 button, named Retain in the
  // rows.
  QTest::newRow("gaussian, Retain") << "name_gaussian" << false;
  QTest::newRow("gaussian, close box") << "name_gaussian" << true;
  QTest::newRow("exponential, close box") << "name_exponential" << true;
  QTest::newRow("trimmed, Retain") << "name_trimexponential" << false;
  QTest::newRow("harmonic, close box") << "name_oscillator" << true;
  QTest::newRow("box, Retain") << "name_box" << false;
  QTest::newRow("box, close box") << "name_box" << true;
}

void TestShell::fitFormKeepsItsValuesWhenHidden() {
  QFETCH(QString, item);
  QFETCH(bool, byCloseBox);
  frmPrincipal* main = fixture_->mainWindow();
  main->show();
  menuAction(main, item.toLatin1())->trigger();
  // The active window is tried first; if it is not a FitForm, the visible top-level FitForm is
  // used instead.
  auto* fitForm = qobject_cast<FitForm*>(QApplication::activeWindow());
  if (!fitForm)
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->isVisible() && qobject_cast<FitForm*>(w)) fitForm = qobject_cast<FitForm*>(w);
  QVERIFY(fitForm);
  QVERIFY(!fitForm->Label7->isVisible());
  // Every fit form listed in the rows opens with 1001 in Text1.
  QCOMPARE(fitForm->boxText("Text1"), QString("1001"));

  // The typed digit lands after the existing text, so "1001" becomes "10017", the value expected
  // after reopening.
  QTest::keyClicks(qobject_cast<QLineEdit*>(fitForm->box("Text1")), "7");
  fitForm->setBoxText("Text5", "2.5\n-1\n");
  if (byCloseBox)
    fitForm->close();
  else
    QTest::mouseClick(fitForm->Command1, Qt::LeftButton);
  QVERIFY(!fitForm->isVisible());
  // Hidden but still loaded: this is why the typed values survive, and the same instance is shown
  // again below.
  QVERIFY(!fitForm->isUnloaded());
  QVERIFY(main->isEnabled());

  menuAction(main, item.toLatin1())->trigger();
  QVERIFY(fitForm->isVisible());
  // Reopening disables the main window again, the same as a first opening.
  QVERIFY(!main->isEnabled());
  QCOMPARE(fitForm->boxText("Text1"), QString("10017"));
  QCOMPARE(fitForm->boxText("Text5"), QString("2.5\n-1\n"));
}

void TestShell::parametersKeepValuesAndEnableOnUnload() {
  frmPrincipal* main = fixture_->mainWindow();
  main->show();
  menuAction(main, "parametros")->trigger();
  Parameters* parameters = loadedForm<Parameters>();
  QVERIFY(parameters && parameters->isVisible());
  parameters->Text5->setText("50");
  // Command1 puts Parameters away and enables the main window, but the form keeps its values.
  QTest::mouseClick(parameters->Command1, Qt::LeftButton);
  QVERIFY(main->isEnabled());
  menuAction(main, "parametros")->trigger();
  QCOMPARE(parameters->Text5->text(), QString("50"));
  // The close box only hides Parameters, so form<Parameters>() must still return the same
  // instance.
  parameters->close();
  QVERIFY(!parameters->isUnloaded());
  QCOMPARE(form<Parameters>(), parameters);

  // Its unload step gives the main window back too.
  main->setEnabled(false);
  parameters->unload();
  QVERIFY(main->isEnabled());
}

void TestShell::aboutBoxGivesTheMainWindowBack_data() {
  QTest::addColumn<bool>("byOk");
  QTest::newRow("Ok") << true;
  QTest::newRow("close box") << false;
}

void TestShell::aboutBoxGivesTheMainWindowBack() {
  QFETCH(bool, byOk);
  frmPrincipal* main = fixture_->mainWindow();
  main->show();
  menuAction(main, "name_about")->trigger();
  FormAbout* about = loadedForm<FormAbout>();
  QVERIFY(about && about->isVisible());
  QCOMPARE(about->lblTitle->text(), QString("QEN-ZMT"));
  QCOMPARE(about->lblVersion->text(), QString("V.  1.0   (27/12/2017) "));
  QCOMPARE(about->cmdSysInfo->text(), QString("System Info. "));
  QVERIFY(!main->isEnabled());

  // System Info leaves the About box open and the main window still disabled.
  QTest::mouseClick(about->cmdSysInfo, Qt::LeftButton);
  QVERIFY(about->isVisible());
  QVERIFY(!main->isEnabled());

  if (byOk)
    QTest::mouseClick(about->cmdOK, Qt::LeftButton);
  else
    about->close();
  // Unlike the fit forms and Parameters, the About box is fully unloaded whichever way it is put
  // away.
  QVERIFY(about->isUnloaded());
  QVERIFY(!isLoaded<FormAbout>());
  QVERIFY(main->isEnabled());
}

// The editor and the message window neither disable the main window when shown nor enable it when
// put away.
void TestShell::viewersAndMessageWindowLeaveTheMainWindowAlone() {
  frmPrincipal* main = fixture_->mainWindow();
  main->show();
  Editor* editor = form<Editor>();
  editor->show();
  frm_mensaje::showMessage("x");
  QVERIFY(main->isEnabled());
  QCOMPARE(form<frm_mensaje>()->windowTitle(), QString("msgbox"));
  QTest::mouseClick(form<frm_mensaje>()->Command1, Qt::LeftButton);
  QVERIFY(!isLoaded<frm_mensaje>());
  QTest::mouseClick(editor->Command1, Qt::LeftButton);
  QVERIFY(!isLoaded<Editor>());
  QVERIFY(main->isEnabled());

  // With the main window disabled by hand, closing the editor must leave it disabled, showing that
  // the editor does not touch its state.
  main->setEnabled(false);
  form<Editor>()->close();
  QVERIFY(!main->isEnabled());
}

void TestShell::exitEndsAtOnceWithoutWritingFiles_data() {
  QTest::addColumn<bool>("byCloseBox");
  QTest::newRow("Exit") << false;
  QTest::newRow("main window close box") << true;
}

void TestShell::exitEndsAtOnceWithoutWritingFiles() {
  QFETCH(bool, byCloseBox);
  frmPrincipal* main = fixture_->mainWindow();
  main->show();
  // Several windows are open at once so that the exit path has to deal with each kind: a fit form,
  // Parameters, both viewers, Minimos and a message.
  menuAction(main, "name_gaussian")->trigger();
  form<Parameters>()->show();
  form<Editor>()->show();
  form<Minimos>()->show();
  frm_mensaje::showMessage("x");
  // Only file names are compared later, so this catches files created or removed, not a change to
  // an existing file's contents.
  const QStringList before = QDir(fixture_->path("")).entryList(QDir::Files);

  ModalCatcher catcher;
  if (byCloseBox) {
    main->setEnabled(true);  // a disabled main window refuses its close box
    main->close();
  } else
    menuAction(main, "name_exit")->trigger();
  // endCount counts ending requests the fixture saw; both ways of exiting must make exactly one.
  QCOMPARE(fixture_->endCount, 1);
  // catcher.seen must stay empty, so ending shows nothing that the catcher records.
  QVERIFY(catcher.seen.isEmpty());
  QVERIFY(programIsEnding());
  QCOMPARE(QDir(fixture_->path("")).entryList(QDir::Files), before);
  // Unloaded in the fixed order; the fit form and Parameters refuse and hide.
  QVERIFY(!isLoaded<Minimos>());
  QVERIFY(!isLoaded<frm_mensaje>());
  QVERIFY(!isLoaded<Editor>());
  // Gaussian stays loaded but hidden, and so does Parameters below: these two forms decline to
  // unload while the program ends.
  QVERIFY(isLoaded<Gaussian>() && !form<Gaussian>()->isVisible());
  QVERIFY(isLoaded<Parameters>() && !form<Parameters>()->isVisible());
}

void TestShell::disabledMainWindowRefusesItsCloseBox() {
  frmPrincipal* main = fixture_->mainWindow();
  main->show();
  menuAction(main, "parametros")->trigger();
  // Parameters has disabled the main window, so close() returns false, no ending is requested and
  // the window stays visible.
  QVERIFY(!main->close());
  QCOMPARE(fixture_->endCount, 0);
  QVERIFY(main->isVisible());
  form<Parameters>()->close();
  // Once Parameters is closed, the main window is enabled again, so the same close succeeds and
  // requests exactly one ending.
  QVERIFY(main->close());
  QCOMPARE(fixture_->endCount, 1);
}

}  // namespace zmt::frontend

// QTEST_MAIN supplies main(), creating the application object and running every test slot; the moc
// include is needed because this Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(zmt::frontend::TestShell)
#include "tst_shell.moc"

// The keyboard as on the windows' own platform: Tab leaves the multi-line
// boxes, Enter presses the focused button (and closes the message window),
// Escape closes the windows whose Cancel, Close or close box only closes
// them, and the menu bar's arrow keys reach every menu past its commands.
#include "tests/desktop/frontend/frontend_test_support.h"
#include "frontend/about_form.h"
#include "frontend/batch_form.h"
#include "frontend/fit_forms.h"
#include "frontend/message_form.h"
#include "frontend/minimos_form.h"
#include "frontend/parameters_form.h"
#include "frontend/report_viewer.h"

#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>

namespace zmt::frontend {

namespace {

// Shows the window and gives it the keyboard.
bool showActive(QWidget* window) {
  // Showing a window does not give it the keyboard. Making it active and waiting for the platform
  // to report it active lets the key clicks that follow reach it. A timeout returns false, and
  // every caller turns that into a failure with QVERIFY.
  window->show();
  QApplication::setActiveWindow(window);
  return QTest::qWaitForWindowActive(window);
}

// A window of the test and one of its controls, by the names of a table row.
struct Target {
  // Stays null when the window name matches no name in target().
  FormWindow* window = nullptr;
  // Stays null when the control name is empty or no child of the window has that object name.
  QWidget* control = nullptr;
};

// Compares the name against each form in turn; the names differ, so at most one form<T>() is
// taken. For example, ("Bach_Gaussianas", "Text2") gives the batch form and its child named Text2.
// An unknown window gives an empty Target, which the callers' QVERIFY on the control or its cast
// rejects.
Target target(const QString& windowName, const QString& controlName) {
  FormWindow* window = nullptr;
  if (windowName == "Gaussian") window = form<Gaussian>();
  if (windowName == "Harmonic") window = form<Harmonic>();
  if (windowName == "Bach_Gaussianas") window = form<Bach_Gaussianas>();
  if (windowName == "Parameters") window = form<Parameters>();
  if (windowName == "Editor") window = form<Editor>();
  if (windowName == "Editor2") window = form<Editor2>();
  if (windowName == "Minimos") window = form<Minimos>();
  if (windowName == "FormAbout") window = form<FormAbout>();
  if (windowName == "frm_mensaje") window = form<frm_mensaje>();
  if (!window) return {};
  // findChild searches the whole subtree by object name. An empty name is not searched, because
  // findChild with an empty name matches any child widget.
  return {window, controlName.isEmpty() ? nullptr : window->findChild<QWidget*>(controlName)};
}

}  // namespace

class TestKeyboard : public QObject {
  Q_OBJECT
 private slots:
  // Runs before every test function and every data row, so each row starts with a new program
  // directory and an enabled main window.
  void init();
  void cleanup() { fixture_.reset(); }

  void tabLeavesMultiLineBoxes_data();
  void tabLeavesMultiLineBoxes();
  void enterPressesTheFocusedButton_data();
  void enterPressesTheFocusedButton();
  void enterInALineBoxPressesNothing();
  void enterClosesTheMessageWindow();
  void escapeClosesWhatOnlyCloses_data();
  void escapeClosesWhatOnlyCloses();
  void escapeLeavesTheInputFormsOpen();
  void menuBarArrowsReachEveryMenu();
  void leavingTheBarGivesTheKeyboardBack_data();
  void leavingTheBarGivesTheKeyboardBack();

 private:
  std::unique_ptr<ProgramDirFixture> fixture_;
  // Owned by the fixture and valid only from init until cleanup resets the fixture.
  frmPrincipal* main_ = nullptr;
};

void TestKeyboard::init() {
  fixture_ = std::make_unique<ProgramDirFixture>();
  main_ = fixture_->mainWindow();
  main_->show();
}

void TestKeyboard::tabLeavesMultiLineBoxes_data() {
  QTest::addColumn<QString>("window");
  QTest::addColumn<QString>("box");
  QTest::newRow("POWERS OF r:") << "Gaussian"
                                << "Text4";
  QTest::newRow("GAUSSIANS EXPONENTS:, the last box") << "Gaussian"
                                                      << "Text6";
  QTest::newRow("harmonic COEFFICIENTS:") << "Harmonic"
                                          << "Text7";
  QTest::newRow("batch input list") << "Bach_Gaussianas"
                                    << "Text1";
  QTest::newRow("batch output list") << "Bach_Gaussianas"
                                     << "Text2";
  QTest::newRow("report viewer") << "Editor"
                                 << "Text1";
}

// For each key, focus goes back into the box first, because the previous key moved it out. Each
// key must then take focus out of the box but keep it inside the same window. The final text
// compare shows that neither key was typed into the box.
void TestKeyboard::tabLeavesMultiLineBoxes() {
  QFETCH(QString, window);
  QFETCH(QString, box);
  const Target t = target(window, box);
  auto* list = qobject_cast<QPlainTextEdit*>(t.control);
  QVERIFY(list);
  QVERIFY(showActive(t.window));
  const QString before = list->toPlainText();
  for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Backtab}) {
    list->setFocus();
    QVERIFY(list->hasFocus());
    // Backtab is sent with Shift held, as a real Shift+Tab arrives.
    QTest::keyClick(list, key, key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
    QVERIFY2(!list->hasFocus(), key == Qt::Key_Tab ? "Tab" : "Shift+Tab");
    // Fails if focus left for another top-level window or went nowhere.
    QVERIFY(t.window->isAncestorOf(QApplication::focusWidget()));
  }
  QCOMPARE(list->toPlainText(), before);  // no tab typed
}

void TestKeyboard::enterPressesTheFocusedButton_data() {
  QTest::addColumn<QString>("window");
  QTest::addColumn<QString>("button");
  // Whether Enter makes the window go away; the System Info. row expects it to stay.
  QTest::addColumn<bool>("closes");
  // Sends Qt::Key_Enter with KeypadModifier instead of Return, as the number pad does.
  QTest::addColumn<bool>("keypad");
  QTest::newRow("Retain of a fit form") << "Gaussian"
                                        << "Command1" << true << false;
  QTest::newRow("Retain of the parameters, keypad Enter") << "Parameters"
                                                          << "Command1" << true << true;
  QTest::newRow("Close of the viewer") << "Editor"
                                       << "Command1" << true << false;
  QTest::newRow("Cancel of the analysis") << "Minimos"
                                          << "Command2" << true << false;
  QTest::newRow("Ok of About") << "FormAbout"
                               << "cmdOK" << true << false;
  QTest::newRow("System Info. does nothing") << "FormAbout"
                                             << "cmdSysInfo" << false << false;
}

void TestKeyboard::enterPressesTheFocusedButton() {
  QFETCH(QString, window);
  QFETCH(QString, button);
  QFETCH(bool, closes);
  QFETCH(bool, keypad);
  const Target t = target(window, button);
  QVERIFY(qobject_cast<QPushButton*>(t.control));
  QVERIFY(showActive(t.window));
  t.control->setFocus();
  QTest::keyClick(t.control, keypad ? Qt::Key_Enter : Qt::Key_Return, keypad ? Qt::KeypadModifier : Qt::NoModifier);
  QCOMPARE(t.window->isVisible(), !closes);
  // For Gaussian and Parameters only hiding is checked; every other closing row must also be
  // unloaded.
  if (closes && window != "Gaussian" && window != "Parameters") QVERIFY(t.window->isUnloaded());
  // Works both ways: a closing row needs the main window enabled again, and the System Info. row
  // needs it still disabled because About stays open.
  QCOMPARE(main_->isEnabled(), closes);  // every window of the table holds the main window while open
}

void TestKeyboard::enterInALineBoxPressesNothing() {
  Gaussian* gaussian = form<Gaussian>();
  // Opened as the menu opens it, so the form is in the state the user meets.
  gaussian->openFromMenu();
  QVERIFY(showActive(gaussian));
  QWidget* box = gaussian->box("Text1");
  box->setFocus();
  QTest::keyClick(box, Qt::Key_Return);
  QVERIFY(gaussian->isVisible());
  // Function.dat reads empty, so Enter in a single-line box did not trigger the form's button.
  QVERIFY(!fixture_->read("Function.dat").size());  // no Submit
}

void TestKeyboard::enterClosesTheMessageWindow() {
  frm_mensaje::showMessage("NUMERO DE DATOS is missing");
  // loadedForm returns the instance showMessage loaded, not a new one; elsewhere it returns null
  // when the form is not loaded.
  frm_mensaje* message = loadedForm<frm_mensaje>();
  QVERIFY(showActive(message));
  // Wherever the focus is in it.
  QTest::keyClick(message, Qt::Key_Return);
  QVERIFY(message->isUnloaded());
}

void TestKeyboard::escapeClosesWhatOnlyCloses_data() {
  QTest::addColumn<QString>("window");
  // The control that gets focus before Escape, so each row presses Escape from a button or a
  // report box.
  QTest::addColumn<QString>("focus");
  QTest::newRow("message window") << "frm_mensaje"
                                  << "Command1";
  QTest::newRow("About") << "FormAbout"
                         << "cmdSysInfo";
  QTest::newRow("Editor, from its report") << "Editor"
                                           << "Text1";
  QTest::newRow("Editor2") << "Editor2"
                           << "Command2";
  QTest::newRow("analysis, from its report") << "Minimos"
                                             << "Text1";
}

void TestKeyboard::escapeClosesWhatOnlyCloses() {
  QFETCH(QString, window);
  QFETCH(QString, focus);
  const Target t = target(window, focus);
  QVERIFY(t.control);
  QVERIFY(showActive(t.window));
  t.control->setFocus();
  QTest::keyClick(t.control, Qt::Key_Escape);
  // Hiding is not enough; Escape must unload the window as its close button does.
  QVERIFY(t.window->isUnloaded());
  QVERIFY(!t.window->isVisible());
  QVERIFY(main_->isEnabled());  // About and the analysis give it back as their buttons do
}

void TestKeyboard::escapeLeavesTheInputFormsOpen() {
  // Their close box keeps the values and hides them: not a plain close.
  for (FormWindow* window : {static_cast<FormWindow*>(form<Gaussian>()), static_cast<FormWindow*>(form<Parameters>()),
                             static_cast<FormWindow*>(form<Bach_Gaussianas>())}) {
    // Each form is opened afresh and hidden after its check, so only one input form is open when
    // Escape is pressed.
    window->openFromMenu();
    QVERIFY(showActive(window));
    QTest::keyClick(window, Qt::Key_Escape);
    // The object name tells which of the three forms stayed closed.
    QVERIFY2(window->isVisible(), qPrintable(window->objectName()));
    window->hide();
  }
}

// The key goes where the keyboard is: to the open menu, else to the focus.
void pressKey(Qt::Key key) {
  // While a menu is open it is the active popup and takes the keys. Sending them to the focus
  // widget would skip the menu.
  QWidget* receiver = QApplication::activePopupWidget();
  if (!receiver) receiver = QApplication::focusWidget();
  // A failing QVERIFY returns only from this helper. The failure is recorded, but the test
  // function goes on.
  QVERIFY(receiver);
  QTest::keyClick(receiver, key);
}

void TestKeyboard::menuBarArrowsReachEveryMenu() {
  QVERIFY(showActive(main_));
  main_->Text1->setFocus();
  auto* bar = main_->findChild<QMenuBar*>();
  // Opening the first menu this way shows its popup only later, so QTRY_VERIFY waits for it.
  bar->setActiveAction(main_->findChild<QMenu*>("archivos")->menuAction());
  QTRY_VERIFY(QApplication::activePopupWidget());

  QStringList reached;
  // Five Right presses from File: four move through the later menus, and the fifth wraps back to
  // File.
  for (int k = 0; k < 5; ++k) {
    pressKey(Qt::Key_Right);
    // Recording "(none)" makes the compare show where an arrow left the bar.
    reached << (bar->activeAction() ? bar->activeAction()->text() : QString("(none)"));
  }
  QCOMPARE(reached, (QStringList{"Type of fit", "ZMT parameters", "Options", "About...", "File"}));
  // Options opens its menu as it is reached.
  pressKey(Qt::Key_Left);
  // Two Left presses from File go back through About... to Options.
  pressKey(Qt::Key_Left);
  QCOMPARE(bar->activeAction()->text(), QString("Options"));
  QTRY_VERIFY(qobject_cast<QMenu*>(QApplication::activePopupWidget()));
  // The popup is the opciones menu, so reaching Options opened its menu.
  QCOMPARE(QApplication::activePopupWidget()->objectName(), QString("opciones"));

  // Enter on a command chooses it and gives the keyboard back.
  pressKey(Qt::Key_Right);
  QCOMPARE(bar->activeAction()->text(), QString("About..."));
  // About... is chosen from the bar itself. After that the bar must hold no active action and no
  // focus.
  pressKey(Qt::Key_Return);
  FormAbout* about = loadedForm<FormAbout>();
  QVERIFY(about && about->isVisible());
  QVERIFY(!bar->activeAction());
  QVERIFY(!bar->hasFocus());
}

void TestKeyboard::leavingTheBarGivesTheKeyboardBack_data() {
  QTest::addColumn<int>("rights");
  QTest::addColumn<int>("escapes");
  // One Right from the calcula menu reaches the ZMT parameters command, and one Escape leaves the
  // bar.
  QTest::newRow("Escape on a command") << 1 << 1;
  // Two Rights reach Options, whose menu opens when reached. The first Escape closes that menu and
  // the second leaves the bar.
  QTest::newRow("Escape twice on the menu after a command") << 2 << 2;
}

void TestKeyboard::leavingTheBarGivesTheKeyboardBack() {
  QFETCH(int, rights);
  QFETCH(int, escapes);
  QVERIFY(showActive(main_));
  main_->Text1->setFocus();
  auto* bar = main_->findChild<QMenuBar*>();
  bar->setActiveAction(main_->findChild<QMenu*>("calcula")->menuAction());
  QTRY_VERIFY(QApplication::activePopupWidget());
  for (int k = 0; k < rights; ++k) pressKey(Qt::Key_Right);
  QCOMPARE(bar->activeAction()->text(), rights == 1 ? QString("ZMT parameters") : QString("Options"));
  for (int k = 0; k < escapes; ++k) pressKey(Qt::Key_Escape);
  QVERIFY(!QApplication::activePopupWidget());
  QVERIFY(!bar->activeAction());
  QVERIFY(main_->Text1->hasFocus());
  // Escape must not choose ZMT parameters, so its form is never loaded.
  QVERIFY(!loadedForm<Parameters>());
  // Keys go to the box again: the read-only box selects its text.
  QVERIFY(!main_->Text1->text().isEmpty());
  // Clearing first stops a selection left from the focus change from passing the compare without
  // the key.
  main_->Text1->deselect();
  // Sent to the focus widget, which the check above proved is Text1.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
  QCOMPARE(main_->Text1->selectedText(), main_->Text1->text());
}

}  // namespace zmt::frontend

QTEST_MAIN(zmt::frontend::TestKeyboard)
#include "tst_keyboard.moc"

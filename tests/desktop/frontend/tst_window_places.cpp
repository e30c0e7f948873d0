// Where the windows go and which stays in front: every window that holds
// the main window disabled is owned by it, the others are not, `Editor`
// opens beside the form it came from and keeps the place the user gives it,
// the console window of a failed run, or of a run that paused, comes in
// front of `Editor`, beside it, without the focus, and the consoles a batch
// keeps stand in a cascade.
// Runs on a screen of 1920 x 1200, which has room for the windows side by
// side.
#include "frontend/about_form.h"
#include "frontend/batch_form.h"
#include "frontend/box_form.h"
#include "frontend/fdp_form.h"
#include "frontend/fit_forms.h"
#include "frontend/message_form.h"
#include "frontend/minimos_form.h"
#include "frontend/parameters_form.h"
#include "frontend/platform/console_window.h"
#include "frontend/platform/focus_guard.h"
#include "frontend/platform/launcher.h"
#include "frontend/platform/window_placement.h"
#include "frontend/report_viewer.h"
#include "tests/desktop/frontend/frontend_test_support.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QWindow>

namespace zmt::frontend {

namespace {

using platform::ConsoleWindow;

QWindow* ownerOf(const QWidget* window) {
  return window->windowHandle() ? window->windowHandle()->transientParent() : nullptr;
}

// The top-level windows in the order the program raised them.
class RaiseLog : public QObject {
 public:
  RaiseLog() { qApp->installEventFilter(this); }
  ~RaiseLog() override { qApp->removeEventFilter(this); }
  QList<QWidget*> raised;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::ZOrderChange)
      if (auto* widget = qobject_cast<QWidget*>(watched); widget && widget->isWindow()) raised << widget;
    return false;
  }
};

// The program's writing of "RESULTS" and how it ends; "Function.dat" tells
// nothing here.
QByteArray reportingProgram(const QByteArray& console, int exitStatus) {
  return "printf 'THE REPORT\\r\\n' > RESULTS\n" + console + "\nexit " + QByteArray::number(exitStatus);
}

}  // namespace

class TestWindowPlaces : public QObject {
  Q_OBJECT
 private slots:
  void init();
  void cleanup();

  void placementBesideAnother_data();
  void placementBesideAnother();
  void cascadePlaces_data();
  void cascadePlaces();
  void windowsThatHoldTheMainWindowDisabledAreOwnedByIt_data();
  void windowsThatHoldTheMainWindowDisabledAreOwnedByIt();
  void disabledMainWindowHandsActivationToItsForm();
  void plotWindowIsOwnedByItsViewer();
  void editorOpensBesideItsForm_data();
  void editorOpensBesideItsForm();
  void editorKeepsThePlaceTheUserGaveIt();
  void keptConsoleComesInFrontOfEditorWithoutTheFocus_data();
  void keptConsoleComesInFrontOfEditorWithoutTheFocus();
  void focusTakenByAShownWindowGoesBack();

 private:
  std::unique_ptr<ProgramDirFixture> fixture_;
  frmPrincipal* main_ = nullptr;
};

void TestWindowPlaces::init() {
  fixture_ = std::make_unique<ProgramDirFixture>();
  main_ = fixture_->mainWindow();
  main_->show();
  QVERIFY(QDir::setCurrent(fixture_->path("")));
}

void TestWindowPlaces::cleanup() {
  for (ConsoleWindow* window : consoleWindows()) delete window;
  fixture_.reset();
}

void TestWindowPlaces::placementBesideAnother_data() {
  QTest::addColumn<QRect>("anchor");
  QTest::addColumn<bool>("anchorMayMove");
  QTest::addColumn<QPoint>("anchorAfter");
  QTest::addColumn<QPoint>("window");
  // Screen 1280 x 1024, window 720 x 560, 8 pixels between the two.
  QTest::newRow("right") << QRect(100, 100, 400, 500) << false << QPoint(100, 100) << QPoint(508, 100);
  QTest::newRow("right, lifted to stay on the screen")
      << QRect(100, 700, 400, 300) << false << QPoint(100, 700) << QPoint(508, 464);
  QTest::newRow("below when the right has no room")
      << QRect(500, 50, 400, 300) << false << QPoint(500, 50) << QPoint(500, 358);
  QTest::newRow("left when neither right nor below has room")
      << QRect(800, 300, 400, 500) << false << QPoint(800, 300) << QPoint(72, 300);
  QTest::newRow("above as the last side") << QRect(300, 600, 900, 400) << false << QPoint(300, 600) << QPoint(300, 32);
  QTest::newRow("no side: the anchor moves left to make room")
      << QRect(415, 200, 450, 600) << true << QPoint(102, 200) << QPoint(560, 200);
  QTest::newRow("no side, the anchor stays: the place covering it least")
      << QRect(415, 200, 450, 600) << false << QPoint(415, 200) << QPoint(415, 464);
  QTest::newRow("no room even side by side: the anchor stays")
      << QRect(100, 50, 1000, 900) << true << QPoint(100, 50) << QPoint(560, 50);
}

void TestWindowPlaces::placementBesideAnother() {
  QFETCH(QRect, anchor);
  QFETCH(bool, anchorMayMove);
  QFETCH(QPoint, anchorAfter);
  QFETCH(QPoint, window);
  const QRect screen(0, 0, 1280, 1024);
  const platform::Placement placement = platform::placeBeside(anchor, QSize(720, 560), screen, anchorMayMove);
  QCOMPARE(placement.anchor, anchorAfter);
  QCOMPARE(placement.window, window);
}

void TestWindowPlaces::cascadePlaces_data() {
  QTest::addColumn<int>("count");
  QTest::addColumn<QPoint>("last");
  QTest::addColumn<QList<int>>("indices");
  QTest::addColumn<QList<QPoint>>("places");
  // Screen 1024 x 768, window 600 x 400, steps of 30 pixels.
  QTest::newRow("one window stays where it is") << 1 << QPoint(380, 320) << QList<int>{0} << QList<QPoint>{{380, 320}};
  QTest::newRow("three windows end where one would stand")
      << 3 << QPoint(380, 320) << QList<int>{0, 1, 2} << QList<QPoint>{{320, 260}, {350, 290}, {380, 320}};
  QTest::newRow("fewer kept than the list holds")
      << 4 << QPoint(380, 320) << QList<int>{0, 1} << QList<QPoint>{{290, 230}, {320, 260}};
  QTest::newRow("no room for all: it begins again, one step further right")
      << 20 << QPoint(380, 320) << QList<int>{0, 1, 11, 12, 13, 14}
      << QList<QPoint>{{0, 0}, {30, 30}, {330, 330}, {360, 360}, {30, 0}, {60, 30}};
  QTest::newRow("the last place beyond the screen")
      << 2 << QPoint(900, 700) << QList<int>{0, 1} << QList<QPoint>{{394, 338}, {424, 368}};
}

void TestWindowPlaces::cascadePlaces() {
  QFETCH(int, count);
  QFETCH(QPoint, last);
  QFETCH(QList<int>, indices);
  QFETCH(QList<QPoint>, places);
  QList<QPoint> computed;
  for (int index : indices)
    computed << platform::cascadePlace(index, count, last, QSize(600, 400), QRect(0, 0, 1024, 768), 30);
  QCOMPARE(computed, places);
}

void TestWindowPlaces::windowsThatHoldTheMainWindowDisabledAreOwnedByIt_data() {
  QTest::addColumn<QString>("window");
  QTest::addColumn<bool>("owned");
  for (const char* name : {"Gaussian", "Exponentials", "TrimExponentials", "Harmonic", "Ubox", "FDP", "Parameters",
                           "Bach_Gaussianas", "Minimos", "FormAbout"})
    QTest::newRow(name) << name << true;
  // The windows that leave the main window alone: a click on the main
  // window brings it in front of them.
  for (const char* name : {"Editor", "Editor2", "frm_mensaje", "ConsoleWindow"}) QTest::newRow(name) << name << false;
}

void TestWindowPlaces::windowsThatHoldTheMainWindowDisabledAreOwnedByIt() {
  QFETCH(QString, window);
  QFETCH(bool, owned);
  fixture_->write("RESULTS", "the report\r\n");
  const QHash<QString, std::function<QWidget*()>> open{
      {"Gaussian", [] { return form<Gaussian>(); }},
      {"Exponentials", [] { return form<Exponentials>(); }},
      {"TrimExponentials", [] { return form<TrimExponentials>(); }},
      {"Harmonic", [] { return form<Harmonic>(); }},
      {"Ubox", [] { return form<Ubox>(); }},
      {"FDP", [] { return form<FDP>(); }},
      {"Parameters", [] { return form<Parameters>(); }},
      {"Bach_Gaussianas", [] { return form<Bach_Gaussianas>(); }},
      {"Minimos",
       [this] {
         Minimos::openWithReport(main_);
         return loadedForm<Minimos>();
       }},
      {"FormAbout", [] { return form<FormAbout>(); }},
      {"Editor", [] { return form<Editor>(); }},
      {"Editor2", [] { return form<Editor2>(); }},
      {"frm_mensaje",
       [] {
         frm_mensaje::showMessage("NUMERO DE DATOS is missing");
         return loadedForm<frm_mensaje>();
       }},
      {"ConsoleWindow",
       [this]() -> QWidget* {
         fixture_->writeProgram("FAKE", "echo the reason\nexit 1");
         platform::ejecutayespera("FAKE.exe");
         const auto kept = visibleConsoleWindows();
         return kept.size() == 1 ? kept[0] : nullptr;
       }},
  };
  QWidget* shown = open[window]();
  QVERIFY(shown);
  // Shown as the program shows it: from the menu, or by its own step.
  if (auto* formWindow = qobject_cast<FormWindow*>(shown); formWindow && !shown->isVisible())
    formWindow->openFromMenu();
  QVERIFY(shown->isVisible());
  QVERIFY(main_->windowHandle());
  // A dialog without an owner the toolkit makes transient for every window
  // of the program on X11, which keeps it above the main window too.
  QWindow* const owner = owned ? main_->windowHandle() : nullptr;
  QCOMPARE(ownerOf(shown), owner);
  QCOMPARE(shown->windowType() == Qt::Dialog, owned);
  // Hidden and shown again, it keeps what it was.
  shown->hide();
  shown->show();
  QCOMPARE(ownerOf(shown), owner);
  QCOMPARE(shown->windowType() == Qt::Dialog, owned);
}

void TestWindowPlaces::disabledMainWindowHandsActivationToItsForm() {
  Gaussian* gaussian = form<Gaussian>();
  gaussian->openFromMenu();
  QVERIFY(!main_->isEnabled());
  QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(gaussian));
  // Another window of the desktop is in front when the user clicks the
  // disabled main window: the window manager activates the main window, and
  // the keyboard goes on to the form that holds it disabled.
  QWidget elsewhere;
  elsewhere.show();
  elsewhere.activateWindow();
  QTRY_COMPARE(QApplication::activeWindow(), &elsewhere);
  QEvent activation(QEvent::WindowActivate);
  QApplication::sendEvent(main_, &activation);
  QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(gaussian));
  // Enabled again, the main window keeps an activation of its own.
  gaussian->close();
  QVERIFY(main_->isEnabled());
  elsewhere.activateWindow();
  QTRY_COMPARE(QApplication::activeWindow(), &elsewhere);
  QApplication::sendEvent(main_, &activation);
  QTest::qWait(100);
  QCOMPARE(QApplication::activeWindow(), &elsewhere);
}

void TestWindowPlaces::plotWindowIsOwnedByItsViewer() {
  // The modal plot window stays above the viewer it came from; the viewer
  // itself is not owned by the main window.
  fixture_->write("Graph.dat",
                  " ZMT fit\r\n r\r\n F(r)\r\n FITTING ZMT FUNCTION S(r)\r\n  -1   -1\r\n"
                  "           3  0  2  1  0  12\r\n   0.10000E+01   0.30000E+00\r\n"
                  "   0.20000E+01   0.10000E+00\r\n   0.30000E+01   0.20000E+00\r\n fiN\r\n");
  Editor* editor = form<Editor>();
  editor->show();
  QWindow* plotOwner = nullptr;
  QString plotCaption;
  QTimer look;
  connect(&look, &QTimer::timeout, this, [&] {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal) return;
    plotCaption = modal->windowTitle();
    plotOwner = ownerOf(modal);
    modal->close();
  });
  look.start(20);
  QTest::mouseClick(editor->Command2, Qt::LeftButton);
  QVERIFY2(plotCaption.startsWith("GRAPHICS"), qPrintable(plotCaption));
  QCOMPARE(plotOwner, editor->windowHandle());
  QVERIFY(!ownerOf(editor));
}

void TestWindowPlaces::editorOpensBesideItsForm_data() {
  QTest::addColumn<QString>("item");
  QTest::addColumn<QString>("program");
  QTest::newRow("gaussian") << "name_gaussian"
                            << "ZMT_GAUSS";
  QTest::newRow("exponential") << "name_exponential"
                               << "ZMT_EXP";
  QTest::newRow("trimmed") << "name_trimexponential"
                           << "ZMT_TEXP";
  QTest::newRow("oscillator") << "name_oscillator"
                              << "ZMT_HARM";
}

void TestWindowPlaces::editorOpensBesideItsForm() {
  QFETCH(QString, item);
  QFETCH(QString, program);
  fixture_->writeProgram(program.toLatin1(), reportingProgram("", 0));
  menuAction(main_, item.toLatin1())->trigger();
  FitForm* fitForm = nullptr;
  for (QWidget* window : QApplication::topLevelWidgets())
    if (auto* shown = qobject_cast<FitForm*>(window); shown && shown->isVisible()) fitForm = shown;
  QVERIFY(fitForm);
  QTest::mouseClick(fitForm->Command2, Qt::LeftButton);
  Editor* editor = loadedForm<Editor>();
  QVERIFY(editor && editor->isVisible());
  QCOMPARE(editor->size(), QSize(720, 560));
  const QRect screen = editor->screen()->availableGeometry();
  QVERIFY2(!editor->frameGeometry().intersects(fitForm->frameGeometry()),
           qPrintable(QString("Editor %1,%2 %3x%4 over the form %5,%6 %7x%8")
                          .arg(editor->x())
                          .arg(editor->y())
                          .arg(editor->frameGeometry().width())
                          .arg(editor->frameGeometry().height())
                          .arg(fitForm->x())
                          .arg(fitForm->y())
                          .arg(fitForm->frameGeometry().width())
                          .arg(fitForm->frameGeometry().height())));
  QVERIFY(screen.contains(editor->frameGeometry()));
  QVERIFY(screen.contains(fitForm->frameGeometry()));
  QVERIFY(editor->x() > fitForm->frameGeometry().right());
}

void TestWindowPlaces::editorKeepsThePlaceTheUserGaveIt() {
  fixture_->writeProgram("ZMT_GAUSS", reportingProgram("", 0));
  menuAction(main_, "name_gaussian")->trigger();
  Gaussian* gaussian = loadedForm<Gaussian>();
  QTest::mouseClick(gaussian->Command2, Qt::LeftButton);
  Editor* editor = loadedForm<Editor>();
  QVERIFY(editor && editor->isVisible());
  const QPoint userPlace(40, 30);
  editor->move(userPlace);
  QTest::mouseClick(gaussian->Command2, Qt::LeftButton);
  QCOMPARE(loadedForm<Editor>(), editor);
  QCOMPARE(editor->pos(), userPlace);
  // Closed, the next one opens beside the form again.
  QTest::mouseClick(editor->Command1, Qt::LeftButton);
  QTRY_VERIFY(!loadedForm<Editor>());
  QTest::mouseClick(gaussian->Command2, Qt::LeftButton);
  QVERIFY(loadedForm<Editor>());
  QVERIFY(!loadedForm<Editor>()->frameGeometry().intersects(gaussian->frameGeometry()));
}

void TestWindowPlaces::keptConsoleComesInFrontOfEditorWithoutTheFocus_data() {
  QTest::addColumn<QByteArray>("program");  // "<real>": the built ZMT_GAUSS on a refused input
  QTest::addColumn<QString>("caption");
  QTest::addColumn<QString>("reason");
  QTest::newRow("failed run") << reportingProgram("echo bad value in record 2", 1) << "ZMT_GAUSS - exit status 1"
                              << "bad value in record 2";
  QTest::newRow("run that paused") << reportingProgram("echo ' singular matrix in gaussj'", 0)
                                   << "ZMT_GAUSS - finished with warnings"
                                   << "singular matrix in gaussj";
  QTest::newRow("input refused") << QByteArray("<real>") << "ZMT_GAUSS - exit status 1"
                                 << "Input refused: ZMT TERMS NUMBER";
}

void TestWindowPlaces::keptConsoleComesInFrontOfEditorWithoutTheFocus() {
  QFETCH(QByteArray, program);
  QFETCH(QString, caption);
  QFETCH(QString, reason);
  if (program == "<real>") {
    const QString built = QStringLiteral(ZMT_PROGRAM_BIN_DIR) + "/ZMT_GAUSS";
    if (!QFileInfo(built).isExecutable()) QSKIP("ZMT_GAUSS is not built in the program directory");
    QVERIFY(QFile::link(built, fixture_->path("ZMT_GAUSS")));
    form<Parameters>()->Text4->setText("11");  // more terms than the program takes
  } else {
    fixture_->writeProgram("ZMT_GAUSS", program);
  }
  menuAction(main_, "name_gaussian")->trigger();
  Gaussian* gaussian = loadedForm<Gaussian>();
  QVERIFY(gaussian);
  RaiseLog log;
  QTest::mouseClick(gaussian->Command2, Qt::LeftButton);
  Editor* editor = loadedForm<Editor>();
  QVERIFY(editor && editor->isVisible());
  const auto kept = visibleConsoleWindows();
  QCOMPARE(kept.size(), 1);
  ConsoleWindow* console = kept[0];
  QCOMPARE(console->windowTitle(), caption);
  QVERIFY2(console->toPlainText().contains(reason), qPrintable(console->toPlainText()));
  QVERIFY(!console->isMinimized());
  // Raised after Editor, last of all, without taking the focus from it.
  QVERIFY(!log.raised.isEmpty());
  QCOMPARE(log.raised.last(), console);
  QVERIFY(log.raised.lastIndexOf(editor) >= 0);
  QVERIFY(console->testAttribute(Qt::WA_ShowWithoutActivating));
  QVERIFY(QApplication::activeWindow() != console);
  // Beside Editor, on the screen.
  QVERIFY(!console->frameGeometry().intersects(editor->frameGeometry()));
  QVERIFY(console->screen()->availableGeometry().contains(console->frameGeometry()));
}

void TestWindowPlaces::focusTakenByAShownWindowGoesBack() {
  Editor* editor = form<Editor>();
  editor->show();
  editor->activateWindow();
  QTRY_COMPARE(QApplication::activeWindow(), editor);
  QWidget shown;
  shown.setWindowTitle("ZMT_GAUSS - exit status 1");
  shown.setAttribute(Qt::WA_ShowWithoutActivating);
  shown.show();
  platform::giveBackFocusTakenBy(&shown);
  RaiseLog log;
  // The window manager focuses it all the same, as one does for a window
  // restored from the minimised state.
  shown.activateWindow();
  QTRY_VERIFY(log.raised.contains(&shown));
  QTRY_COMPARE(QApplication::activeWindow(), editor);
  // Only the first focus goes back: the user may click into the window.
  shown.activateWindow();
  QTRY_COMPARE(QApplication::activeWindow(), &shown);
  QTest::qWait(100);
  QCOMPARE(QApplication::activeWindow(), &shown);
}

}  // namespace zmt::frontend

QTEST_MAIN(zmt::frontend::TestWindowPlaces)
#include "tst_window_places.moc"

// The main window in reach after a job: once the form is put away, every
// window the job left on screen (the report, a kept console) is a window of
// its own, not owned by the main window, so that the window manager brings
// the main window in front of them when the user clicks it, and a part of
// the main window stays in sight for that click. Runs once on a screen of
// 1280 x 1024 and once on one of 1024 x 768.
#include "frontend/batch_form.h"
#include "frontend/fit_forms.h"
#include "frontend/parameters_form.h"
#include "frontend/report_viewer.h"
#include "tests/desktop/frontend/frontend_test_support.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegion>
#include <QScreen>
#include <QWindow>

namespace zmt::frontend {

namespace {

// Room for a click that lands on the window, not on its edge.
constexpr int kClickable = 16;

bool holdsAClickablePlace(const QRegion& region) {
  for (const QRect& rect : region)
    if (rect.width() >= kClickable && rect.height() >= kClickable) return true;
  return false;
}

QString describe(const QWidget* window) {
  const QRect frame = window->frameGeometry();
  return QStringLiteral("\"%1\" %2,%3 %4x%5")
      .arg(window->windowTitle())
      .arg(frame.x())
      .arg(frame.y())
      .arg(frame.width())
      .arg(frame.height());
}

}  // namespace

class TestMainWindowInReach : public QObject {
  Q_OBJECT
 private slots:
  void init();
  void cleanup();

  void mainWindowInReachAfterAJob_data();
  void mainWindowInReachAfterAJob();

 private:
  std::unique_ptr<ProgramDirFixture> fixture_;
  frmPrincipal* main_ = nullptr;
};

void TestMainWindowInReach::init() {
  fixture_ = std::make_unique<ProgramDirFixture>();
  main_ = fixture_->mainWindow();
  main_->show();
  QVERIFY(QDir::setCurrent(fixture_->path("")));
}

void TestMainWindowInReach::cleanup() {
  for (platform::ConsoleWindow* window : consoleWindows()) delete window;
  fixture_.reset();
}

void TestMainWindowInReach::mainWindowInReachAfterAJob_data() {
  QTest::addColumn<QString>("item");       // the menu item that opens the form
  QTest::addColumn<QString>("program");    // the program it runs
  QTest::addColumn<QByteArray>("body");    // "<real>": the built program on a refused input
  QTest::addColumn<int>("keptConsoles");
  const QByteArray report = "printf 'THE REPORT\\r\\n' > RESULTS\n";
  QTest::newRow("gaussian job") << "name_gaussian"
                                << "ZMT_GAUSS" << report << 0;
  QTest::newRow("gaussian job refused") << "name_gaussian"
                                        << "ZMT_GAUSS" << QByteArray("<real>") << 1;
  QTest::newRow("oscillator job that failed")
      << "name_oscillator"
      << "ZMT_HARM" << report + "echo 'Input refused: MASSES of function 1 = 0 is not above 0'\nexit 1" << 1;
  QTest::newRow("trimmed job that paused")
      << "name_trimexponential"
      << "ZMT_TEXP" << report + "echo ' singular matrix in gaussj'" << 1;
  QTest::newRow("batch list with a refused job")
      << "Bach_menu_gauss"
      << "ZMT_GAUSS" << report + "grep -q 22 Function.dat && { echo 'Input refused: job 22'; exit 1; }\nexit 0" << 1;
}

void TestMainWindowInReach::mainWindowInReachAfterAJob() {
  QFETCH(QString, item);
  QFETCH(QString, program);
  QFETCH(QByteArray, body);
  QFETCH(int, keptConsoles);
  if (body == "<real>") {
    const QString built = QStringLiteral(ZMT_PROGRAM_BIN_DIR) + "/" + program;
    if (!QFileInfo(built).isExecutable()) QSKIP("the fitting program is not built in the program directory");
    QVERIFY(QFile::link(built, fixture_->path(program)));
    form<Parameters>()->Text4->setText("11");  // more terms than the program takes
  } else {
    fixture_->writeProgram(program, body);
  }

  menuAction(main_, item.toLatin1())->trigger();
  QPushButton* retain = nullptr;
  if (auto* batch = loadedForm<Bach_Gaussianas>()) {
    for (const char* n : {"11", "22", "33"}) fixture_->write(QString("g%1.dat").arg(n), gaussianJob(n));
    batch->Text1->setPlainText(fixture_->path("g11.dat") + "\n" + fixture_->path("g22.dat") + "\n" +
                               fixture_->path("g33.dat"));
    batch->Text2->setPlainText(fixture_->path("g11.res") + "\n" + fixture_->path("g22.res") + "\n" +
                               fixture_->path("g33.res"));
    ModalCatcher catcher;  // the closing message names the refused job
    QTest::mouseClick(batch->Command2, Qt::LeftButton);
    QCOMPARE(catcher.seen.size(), 1);
    retain = batch->Command3;
  } else {
    FitForm* fitForm = nullptr;
    for (QWidget* window : QApplication::topLevelWidgets())
      if (auto* shown = qobject_cast<FitForm*>(window); shown && shown->isVisible()) fitForm = shown;
    QVERIFY(fitForm);
    QTest::mouseClick(fitForm->Command2, Qt::LeftButton);
    QVERIFY(loadedForm<Editor>() && loadedForm<Editor>()->isVisible());
    retain = fitForm->Command1;
  }
  QTest::qWait(50);  // a console that closes would be gone now
  QCOMPARE(visibleConsoleWindows().size(), keptConsoles);

  // The form put away, the main window takes input again.
  QTest::mouseClick(retain, Qt::LeftButton);
  QVERIFY(main_->isEnabled());

  QRegion uncovered(main_->frameGeometry());
  QStringList others;
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window == main_ || !window->isVisible()) continue;
    others << describe(window);
    // Neither transient for the main window nor a dialog, which the X11
    // layer of the toolkit would make transient for every window of the
    // program: the main window comes in front of it when clicked.
    QVERIFY2(!window->windowHandle() || !window->windowHandle()->transientParent(), qPrintable(describe(window)));
    QVERIFY2(window->windowType() != Qt::Dialog, qPrintable(describe(window)));
    uncovered -= window->frameGeometry();
  }
  QVERIFY2(holdsAClickablePlace(uncovered),
           qPrintable(QString("main window %1 under %2").arg(describe(main_), others.join(", "))));
  QVERIFY(main_->screen()->availableGeometry().contains(main_->frameGeometry()));
}

}  // namespace zmt::frontend

QTEST_MAIN(zmt::frontend::TestMainWindowInReach)
#include "tst_main_window_in_reach.moc"

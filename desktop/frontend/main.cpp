// QEN-ZMT: the desktop program. It starts with the splash; the rest follows
// from the windows' own handlers.
#include "frontend/form_window.h"
#include "frontend/splash_form.h"

#include <QApplication>

int main(int argc, char* argv[]) {
  using namespace zmt::frontend;
  QApplication app(argc, argv);
  QApplication::setApplicationName("QEN-ZMT");
  // Windows come and go (the splash closes before the main window shows);
  // only the end of the program quits.
  QApplication::setQuitOnLastWindowClosed(false);

  formSplash* splash = form<formSplash>();
  splash->show();
  splash->activateWindow();
  splash->setFocus();

  const int result = QApplication::exec();
  destroyAllForms();
  return result;
}

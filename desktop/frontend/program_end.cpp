/*
 * Ends the program: marks the end as begun, asks each loaded child form to close in a fixed order,
 * ends all fitting programs, then runs a replaceable end action that by default hides every
 * top-level window and leaves the event loop.
 */
#include "frontend/program_end.h"

#include "frontend/about_form.h"
#include "frontend/batch_form.h"
#include "frontend/fit_forms.h"
#include "frontend/form_window.h"
#include "frontend/message_form.h"
#include "frontend/minimos_form.h"
#include "frontend/parameters_form.h"
#include "frontend/platform/launcher.h"
#include "frontend/report_viewer.h"
#include "frontend/splash_form.h"

#include <QApplication>

namespace zmt::frontend {

namespace {

void leaveEventLoop() {
  for (QWidget* window : QApplication::topLevelWidgets()) window->hide();
  QCoreApplication::exit(0);
}

std::function<void()>& endAction() {
  // A function-local static, so the default action is in place on first use.
  static std::function<void()> action = leaveEventLoop;
  return action;
}

bool ending = false;

template <class W>
void unloadIfLoaded() {
  if (W* window = loadedForm<W>()) window->requestClose();
}

}  // namespace

bool programIsEnding() { return ending; }

void endProgram() {
  // Set before anything else, so that a Submit waiting on its job sees the end while the forms
  // close.
  ending = true;
  // The plot window is modal, so it is never open here.
  unloadIfLoaded<Minimos>();
  unloadIfLoaded<Gaussian>();
  unloadIfLoaded<Parameters>();
  unloadIfLoaded<frm_mensaje>();
  unloadIfLoaded<formSplash>();
  unloadIfLoaded<FormAbout>();
  unloadIfLoaded<Exponentials>();
  unloadIfLoaded<Editor2>();
  unloadIfLoaded<Editor>();
  unloadIfLoaded<Bach_Gaussianas>();
  // No fitting program outlives the desktop program.
  platform::endAllPrograms();
  endAction()();
}

void setProgramEndAction(std::function<void()> action) {
  endAction() = action ? std::move(action) : leaveEventLoop;
  ending = false;
}

}  // namespace zmt::frontend

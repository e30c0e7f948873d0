/*
 * Builds the main window: a menu bar whose items open the other windows through form<W>(), and a
 * read-only line showing the program folder. The constructor registers the window and builds the
 * menu; Form_Load, run by the load step, sets session::directorio and copies it into the line. The
 * Exit item and an accepted close both end the program through endProgram, but a close is refused
 * while a child window keeps this one disabled.
 */
#include "frontend/main_window.h"

#include "frontend/about_form.h"
#include "frontend/batch_form.h"
#include "frontend/box_form.h"
#include "frontend/command_menu_bar.h"
#include "frontend/fdp_form.h"
#include "frontend/fit_forms.h"
#include "frontend/minimos_form.h"
#include "frontend/session.h"
#include "frontend/parameters_form.h"
#include "frontend/platform/program_folder.h"
#include "frontend/program_end.h"

#include <QCloseEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QVBoxLayout>

namespace zmt::frontend {

// These rules never disable or enable the main window on its own load or unload; only child
// windows change its enabled state.
frmPrincipal::frmPrincipal()
    : FormWindow({.loadDisablesMain = false, .closeBox = CloseBox::Unload, .unloadEnablesMain = false}) {
  setObjectName("frmPrincipal");
  setWindowTitle("QEN-ZMT");
  // Registered in the constructor, before Form_Load and before any menu item can open a child, so
  // the children's rules always have a window to enable or disable.
  registerMainWindow(this);

  menuBar_ = new CommandMenuBar(this);
  buildMenu();
  Text1 = new QLineEdit(this);
  Text1->setObjectName("Text1");
  // It shows where every job is written; nothing reads it back, so a folder
  // typed there would change nothing.
  Text1->setReadOnly(true);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  // setMenuBar puts the bar above the layout's items; the stretch then pushes Text1 down to the
  // bottom edge.
  layout->setMenuBar(menuBar_);
  layout->addStretch(1);
  layout->addWidget(Text1);
  resize(640, 420);
}

// Runs from the load step after construction, so Text1 already exists; session::directorio becomes
// the folder that other windows put in front of their file names.
void frmPrincipal::Form_Load() {
  session::directorio = platform::programFolder();
  Text1->setText(session::directorio);
}

// Ignoring the event keeps the window open, so the program goes on until the child window
// re-enables it.
void frmPrincipal::closeEvent(QCloseEvent* event) {
  // While a child window holds it disabled, the main window takes no input.
  if (!isEnabled()) {
    event->ignore();
    return;
  }
  event->accept();
  endProgram();
}

// addAction exists on every QWidget, so one helper serves both the QMenus and the QMenuBar; the
// object name lets the item be found by name.
QAction* frmPrincipal::addItem(QWidget* menuOrBar, const char* name, const QString& caption) {
  auto* action = new QAction(caption, menuOrBar);
  action->setObjectName(name);
  menuOrBar->addAction(action);
  return action;
}

void frmPrincipal::buildMenu() {
  QMenu* archivos = menuBar_->addMenu("File");
  archivos->setObjectName("archivos");
  connect(addItem(archivos, "name_exit", "Exit"), &QAction::triggered, this, [this] { name_exit_Click(); });

  QMenu* calcula = menuBar_->addMenu("Type of fit");
  calcula->setObjectName("calcula");
  // form<W>() runs at click time, so each fit window is created and loaded only on first use, or
  // anew after it was unloaded; openFromMenu then shows it and disables this window.
  connect(addItem(calcula, "name_gaussian", "Fit gaussian functions"), &QAction::triggered, this,
          [] { form<Gaussian>()->openFromMenu(); });
  connect(addItem(calcula, "name_exponential", "Fit exponential functions"), &QAction::triggered, this,
          [] { form<Exponentials>()->openFromMenu(); });
  connect(addItem(calcula, "name_trimexponential", "Fit trimmed exponential functions"), &QAction::triggered, this,
          [] { form<TrimExponentials>()->openFromMenu(); });
  connect(addItem(calcula, "name_box", "Fit one-dimensional box functions"), &QAction::triggered, this,
          [] { form<Ubox>()->openFromMenu(); });
  connect(addItem(calcula, "name_oscillator", "Fit harmonic oscillator functions"), &QAction::triggered, this,
          [] { form<Harmonic>()->openFromMenu(); });
  connect(addItem(calcula, "General_fit", "Fit function from file..."), &QAction::triggered, this,
          [] { form<FDP>()->openFromMenu(); });

  // Added to the bar itself, so it is a top-level item with no drop-down.
  connect(addItem(menuBar_, "parametros", "ZMT parameters"), &QAction::triggered, this,
          [] { form<Parameters>()->openFromMenu(); });

  QMenu* opciones = menuBar_->addMenu("Options");
  opciones->setObjectName("opciones");
  connect(addItem(opciones, "busquedaminimos", "Maximum and minimun analysis"), &QAction::triggered, this,
          [this] { busquedaminimos_Click(); });
  QMenu* bachMenu = opciones->addMenu("Bach list");
  bachMenu->setObjectName("Bach_menu");
  connect(addItem(bachMenu, "Bach_menu_gauss", "Gaussian fits"), &QAction::triggered, this,
          [] { form<Bach_Gaussianas>()->openFromMenu(); });
  // Added disabled and never connected, so choosing it does nothing.
  addItem(bachMenu, "Bach_menu_expnt", "Exponential fits")->setEnabled(false);

  connect(addItem(menuBar_, "name_about", "About..."), &QAction::triggered, this,
          [] { form<FormAbout>()->openFromMenu(); });
}

void frmPrincipal::name_exit_Click() { endProgram(); }

// This window is the parent of the message shown if the report cannot be read.
void frmPrincipal::busquedaminimos_Click() { Minimos::openWithReport(this); }

}  // namespace zmt::frontend

/*
 * The maximum and minimum analysis window. openWithReport reads the report file from the program
 * folder into the text box, then opens the window. Show graph copies "DATA_RES 1" over "Graph.dat"
 * and passes the copy to the graph check. Cancel unloads the window and enables the main window.
 * Along the way the session file-name variables and the process's current directory are
 * overwritten.
 */
#include "frontend/minimos_form.h"

#include "frontend/file_failure.h"
#include "frontend/graph_check.h"
#include "frontend/session.h"
#include "frontend/platform/message_box.h"
#include "frontend/report_viewer.h"
#include "frontend/text_files.h"

#include <QDir>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "exchange/report_file.h"

namespace zmt::frontend {

Minimos::Minimos() : FormWindow(window_rules::kDialogForm) {
  setObjectName("Minimos");
  setWindowTitle("Maximum and minimun analysis");
  Text1 = new QPlainTextEdit(this);
  setUpReportBox(Text1);
  Command3 = new QPushButton("Show graph", this);
  Command3->setObjectName("Command3");
  Command2 = new QPushButton("Cancel", this);
  Command2->setObjectName("Command2");
  Command1 = new QPushButton("Acurate analysis", this);
  Command1->setObjectName("Command1");
  Command1->setEnabled(false);
  setEscapeCloses(true);  // as "Cancel"

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(Command1);
  buttons->addStretch(1);
  buttons->addWidget(Command3);
  buttons->addWidget(Command2);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Text1, 1);
  layout->addLayout(buttons);
  resize(720, 560);

  connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
  connect(Command2, &QPushButton::clicked, this, [this] {
    unload();
    setMainWindowEnabled(true);
  });
  connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
}

void Minimos::openWithReport(QWidget* messageParent) {
  // ficheroaux is set before the read, so it names the report file even when the read fails.
  session::ficheroaux = session::directorio + zmt::exchange::kReportFileName;
  QString report;
  try {
    report = readWholeFile(session::ficheroaux);
  } catch (const FileFailure& failure) {
    platform::msgBox(messageParent, failure.message());
    return;
  }
  // The window is created only after a successful read; on failure only a message appears,
  // parented to messageParent, and no window is made.
  Minimos* window = form<Minimos>();
  window->Text1->setPlainText(report);
  window->openFromMenu();
}

void Minimos::Command3_Click() {
  // This changes the current directory of the whole process, and it stays changed after the
  // handler returns.
  QDir::setCurrent(session::directorio);
  session::ficheroaux = session::directorio + "DATA_RES 1";
  session::fichero = session::directorio + "Graph.dat";
  try {
    // A failed copy shows a message and no plot. Otherwise the check below reads the fresh copy,
    // not the source file.
    copyReplacing(session::ficheroaux, session::fichero);
  } catch (const FileFailure& failure) {
    platform::msgBox(this, failure.message());
    return;
  }
  showGraphAfterCheck(this, session::fichero, "Error: It was not possible to generate the graph..");
}

// Never reachable while the button stays disabled; kept as the window has it.
void Minimos::Command1_Click() {
  QDir::setCurrent(session::directorio);
  QString report;
  try {
    report = readWholeFile(session::directorio + zmt::exchange::kReportFileName);
  } catch (const FileFailure& failure) {
    platform::msgBox(this, failure.message());
    return;
  }
  Editor2* editor = form<Editor2>();
  editor->Text1->setPlainText(report);
  // Once the editor opens, this window's Show graph button is disabled.
  Command3->setEnabled(false);
  editor->show();
}

}  // namespace zmt::frontend

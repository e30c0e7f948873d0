/*
 * Builds the two report viewers: an unwrapped, fixed-width text box with Show graph and Close.
 * Show graph makes the session directory the current one, then checks and shows Graph.dat, named
 * in full or bare.
 */
#include "frontend/report_viewer.h"

#include "frontend/graph_check.h"
#include "frontend/session.h"

#include <QDir>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace zmt::frontend {

void setUpReportBox(QPlainTextEdit* box) {
  box->setObjectName("Text1");
  box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  box->setLineWrapMode(QPlainTextEdit::NoWrap);
  box->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  box->setTabChangesFocus(true);
}

ReportViewer::ReportViewer(const char* name, bool bareGraphName)
    : FormWindow(window_rules::kViewer), bareGraphName_(bareGraphName) {
  setObjectName(name);
  setWindowTitle("Editor");
  Text1 = new QPlainTextEdit(this);
  setUpReportBox(Text1);
  Command2 = new QPushButton("Show graph", this);
  Command2->setObjectName("Command2");
  Command1 = new QPushButton("Close", this);
  Command1->setObjectName("Command1");
  setEscapeCloses(true);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(Command2);
  buttons->addWidget(Command1);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Text1, 1);
  layout->addLayout(buttons);
  resize(720, 560);

  connect(Command1, &QPushButton::clicked, this, [this] { unload(); });
  connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
}

void ReportViewer::Command2_Click() {
  // The current directory stays changed afterwards, so a bare name is looked for inside the
  // session directory.
  QDir::setCurrent(session::directorio);
  QString graph = QStringLiteral("Graph.dat");
  if (!bareGraphName_) {
    // Editor stores the full name, the session directory followed by Graph.dat, in ficheroaux as
    // well as passing it on.
    session::ficheroaux = session::directorio + graph;
    graph = session::ficheroaux;
  }
  showGraphAfterCheck(this, graph, "Error: It was not possible to generate the graph.");
}

Editor::Editor() : ReportViewer("Editor", false) {}

Editor2::Editor2() : ReportViewer("Editor2", true) {}

}  // namespace zmt::frontend

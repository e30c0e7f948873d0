/*
 * Builds the Parameters window: seven edit boxes with their starting values, laid out in a grid,
 * and a Retain button that hides the window while keeping what was typed. boxOf maps each
 * expansion field to its box, and writeZmtRecords passes those box texts to expansionRecords, so
 * the file holds whatever the boxes hold when it is written. writeZmtDat reaches the window
 * through form<Parameters>(), creating it unseen when needed, so an unopened window writes its
 * starting values.
 */
#include "frontend/parameters_form.h"

#include "frontend/job_records.h"
#include "frontend/session.h"
#include "frontend/text_files.h"

#include "exchange/expansion_file.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace zmt::frontend {

namespace {

// The given text is the box's starting value until edited; the 90-pixel cap keeps every box
// narrow.
QLineEdit* makeBox(QWidget* parent, const char* name, const char* designText) {
  auto* box = new QLineEdit(QString::fromUtf8(designText), parent);
  box->setObjectName(name);
  box->setMaximumWidth(90);
  return box;
}

QLabel* makeLabel(QWidget* parent, const char* name, const QString& text) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  return label;
}

}  // namespace

Parameters::Parameters() : FormWindow(window_rules::kParameters) {
  setObjectName("Parameters");
  setWindowTitle("Parameters");

  // Text7, the multiplier, is built before Text4, and the rows below put it second, after Text3,
  // so box order does not follow the names.
  Text1 = makeBox(this, "Text1", "0.5");
  Text2 = makeBox(this, "Text2", "10.0");
  Text3 = makeBox(this, "Text3", "0");
  Text7 = makeBox(this, "Text7", "3.0");
  Text4 = makeBox(this, "Text4", "3");
  Text5 = makeBox(this, "Text5", "200");
  Text6 = makeBox(this, "Text6", "10");
  Command1 = new QPushButton("Retain", this);
  Command1->setObjectName("Command1");

  auto* interval = new QHBoxLayout;
  auto* dash = makeLabel(this, "Label2", "-");
  dash->setAlignment(Qt::AlignCenter);
  interval->addWidget(Text1);
  interval->addWidget(dash);
  interval->addWidget(Text2);
  interval->addStretch(1);

  auto* layout = new QGridLayout(this);
  layout->addWidget(makeLabel(this, "Label1", "Searching Interval for the optimal r0:"), 0, 0);
  layout->addLayout(interval, 0, 1);
  // Grid row 0 holds the interval pair, so these rows start at 1; after five rows the counter is
  // 6, and Command1 takes row 6 across both columns.
  const struct {
    const char* label;
    QString text;
    QLineEdit* box;
  } rows[] = {
      {"Label7", "ZMT power (n):", Text3},
      {"Label3", QString::fromUtf8("Multiplier i for power (r0-r)^i\u00B7j:"), Text7},
      {"Label4", "Terms Number of ZMT (N):", Text4},
      {"Label5", "Searching points:", Text5},
      {"Label6", "Max number of iterations (niter):", Text6},
  };
  int row = 1;
  for (const auto& r : rows) {
    layout->addWidget(makeLabel(this, r.label, r.text), row, 0);
    layout->addWidget(r.box, row, 1);
    ++row;
  }
  layout->addWidget(Command1, row, 0, 1, 2, Qt::AlignHCenter);

  // Retain hides the window but leaves it loaded, so a later form<Parameters>() returns this same
  // window, edits and all.
  connect(Command1, &QPushButton::clicked, this, [this] { retain(); });
  // Typing into Text2 has no effect beyond its text.
}

QLineEdit* Parameters::boxOf(zmt::exchange::ExpansionField field) const {
  using zmt::exchange::ExpansionField;
  // NIter reaches the Text6 return below, and so does any value the switch does not list.
  switch (field) {
    case ExpansionField::R0Min:
      return Text1;
    case ExpansionField::R0Max:
      return Text2;
    case ExpansionField::NPower:
      return Text3;
    case ExpansionField::Multiplier:
      return Text7;
    case ExpansionField::NTerms:
      return Text4;
    case ExpansionField::NSearch:
      return Text5;
    case ExpansionField::NIter:
      break;
  }
  return Text6;
}

void Parameters::writeZmtRecords(RecordFile& file) const {
  // Box text is read when each record is made, so edits made up to that moment are written.
  const auto boxText = [this](zmt::exchange::ExpansionField field) { return boxOf(field)->text(); };
  for (const QString& record : expansionRecords(boxText)) file.write(record);
}

void writeZmtDat() {
  // A bare name puts the file in the current directory; session::fichero is overwritten as a side
  // effect.
  session::fichero = QString::fromLatin1(zmt::exchange::kExpansionFileName);
  RecordFile file(session::fichero);
  // If the window was never opened or has been unloaded, it is created and loaded here without
  // being shown, and the file gets 0.5, 10.0, 0, 3.0, 3, 200 and 10.
  form<Parameters>()->writeZmtRecords(file);
  file.close();
}

}  // namespace zmt::frontend

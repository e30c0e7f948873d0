#include "parameters_form.h"

#include "module1.h"
#include "text_files.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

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

Parameters::Parameters() : FormWindow(Rules::kParameters) {
  setObjectName("Parameters");
  setWindowTitle("Parameters");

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

  connect(Command1, &QPushButton::clicked, this, [this] { retain(); });
  // Typing into Text2 has no effect beyond its text.
}

void Parameters::writeZmtRecords(RecordFile& file) const {
  file.write("Interval for searching the optimal R0:");
  file.write(Text1->text());
  file.write(Text2->text());
  file.write("ZMT power (n):");
  file.write(Text3->text());
  file.write("Multiplier N:");
  file.write(Text7->text());
  file.write("ZMT terms number (kmax):");
  file.write(Text4->text());
  file.write("Searching points:");
  file.write(Text5->text());
  file.write("Iterations number (niter):");
  file.write(Text6->text());
}

void writeZmtDat() {
  Module1::fichero = QStringLiteral("ZMT.dat");
  RecordFile file(Module1::fichero);
  form<Parameters>()->writeZmtRecords(file);
  file.close();
}

/*
 * Builds the four fit forms from their design tables. Gaussian, Exponentials and Harmonic add
 * nothing to FitForm. TrimExponentials adds three box-type radio buttons beside the powers list
 * and enables DELTA only for the two box types. It writes the chosen type as the option record. It
 * also copies LAST VALUE OF r plus 2 into the Parameters form whenever that value changes to a
 * number.
 */
#include "frontend/fit_forms.h"

#include "frontend/fit_form_design.h"
#include "frontend/number_text.h"
#include "frontend/parameters_form.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace zmt::frontend {

Gaussian::Gaussian() : FitForm(gaussianDesign()) {}

Exponentials::Exponentials() : FitForm(exponentialsDesign()) {}

Harmonic::Harmonic() : FitForm(harmonicDesign()) {}

TrimExponentials::TrimExponentials() : FitForm(trimExponentialsDesign()) {
  // Text7 is a one-value box in the trimmed design, so it is a QLineEdit and the cast succeeds.
  Text7 = qobject_cast<QLineEdit*>(box("Text7"));
  Label8 = findChild<QLabel*>("Label8");
  // Disabled at first because option 0, TtSTO, is checked below and takes no DELTA.
  Text7->setEnabled(false);

  auto* options = new QVBoxLayout;
  auto* group = new QButtonGroup(this);
  const char* captions[3] = {"TtSTO", "TSTO (Hard Box)", "TSTO (Soft Box)"};
  for (int index = 0; index < 3; ++index) {
    Option1[index] = new QRadioButton(captions[index], this);
    Option1[index]->setObjectName(QStringLiteral("Option1_%1").arg(index));
    group->addButton(Option1[index], index);
    options->addWidget(Option1[index]);
  }
  Option1[0]->setChecked(true);
  options->addStretch(1);
  rowOf("Text4")->addLayout(options);

  connect(group, &QButtonGroup::idClicked, this, [this](int index) { Option1_Click(index); });
  // Connected after the design text is in place: creating the form changes nothing.
  connect(qobject_cast<QLineEdit*>(box("Text3")), &QLineEdit::textChanged, this, [this] { Text3_Change(); });
}

void TrimExponentials::Option1_Click(int index) {
  // Only TtSTO (index 0) leaves DELTA unused.
  const bool deltaUsed = index != 0;
  Text7->setEnabled(deltaUsed);
  Label8->setEnabled(deltaUsed);
}

QString TrimExponentials::boxTypeRecord() const {
  QString record;
  // The option's index gives the record "0", "1" or "2". The group is exclusive and starts with
  // option 0 checked, so exactly one option is set.
  if (Option1[0]->isChecked()) record = "0";
  if (Option1[1]->isChecked()) record = "1";
  if (Option1[2]->isChecked()) record = "2";
  return record;
}

void TrimExponentials::Text3_Change() {
  const QString lastR = boxText("Text3");
  if (!isNumericText(lastR)) return;
  // For example, "20.0" gives leadingValue 20.0, and 22.0 is passed to generalNumberText for
  // Parameters' Text2. Text that is not numeric leaves Parameters unchanged.
  form<Parameters>()->Text2->setText(generalNumberText(leadingValue(lastR) + 2.0));
}

}  // namespace zmt::frontend

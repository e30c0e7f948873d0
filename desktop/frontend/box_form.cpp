/*
 * Adds to the generic fit form a pair of radio buttons for the real or imaginary part. The choice
 * is saved as the one-letter record "R" or "I" and restored from it. The time box is checked
 * before each Submit.
 */
#include "frontend/box_form.h"

#include "frontend/fit_form_design.h"
#include "frontend/number_text.h"
#include "frontend/platform/message_box.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLocale>
#include <QRadioButton>
#include <QVBoxLayout>

namespace zmt::frontend {

Ubox::Ubox() : FitForm(boxFunctionDesign()) {
  auto* options = new QVBoxLayout;
  auto* group = new QButtonGroup(this);
  const char* captions[2] = {"Real Part of the Wavefunction", "Imaginary Part of the Wavefunction"};
  // Each button's group id equals its Option1 index, so index 0 is always the real part.
  for (int index = 0; index < 2; ++index) {
    Option1[index] = new QRadioButton(captions[index], this);
    Option1[index]->setObjectName(QStringLiteral("Option1_%1").arg(index));
    group->addButton(Option1[index], index);
    options->addWidget(Option1[index]);
  }
  // The real part is the default until a record or the user changes it.
  Option1[0]->setChecked(true);
  // Below the boxes, above the buttons.
  formLayout()->insertLayout(buttonsRowIndex(), options);
}

QString Ubox::boxTypeRecord() const { return Option1[0]->isChecked() ? "R" : "I"; }

void Ubox::setBoxTypeFromRecord(const QString& record) {
  // Any record other than "I" after trimming, an empty one included, selects the real part.
  Option1[record.trimmed() == QLatin1String("I") ? 1 : 0]->setChecked(true);
}

bool Ubox::submitChecks() {
  const QString time = boxText("Text7");
  // A time that is not a number stops the Submit without a word.
  if (!isNumericText(time)) return false;
  const double t = QLocale().toDouble(time.trimmed());
  // !(t > 0) also rejects negative times, so the imaginary part needs a strictly positive time.
  // The real part accepts any numeric time, zero included.
  if (!Option1[0]->isChecked() && !(t > 0.0)) {
    platform::msgBox(this, "No imaginary part for time equal to cero (t=0)");
    return false;
  }
  return true;
}

}  // namespace zmt::frontend

#include "box_form.h"

#include "number_text.h"
#include "platform/message_box.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLocale>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

using zmt::exchange::JobField;

// The box layout of the job file; a saved model file holds the same records.
const std::vector<JobRecord> kBoxLayout = jobRecords(zmt::exchange::kBoxFunctionJob,
                                                     {{JobField::DataNumber, "Text1"},
                                                      {JobField::InitialBoxLength, "Text2"},
                                                      {JobField::QuantumNumber, "Text3"},
                                                      {JobField::FinalBoxLength, "Text4"},
                                                      {JobField::ParticleMass, "Text5"},
                                                      {JobField::BasisFunctionCount, "Text6"},
                                                      {JobField::Instant, "Text7"}});

const FitFormDesign& boxDesign() {
  static const FitFormDesign design{
      "Ubox",
      "Unidemensional Box Wavefunction",
      {{"Text1", "Label1", "Data Number:", false, "1001"},
       {"Text2", "Label2", "Initial Box Length:", false, "1"},
       {"Text3", "Label3", "Quantum Number n:", false, "1"},
       {"Text4", "Label4", "FInal Box Length:", false, "7"},
       {"Text5", "Label5", "Particle mass:", false, "1"},
       {"Text6", "Label6", "Number of basis functions:", false, "5"},
       {"Text7", "Label8", "Selected Instant (time):", false, "0"}},
      {{"Text1", "DATA NUMBER is missing"},
       {"Text2", "INITIAL BOX LENGTH is missing"},
       {"Text3", "QUANTUM NUMBER is missing"},
       {"Text5", "PARTICLE MASS is missing"}},
      kBoxLayout,
      "ZMT_UBOX.exe",
      false,
      "Files_exp",
      "open",
      "Open files",
      "save",
      kBoxLayout,
      SavedFileReading::OneRecordEach,
      false};
  return design;
}

}  // namespace

Ubox::Ubox() : FitForm(boxDesign()) {
  auto* options = new QVBoxLayout;
  auto* group = new QButtonGroup(this);
  const char* captions[2] = {"Real Part of the Wavefunction", "Imaginary Part of the Wavefunction"};
  for (int index = 0; index < 2; ++index) {
    Option1[index] = new QRadioButton(captions[index], this);
    Option1[index]->setObjectName(QStringLiteral("Option1_%1").arg(index));
    group->addButton(Option1[index], index);
    options->addWidget(Option1[index]);
  }
  Option1[0]->setChecked(true);
  // Below the boxes, above the buttons.
  const int buttonsRow = formLayout()->count() - 2;
  formLayout()->insertLayout(buttonsRow, options);
}

QString Ubox::boxTypeRecord() const { return Option1[0]->isChecked() ? "R" : "I"; }

void Ubox::setBoxTypeFromRecord(const QString& record) {
  Option1[record.trimmed() == QLatin1String("I") ? 1 : 0]->setChecked(true);
}

bool Ubox::submitChecks() {
  const QString time = boxText("Text7");
  // A time that is not a number stops the Submit without a word.
  if (!isNumericText(time)) return false;
  const double t = QLocale().toDouble(time.trimmed());
  if (!Option1[0]->isChecked() && !(t > 0.0)) {
    zmt::platform::msgBox(this, "No imaginary part for time equal to cero (t=0)");
    return false;
  }
  return true;
}

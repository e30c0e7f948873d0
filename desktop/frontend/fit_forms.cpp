#include "fit_forms.h"

#include "number_text.h"
#include "parameters_form.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

using zmt::exchange::JobField;

// The boxes of the Gaussian and the two exponential forms.
constexpr std::initializer_list<FieldBox> kTermBoxes = {
    {JobField::DataNumber, "Text1"}, {JobField::FunctionCount, "Text2"}, {JobField::LastR, "Text3"},
    {JobField::Delta, "Text7"},      {JobField::Powers, "Text4"},        {JobField::Coefficients, "Text5"},
    {JobField::Exponents, "Text6"}};

// The Gaussian job file: also the saved model file of Gaussian and, with
// the same labels, of Harmonic, whose six boxes take the places of the
// Gaussian ones.
const std::vector<JobRecord> kGaussianLayout = jobRecords(zmt::exchange::kGaussianJob, kTermBoxes);

// The exponential job file: also the saved model file of Exponentials and
// TrimExponentials (without DELTA and box type).
const std::vector<JobRecord> kExponentialLayout = jobRecords(zmt::exchange::kExponentialJob, kTermBoxes);

const FitFormDesign& gaussianDesign() {
  static const FitFormDesign design{
      "Gaussian",
      "Combination of gaussian functions",
      {{"Text1", "Label1", "DATA NUMBER:", false, "1001"},
       {"Text2", "Label2", "GAUSSIANS NUMBER:", false, "1"},
       {"Text3", "Label3", "LAST VALUE OF r:", false, "20.0"},
       {"Text4", "Label4", "POWERS OF r:", true, "0\n"},
       {"Text5", "Label5", "GAUSSIANS COEFFICIENTS:", true, "1\n"},
       {"Text6", "Label6", "GAUSSIANS EXPONENTS:", true, "1\n"}},
      {{"Text1", "NUMERO DE DATOS is missing"},
       {"Text2", "NUMERO DE GAUSSIANAS is missing"},
       {"Text3", "ULTIMO VALOR DE R is missing"},
       {"Text4", "POTENCIAS DE R are missing"},
       {"Text5", "COEFICIENTES DE LAS GAUSSIANAS are missing"},
       {"Text6", "EXPONENTES DE LAS GAUSSIANAS are missing"}},
      kGaussianLayout,
      "ZMT_GAUSS.exe",
      true,
      "archivos",
      "abrirfich",
      "Open file",
      "Guardarfich",
      kGaussianLayout,
      SavedFileReading::SixFieldShape,
      true};
  return design;
}

const std::vector<BoxDesign> kExponentialBoxes = {
    {"Text1", "Label1", "DATA NUMBER:", false, "1001"},
    {"Text2", "Label2", "EXPONENTIALS NUMBER:", false, "1"},
    {"Text3", "Label3", "LAST VALUE OF r:", false, "20.0"},
    {"Text4", "Label4", "POWERS OF r:", true, "0\n"},
    {"Text5", "Label5", "EXPONENTIALS COEFFICIENTS:", true, "1\n"},
    {"Text6", "Label6", "EXPONENTIALS EXPONENTS:", true, "1\n"}};

const FieldCheck kExpData{"Text1", "NUMERO DE DATOS is missing"};
const FieldCheck kExpCount{"Text2", "NUMERO DE EXPONENCIALES is missing"};
const FieldCheck kExpLast{"Text3", "ULTIMO VALOR DE R is missing"};
const FieldCheck kExpPowers{"Text4", "POTENCIAS DE R are missing"};
const FieldCheck kExpCoefs{"Text5", "COEFICIENTES DE LAS EXPONENCIALES are missing"};
const FieldCheck kExpExpos{"Text6", "EXPONENTES DE LAS EXPONENCIALES are missing"};

const FitFormDesign& exponentialsDesign() {
  static const FitFormDesign design{
      "Exponentials",
      "Combination of exponential functions",
      kExponentialBoxes,
      {kExpData, kExpCount, kExpLast, kExpPowers, kExpCoefs, kExpExpos},
      kExponentialLayout,
      "ZMT_EXP.exe",
      false,
      "Files_exp",
      "open",
      "Open files",
      "save",
      kExponentialLayout,
      SavedFileReading::SixFieldShape,
      false};
  return design;
}

const FitFormDesign& trimExponentialsDesign() {
  static const FitFormDesign design{
      "TrimExponentials",
      "Combination of exponential functions",
      {kExponentialBoxes[0], kExponentialBoxes[1], kExponentialBoxes[2],
       {"Text7", "Label8", "DELTA:", false, "5.0"},
       kExponentialBoxes[3], kExponentialBoxes[4], kExponentialBoxes[5]},
      {kExpData, kExpCount, kExpLast, {"Text7", "DELTA VALUE is missing"}, kExpPowers, kExpCoefs,
       kExpExpos},
      jobRecords(zmt::exchange::kTrimmedExponentialJob, kTermBoxes),
      "ZMT_TEXP.exe",
      false,
      "Files_exp",
      "open",
      "Open files",
      "save",
      kExponentialLayout,
      SavedFileReading::SixFieldShape,
      false};
  return design;
}

const FitFormDesign& harmonicDesign() {
  static const FitFormDesign design{
      "Harmonic",
      "Combination of Harmonic Functions",
      {{"Text1", "Label1", "DATA NUMBER:", false, "1001"},
       {"Text2", "Label2", "HARMONICS NUMBER:", false, "1"},
       {"Text3", "Label3", "LAST VALUE OF r:", false, "20.0"},
       {"Text8", "Label8", "REDUCED PLANCK CONSTANT:", false, "1"},
       {"Text7", "Label9", "COEFFICIENTS:", true, "1\n"},
       {"Text4", "Label4", "FORCE CONSTANTS (k):", true, "1\n"},
       {"Text5", "Label5", " MASSES:", true, "1\n"},
       {"Text6", "Label6", "VALUES OF n (Max. 20):", true, "0\n"}},
      {{"Text1", "NUMERO DE DATOS is missing"},
       {"Text2", "NUMERO DE ARMONICOS is missing"},
       {"Text3", "ULTIMO VALOR DE R is missing"},
       {"Text4", "CONSTANTES DE FUERZA are missing"},
       {"Text5", "MASAS are missing"},
       {"Text6", "VALORES DE N are missing"}},
      jobRecords(zmt::exchange::kHarmonicJob,
                 {{JobField::DataNumber, "Text1"},
                  {JobField::FunctionCount, "Text2"},
                  {JobField::LastR, "Text3"},
                  {JobField::PlanckConstant, "Text8"},
                  {JobField::Coefficients, "Text7"},
                  {JobField::ForceConstants, "Text4"},
                  {JobField::Masses, "Text5"},
                  {JobField::QuantumNumbers, "Text6"}}),
      "ZMT_HARM.exe",
      true,
      "archivos",
      "abrirfich",
      "Open file",
      "Guardarfich",
      kGaussianLayout,
      SavedFileReading::SixFieldShape,
      true};
  return design;
}

}  // namespace

Gaussian::Gaussian() : FitForm(gaussianDesign()) {}

Exponentials::Exponentials() : FitForm(exponentialsDesign()) {}

Harmonic::Harmonic() : FitForm(harmonicDesign()) {}

TrimExponentials::TrimExponentials() : FitForm(trimExponentialsDesign()) {
  Text7 = qobject_cast<QLineEdit*>(box("Text7"));
  Label8 = findChild<QLabel*>("Label8");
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
  connect(qobject_cast<QLineEdit*>(box("Text3")), &QLineEdit::textChanged, this,
          [this] { Text3_Change(); });
}

void TrimExponentials::Option1_Click(int index) {
  const bool deltaUsed = index != 0;
  Text7->setEnabled(deltaUsed);
  Label8->setEnabled(deltaUsed);
}

QString TrimExponentials::boxTypeRecord() const {
  QString record;
  if (Option1[0]->isChecked()) record = "0";
  if (Option1[1]->isChecked()) record = "1";
  if (Option1[2]->isChecked()) record = "2";
  return record;
}

void TrimExponentials::Text3_Change() {
  const QString lastR = boxText("Text3");
  if (!isNumericText(lastR)) return;
  form<Parameters>()->Text2->setText(generalNumberText(leadingValue(lastR) + 2.0));
}

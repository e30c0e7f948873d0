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

using K = JobRecord::Kind;

// The Gaussian job file: also the saved model file of Gaussian and, with
// the same labels, of Harmonic.
const std::vector<JobRecord> kGaussianLayout = {
    {K::Label, "DATA NUMBER:"},
    {K::Box, "Text1"},
    {K::Label, "NUMBER OF GAUSSIAN FUNCTIONS:"},
    {K::Box, "Text2"},
    {K::Label, "LAST VALUE OF R:"},
    {K::Box, "Text3"},
    {K::Label, "R POWER:"},
    {K::List, "Text4"},
    {K::Label, "GAUSSIAN FUNCTIONS COEFFICIENTS:"},
    {K::List, "Text5"},
    {K::Label, "GAUSSIAN FUNCTIONS EXPONENTS:"},
    {K::List, "Text6"}};

// The exponential job file: also the saved model file of Exponentials and
// TrimExponentials (without DELTA and box type).
const std::vector<JobRecord> kExponentialLayout = {
    {K::Label, "DATA NUMBER:"},
    {K::Box, "Text1"},
    {K::Label, "EXPONENTIAL FUNCTIONS NUMBER:"},
    {K::Box, "Text2"},
    {K::Label, "LAST VALUE OF R:"},
    {K::Box, "Text3"},
    {K::Label, "R POWER:"},
    {K::List, "Text4"},
    {K::Label, "EXPONENTIAL FUNCTIONS COEFFICIENTS:"},
    {K::List, "Text5"},
    {K::Label, "EXPONENTIAL FUNCTIONS EXPONENTS:"},
    {K::List, "Text6"}};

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
      {{K::Label, "DATA NUMBER:"},
       {K::Box, "Text1"},
       {K::Label, "EXPONENTIAL FUNCTIONS NUMBER:"},
       {K::Box, "Text2"},
       {K::Label, "LAST VALUE OF R:"},
       {K::Box, "Text3"},
       {K::Label, "DELTA VALUE:"},
       {K::Box, "Text7"},
       {K::Label, "BOX TYPE:"},
       {K::BoxType, ""},
       {K::Label, "R POWER:"},
       {K::List, "Text4"},
       {K::Label, "EXPONENTIAL FUNCTIONS COEFFICIENTS:"},
       {K::List, "Text5"},
       {K::Label, "EXPONENTIAL FUNCTIONS EXPONENTS:"},
       {K::List, "Text6"}},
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
      {{K::Label, "DATA NUMBER:"},
       {K::Box, "Text1"},
       {K::Label, "NUMBER OF HARMONIC OSCILLATOR WAVE FUNCTIONS:"},
       {K::Box, "Text2"},
       {K::Label, "LAST VALUE OF R:"},
       {K::Box, "Text3"},
       {K::Label, "REDUCED PLANCK CONSTANT:"},
       {K::Box, "Text8"},
       {K::Label, "HARMONIC OSCILLATOR WAVE FUNCTIONS COEFFICIENTS:"},
       {K::List, "Text7"},
       {K::Label, "HARMONIC OSCILLATOR WAVE FUNCTIONS FREQUENCIES:"},
       {K::List, "Text4"},
       {K::Label, "HARMONIC OSCILLATOR WAVE FUNCTIONS MASSES:"},
       {K::List, "Text5"},
       {K::Label, "HARMONIC OSCILLATOR WAVE FUNCTIONS n VALUES:"},
       {K::List, "Text6"}},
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

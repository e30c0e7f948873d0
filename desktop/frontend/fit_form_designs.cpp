// The design tables of the fit forms and the box-function form.
#include "fit_form_design.h"

namespace zmt::frontend {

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

// The box layout of the job file; a saved model file holds the same records.
const std::vector<JobRecord> kBoxLayout = jobRecords(zmt::exchange::kBoxFunctionJob,
                                                     {{JobField::DataNumber, "Text1"},
                                                      {JobField::InitialBoxLength, "Text2"},
                                                      {JobField::QuantumNumber, "Text3"},
                                                      {JobField::FinalBoxLength, "Text4"},
                                                      {JobField::ParticleMass, "Text5"},
                                                      {JobField::BasisFunctionCount, "Text6"},
                                                      {JobField::Instant, "Text7"}});

}  // namespace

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

const FitFormDesign& boxFunctionDesign() {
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

}  // namespace zmt::frontend

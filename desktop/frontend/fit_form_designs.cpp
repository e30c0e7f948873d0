// The design tables of the fit forms and the box-function form.
#include "frontend/fit_form_design.h"

namespace zmt::frontend {

namespace {

using zmt::exchange::JobField;

// A box that holds one value, and a multi-line box of one value a line.
BoxDesign oneValue(const char* name, const char* labelName, const char* label, const char* designText) {
  // valueList decides which widget makeBox builds: false gives a one-line QLineEdit.
  return {.name = name, .labelName = labelName, .label = label, .valueList = false, .designText = designText};
}
// A list's design text holds one value a line and ends with a line break, as in "1\n".
BoxDesign valueList(const char* name, const char* labelName, const char* label, const char* designText) {
  return {.name = name, .labelName = labelName, .label = label, .valueList = true, .designText = designText};
}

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

// Shared by Exponentials and TrimExponentials. TrimExponentials picks these boxes by index: 0 to 2
// are the single values and 3 to 5 are the lists. Inserting or reordering entries here shifts its
// rows.
const std::vector<BoxDesign> kExponentialBoxes = {oneValue("Text1", "Label1", "DATA NUMBER:", "1001"),
                                                  oneValue("Text2", "Label2", "EXPONENTIALS NUMBER:", "1"),
                                                  oneValue("Text3", "Label3", "LAST VALUE OF r:", "20.0"),
                                                  valueList("Text4", "Label4", "POWERS OF r:", "0\n"),
                                                  valueList("Text5", "Label5", "EXPONENTIALS COEFFICIENTS:", "1\n"),
                                                  valueList("Text6", "Label6", "EXPONENTIALS EXPONENTS:", "1\n")};

// The checks are named constants so that TrimExponentials can insert its DELTA check between
// kExpLast and kExpPowers. missingFieldCheck reports only the first empty box in that order.
const FieldCheck kExpData{"Text1", "NUMERO DE DATOS is missing"};
const FieldCheck kExpCount{"Text2", "NUMERO DE EXPONENCIALES is missing"};
const FieldCheck kExpLast{"Text3", "ULTIMO VALOR DE R is missing"};
const FieldCheck kExpPowers{"Text4", "POTENCIAS DE R are missing"};
const FieldCheck kExpCoefs{"Text5", "COEFICIENTES DE LAS EXPONENCIALES are missing"};
const FieldCheck kExpExpos{"Text6", "EXPONENTES DE LAS EXPONENCIALES are missing"};

// The box layout of the job file; a saved model file holds the same records.
const std::vector<JobRecord> kBoxLayout =
    jobRecords(zmt::exchange::kBoxFunctionJob, {{JobField::DataNumber, "Text1"},
                                                {JobField::InitialBoxLength, "Text2"},
                                                {JobField::QuantumNumber, "Text3"},
                                                {JobField::FinalBoxLength, "Text4"},
                                                {JobField::ParticleMass, "Text5"},
                                                {JobField::BasisFunctionCount, "Text6"},
                                                {JobField::Instant, "Text7"}});

}  // namespace

// The table is built on the first call, and every later call returns the same object. FitForm
// keeps a reference to it.
const FitFormDesign& gaussianDesign() {
  // The saved model file uses the same records as the job file. Open reads it back with the
  // six-field shape into Text1 to Text6. The job file, program and report are prefixed with
  // session::directorio. Open first makes directorio the current folder and shows a Folder failure
  // if that fails.
  static const FitFormDesign design{.formName = "Gaussian",
                                    .caption = "Combination of gaussian functions",
                                    .boxes = {oneValue("Text1", "Label1", "DATA NUMBER:", "1001"),
                                              oneValue("Text2", "Label2", "GAUSSIANS NUMBER:", "1"),
                                              oneValue("Text3", "Label3", "LAST VALUE OF r:", "20.0"),
                                              valueList("Text4", "Label4", "POWERS OF r:", "0\n"),
                                              valueList("Text5", "Label5", "GAUSSIANS COEFFICIENTS:", "1\n"),
                                              valueList("Text6", "Label6", "GAUSSIANS EXPONENTS:", "1\n")},
                                    .checks = {{"Text1", "NUMERO DE DATOS is missing"},
                                               {"Text2", "NUMERO DE GAUSSIANAS is missing"},
                                               {"Text3", "ULTIMO VALOR DE R is missing"},
                                               {"Text4", "POTENCIAS DE R are missing"},
                                               {"Text5", "COEFICIENTES DE LAS GAUSSIANAS are missing"},
                                               {"Text6", "EXPONENTES DE LAS GAUSSIANAS are missing"}},
                                    .jobLayout = kGaussianLayout,
                                    .program = "ZMT_GAUSS.exe",
                                    .namesOnDirectorio = true,
                                    .filesMenuName = "archivos",
                                    .openName = "abrirfich",
                                    .openCaption = "Open file",
                                    .saveName = "Guardarfich",
                                    .savedLayout = kGaussianLayout,
                                    .savedFileReading = SavedFileReading::SixFieldShape,
                                    .openMakesProgramDirCurrent = true};
  return design;
}

// Each call returns the same static table.
const FitFormDesign& exponentialsDesign() {
  // namesOnDirectorio is false, so the job file, program and report are named relative to the
  // current folder. Open does not change the current folder first.
  static const FitFormDesign design{.formName = "Exponentials",
                                    .caption = "Combination of exponential functions",
                                    .boxes = kExponentialBoxes,
                                    .checks = {kExpData, kExpCount, kExpLast, kExpPowers, kExpCoefs, kExpExpos},
                                    .jobLayout = kExponentialLayout,
                                    .program = "ZMT_EXP.exe",
                                    .namesOnDirectorio = false,
                                    .filesMenuName = "Files_exp",
                                    .openName = "open",
                                    .openCaption = "Open files",
                                    .saveName = "save",
                                    .savedLayout = kExponentialLayout,
                                    .savedFileReading = SavedFileReading::SixFieldShape,
                                    .openMakesProgramDirCurrent = false};
  return design;
}

// Each call returns the same static table.
const FitFormDesign& trimExponentialsDesign() {
  // DELTA (Text7) stands after LAST VALUE OF r, and its check stands in the same place. The job
  // uses the trimmed layout, where kTermBoxes takes Delta from Text7. The saved file uses the
  // plain exponential layout, and Open sets only Text1 to Text6, so DELTA and the box type keep
  // their current values after Open. The DELTA check reads the text whether or not the box is
  // enabled. An empty DELTA therefore stops Submit even when TtSTO is chosen.
  static const FitFormDesign design{
      .formName = "TrimExponentials",
      .caption = "Combination of exponential functions",
      .boxes = {kExponentialBoxes[0], kExponentialBoxes[1], kExponentialBoxes[2],
                oneValue("Text7", "Label8", "DELTA:", "5.0"), kExponentialBoxes[3], kExponentialBoxes[4],
                kExponentialBoxes[5]},
      .checks = {kExpData, kExpCount, kExpLast, {"Text7", "DELTA VALUE is missing"}, kExpPowers, kExpCoefs, kExpExpos},
      .jobLayout = jobRecords(zmt::exchange::kTrimmedExponentialJob, kTermBoxes),
      .program = "ZMT_TEXP.exe",
      .namesOnDirectorio = false,
      .filesMenuName = "Files_exp",
      .openName = "open",
      .openCaption = "Open files",
      .saveName = "save",
      .savedLayout = kExponentialLayout,
      .savedFileReading = SavedFileReading::SixFieldShape,
      .openMakesProgramDirCurrent = false};
  return design;
}

// Each call returns the same static table.
const FitFormDesign& harmonicDesign() {
  // Eight boxes, but only six checks: REDUCED PLANCK CONSTANT (Text8) and COEFFICIENTS (Text7) go
  // to the job even when empty. Save writes the Gaussian records, filled by box name from this
  // form's values. Text4 to Text6 therefore hold the force constants, masses and values of n in
  // the places of the powers, coefficients and exponents. Open sets only Text1 to Text6, so Text7
  // and Text8 keep their texts.
  static const FitFormDesign design{
      .formName = "Harmonic",
      .caption = "Combination of Harmonic Functions",
      .boxes = {oneValue("Text1", "Label1", "DATA NUMBER:", "1001"),
                oneValue("Text2", "Label2", "HARMONICS NUMBER:", "1"),
                oneValue("Text3", "Label3", "LAST VALUE OF r:", "20.0"),
                oneValue("Text8", "Label8", "REDUCED PLANCK CONSTANT:", "1"),
                valueList("Text7", "Label9", "COEFFICIENTS:", "1\n"),
                valueList("Text4", "Label4", "FORCE CONSTANTS (k):", "1\n"),
                valueList("Text5", "Label5", " MASSES:", "1\n"),
                valueList("Text6", "Label6", "VALUES OF n (Max. 20):", "0\n")},
      .checks = {{"Text1", "NUMERO DE DATOS is missing"},
                 {"Text2", "NUMERO DE ARMONICOS is missing"},
                 {"Text3", "ULTIMO VALOR DE R is missing"},
                 {"Text4", "CONSTANTES DE FUERZA are missing"},
                 {"Text5", "MASAS are missing"},
                 {"Text6", "VALORES DE N are missing"}},
      .jobLayout = jobRecords(zmt::exchange::kHarmonicJob, {{JobField::DataNumber, "Text1"},
                                                            {JobField::FunctionCount, "Text2"},
                                                            {JobField::LastR, "Text3"},
                                                            {JobField::PlanckConstant, "Text8"},
                                                            {JobField::Coefficients, "Text7"},
                                                            {JobField::ForceConstants, "Text4"},
                                                            {JobField::Masses, "Text5"},
                                                            {JobField::QuantumNumbers, "Text6"}}),
      .program = "ZMT_HARM.exe",
      .namesOnDirectorio = true,
      .filesMenuName = "archivos",
      .openName = "abrirfich",
      .openCaption = "Open file",
      .saveName = "Guardarfich",
      .savedLayout = kGaussianLayout,
      .savedFileReading = SavedFileReading::SixFieldShape,
      .openMakesProgramDirCurrent = true};
  return design;
}

// Each call returns the same static table.
const FitFormDesign& boxFunctionDesign() {
  // Every box holds one value, so the form has no lists. Only four boxes are checked; final box
  // length, basis function count and instant may be left empty. The saved file holds the job
  // records, and Open puts record k back into the box that record k was written from.
  static const FitFormDesign design{.formName = "Ubox",
                                    .caption = "Unidemensional Box Wavefunction",
                                    .boxes = {oneValue("Text1", "Label1", "Data Number:", "1001"),
                                              oneValue("Text2", "Label2", "Initial Box Length:", "1"),
                                              oneValue("Text3", "Label3", "Quantum Number n:", "1"),
                                              oneValue("Text4", "Label4", "FInal Box Length:", "7"),
                                              oneValue("Text5", "Label5", "Particle mass:", "1"),
                                              oneValue("Text6", "Label6", "Number of basis functions:", "5"),
                                              oneValue("Text7", "Label8", "Selected Instant (time):", "0")},
                                    .checks = {{"Text1", "DATA NUMBER is missing"},
                                               {"Text2", "INITIAL BOX LENGTH is missing"},
                                               {"Text3", "QUANTUM NUMBER is missing"},
                                               {"Text5", "PARTICLE MASS is missing"}},
                                    .jobLayout = kBoxLayout,
                                    .program = "ZMT_UBOX.exe",
                                    .namesOnDirectorio = false,
                                    .filesMenuName = "Files_exp",
                                    .openName = "open",
                                    .openCaption = "Open files",
                                    .saveName = "save",
                                    .savedLayout = kBoxLayout,
                                    .savedFileReading = SavedFileReading::OneRecordEach,
                                    .openMakesProgramDirCurrent = false};
  // The object name "Ubox" comes from formName.
  return design;
}

}  // namespace zmt::frontend

#pragma once
// "Function.dat": the job file of each fitting program, written by the
// desktop program's forms and read by the program's model. A layout lists
// the records in file order: each value record, or value list, with the
// label record before it. The labels are never read back; only their
// places count to the reader.

#include <cstddef>
#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <vector>

namespace zmt::core {
class FreeFormReader;
}

namespace zmt::exchange {

inline constexpr const char* kJobFileName = "Function.dat";

enum class JobField {
  // The analytic models.
  DataNumber,
  FunctionCount,
  LastR,
  Delta,
  BoxType,  // the trimmed exponentials' option group: "0", "1" or "2"
  PlanckConstant,
  Powers,
  Coefficients,
  Exponents,
  ForceConstants,
  Masses,
  QuantumNumbers,
  // The point table's path.
  TablePath,
  // The box-function job of the external box program.
  InitialBoxLength,
  QuantumNumber,
  FinalBoxLength,
  ParticleMass,
  BasisFunctionCount,
  Instant,
  WavefunctionPart,  // the option group: "R" or "I"
};

// A value list: one value a record, as many as the function count says.
bool is_list(JobField field);

// A record that a form fills from an option group rather than from a box.
inline bool is_option_record(JobField field) {
  return field == JobField::BoxType || field == JobField::WavefunctionPart;
}

struct JobEntry {
  const char* label;  // the label record before the value
  JobField field;
};
using JobLayout = std::span<const JobEntry>;

// ZMT_GAUSS. A saved model file of the Gaussian and harmonic forms has this
// layout too.
inline constexpr JobEntry kGaussianJob[] = {
    {"DATA NUMBER:", JobField::DataNumber},
    {"NUMBER OF GAUSSIAN FUNCTIONS:", JobField::FunctionCount},
    {"LAST VALUE OF R:", JobField::LastR},
    {"R POWER:", JobField::Powers},
    {"GAUSSIAN FUNCTIONS COEFFICIENTS:", JobField::Coefficients},
    {"GAUSSIAN FUNCTIONS EXPONENTS:", JobField::Exponents},
};

// ZMT_EXP. A saved model file of the two exponential forms has this layout too.
inline constexpr JobEntry kExponentialJob[] = {
    {"DATA NUMBER:", JobField::DataNumber},
    {"EXPONENTIAL FUNCTIONS NUMBER:", JobField::FunctionCount},
    {"LAST VALUE OF R:", JobField::LastR},
    {"R POWER:", JobField::Powers},
    {"EXPONENTIAL FUNCTIONS COEFFICIENTS:", JobField::Coefficients},
    {"EXPONENTIAL FUNCTIONS EXPONENTS:", JobField::Exponents},
};

// ZMT_TEXP: the exponential layout with DELTA and BOX TYPE after r_last.
inline constexpr JobEntry kTrimmedExponentialJob[] = {
    {"DATA NUMBER:", JobField::DataNumber},
    {"EXPONENTIAL FUNCTIONS NUMBER:", JobField::FunctionCount},
    {"LAST VALUE OF R:", JobField::LastR},
    {"DELTA VALUE:", JobField::Delta},
    {"BOX TYPE:", JobField::BoxType},
    {"R POWER:", JobField::Powers},
    {"EXPONENTIAL FUNCTIONS COEFFICIENTS:", JobField::Coefficients},
    {"EXPONENTIAL FUNCTIONS EXPONENTS:", JobField::Exponents},
};

// ZMT_HARM. The label of the force constants speaks of frequencies.
inline constexpr JobEntry kHarmonicJob[] = {
    {"DATA NUMBER:", JobField::DataNumber},
    {"NUMBER OF HARMONIC OSCILLATOR WAVE FUNCTIONS:", JobField::FunctionCount},
    {"LAST VALUE OF R:", JobField::LastR},
    {"REDUCED PLANCK CONSTANT:", JobField::PlanckConstant},
    {"HARMONIC OSCILLATOR WAVE FUNCTIONS COEFFICIENTS:", JobField::Coefficients},
    {"HARMONIC OSCILLATOR WAVE FUNCTIONS FREQUENCIES:", JobField::ForceConstants},
    {"HARMONIC OSCILLATOR WAVE FUNCTIONS MASSES:", JobField::Masses},
    {"HARMONIC OSCILLATOR WAVE FUNCTIONS n VALUES:", JobField::QuantumNumbers},
};

// ZMT_FDP: a label of eight blanks, then the path of the user's point table.
inline constexpr JobEntry kPointTableJob[] = {
    {"        ", JobField::TablePath},
};

// The external box program's job: its format is the desktop program's alone.
inline constexpr JobEntry kBoxFunctionJob[] = {
    {"DATA NUMBER:", JobField::DataNumber},
    {"INITIAL BOX LENGTH:", JobField::InitialBoxLength},
    {"QUANTUM NUMBER (n):", JobField::QuantumNumber},
    {"FINAL BOX LENGTH:", JobField::FinalBoxLength},
    {"PARTICLE MASS:", JobField::ParticleMass},
    {"NUMBER OF BASIS FUNCTIONS:", JobField::BasisFunctionCount},
    {"SELECT INSTANT (TIME):", JobField::Instant},
    {"PART OF THE WAVEFUNCTION R=REAL, I=IMAGINARY", JobField::WavefunctionPart},
};

// The values of a job as typed: one text for a single field, the items of
// a list for a list field.
using JobTexts = std::map<JobField, std::vector<std::string>>;

// The records of a job file (labels and values), without line ends. A
// field missing from `texts` gives no value record.
std::vector<std::string> job_records(JobLayout layout, const JobTexts& texts);

// The values of an analytic model's job, each field of its layout; the
// fields a layout does not hold stay at zero or empty.
struct AnalyticJob {
  std::int32_t ndata = 0;
  std::int32_t nfun = 0;
  double r_last = 0.0;
  double delta = 0.0;
  std::int32_t box_type = 0;
  double hbar = 0.0;
  std::vector<std::int32_t> powers;
  std::vector<double> coefficients;
  std::vector<double> exponents;
  std::vector<double> force_constants;
  std::vector<double> masses;
  std::vector<std::int32_t> quantum_numbers;
};

// Reads an analytic layout record by record; an error stays in the reader
// and names the value by its label.
// Every list holds `nfun` values (none when nfun <= 0); with nfun above
// `max_functions` the reading stops before the first list, so that the
// count can be refused without reading past the lists' storage.
AnalyticJob read_analytic_job(core::FreeFormReader& reader, JobLayout layout, std::int32_t max_functions);

// The point table's path is read as one free-form text of this length,
// blank-padded.
inline constexpr std::size_t kTablePathLength = 200;

// The name a read error gives the table's path: its label record is blank,
// and a message naming no value would leave the user to guess which is due.
inline constexpr const char* kTablePathName = "POINT TABLE NAME";

// Reads the point-table layout: the path, 200 characters blank-padded (blank
// when the record holds a null value). An unquoted path ends at a blank or a
// comma. An error stays in the reader and names the path kTablePathName.
std::string read_table_path(core::FreeFormReader& reader);

}  // namespace zmt::exchange

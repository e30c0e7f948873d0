// Job values that cannot give a finite fit: each run ends at once, before
// the fit, with a message naming the value, a failure status and its
// provisional report.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "exchange/expansion_file.h"
#include "tests/programs/support/program_test_support.h"

namespace zmt::models {
namespace {

using testing::is_provisional_report;
using testing::ProgramRun;
using testing::run_program;
using testing::short_search_parameters;
using testing::TempDir;

// The job of ZMT_EXP or ZMT_GAUSS with one function.
std::vector<std::string> radial_job(const std::string& r_last, const std::string& power, const std::string& expo,
                                    const std::string& coef = "1") {
  // Twelve records, with labels alternating with values: record 6 is LAST VALUE OF R, 8 is R
  // POWER, 10 is the coefficient and 12 is the exponent, each list holding its one value.
  return {"DATA NUMBER:", "101", "FUNCTIONS NUMBER:", "1",  "LAST VALUE OF R:", r_last,
          "R POWER:",     power, "COEFFICIENTS:",     coef, "EXPONENTS:",       expo};
}

// A ZMT_TEXP job with R POWER 0 and exponent 1; delta defaults to 1.0 and box type to 1.
std::vector<std::string> trimmed_job(const std::string& r_last, const std::string& delta = "1.0",
                                     const std::string& box_type = "1") {
  std::vector<std::string> job = radial_job(r_last, "0", "1");
  // Index 6 is right after LAST VALUE OF R's value at index 5, which is where ZMT_TEXP reads DELTA
  // VALUE and BOX TYPE, as in programs_test's own job.
  job.insert(job.begin() + 6, {"DELTA VALUE:", delta, "BOX TYPE:", box_type});
  return job;
}

// A ZMT_HARM job with one wave function of coefficient 1. The arguments come in a different order
// from the records, which run PLANCK, COEFFICIENTS, FORCE CONSTANTS, MASSES and then n VALUES.
std::vector<std::string> harmonic_job(const std::string& r_last, const std::string& hbar = "1",
                                      const std::string& n = "0", const std::string& force = "1",
                                      const std::string& mass = "1") {
  // As 1-based records, 8 is hbar, 12 the force constant, 14 the mass and 16 the n value.
  return {"DATA NUMBER:",     "101", "N:",      "1",  "LAST VALUE OF R:", r_last, "PLANCK:", hbar, "COEFFICIENTS:", "1",
          "FORCE CONSTANTS:", force, "MASSES:", mass, "n VALUES:",        n};
}

// ZMT_HARM's job with two wave functions, the second one's mass given: each
// list takes the second value after the first, from the last list back.
std::vector<std::string> two_harmonic_waves(const std::string& second_mass) {
  // The two-wave job starts from a one-function job with LAST VALUE OF R = 5.0.
  std::vector<std::string> job = harmonic_job("5.0");
  // Record 4, the count of wave functions, becomes 2.
  job[3] = "2";
  // The second n value, 2, is appended after the first one, 0.
  job.push_back("2");                         // n VALUES
  // Index 14 is the n VALUES label, so second_mass lands directly after the first mass.
  job.insert(job.begin() + 14, second_mass);  // MASSES
  // Index 12 is the MASSES label, so the second force constant, 1, follows the first one.
  job.insert(job.begin() + 12, "1");          // FORCE CONSTANTS
  // Index 10 is the FORCE CONSTANTS label. Because the later inserts are done first, indices 10
  // and 12 still point where they did in the one-function job.
  job.insert(job.begin() + 10, "1");          // COEFFICIENTS
  return job;
}

// A point table of four rows from r = 0, F = 1, dF/dr = 0.
std::string table_with_r(const std::string& r2, const std::string& r3, const std::string& r4) {
  // The header 4 is followed by four rows with plain line feeds. Only r in rows 2 to 4 varies; F
  // is 1 and the other two columns are 0.
  return "4\n0 1 0 0\n" + r2 + " 1 0 0\n" + r3 + " 1 0 0\n" + r4 + " 1 0 0\n";
}

// ZMT.dat of a short search with one record replaced (record 0 = none).
std::vector<std::string> search_with(std::size_t record, const std::string& value) {
  // The record number is 1-based. By the messages below, 3 is the interval's upper end, 5 the ZMT
  // power, 7 the multiplier, 9 the terms number and 11 the searching points.
  std::vector<std::string> records = short_search_parameters();
  // Record 0 keeps the default records; any other value must not exceed their count.
  if (record > 0) records[record - 1] = value;
  return records;
}

// Where the job's point table comes from: none for the analytic programs, a written text file, a
// named pipe, or the device /dev/zero.
enum class TableKind { None, Text, Fifo, DevZero };

// One refused job: the program, the records of Function.dat and ZMT.dat, an optional point table,
// and the pieces the console must contain.
struct RefusedValue {
  const char* name;
  const char* program;
  std::vector<std::string> job;  // ZMT_FDP: when empty, the table's path
  // The records written to ZMT.dat unchanged.
  std::vector<std::string> expansion;
  TableKind table_kind;
  // The text of table.dat; it is used only for TableKind::Text.
  std::string table;
  // Each part must occur somewhere in the console; their order is not checked.
  std::vector<std::string> message_parts;
};

// Names a failing case by its name alone.
void PrintTo(const RefusedValue& c, std::ostream* out) { *out << c.name; }

class RefusedValues : public ::testing::TestWithParam<RefusedValue> {};

// Each case writes its job files and any table, runs the program once, and checks that the refusal
// ends the run with every one of its traces.
TEST_P(RefusedValues, EndBeforeTheFitWithTheirMessage) {
  const RefusedValue& c = GetParam();
  TempDir dir;
  // A copy, because the table kinds below may replace the job.
  std::vector<std::string> job = c.job;
  // For ZMT_FDP the table kind decides Function.dat: Text keeps a given job, while Fifo and
  // DevZero always supply the job that names their table.
  switch (c.table_kind) {
    case TableKind::None:
      break;
    case TableKind::Text:
      dir.write("table.dat", c.table);
      // A Text case with its own job keeps that job. TableNameWithNul relies on this: table.dat
      // exists, so only the NUL in the name can cause the refusal.
      if (job.empty()) job = {"        ", "table.dat"};
      break;
    case TableKind::Fifo:
      // A named pipe with no writer. Under POSIX, opening it for reading would wait for a writer,
      // and the expected refusal says it is not a regular file.
      ASSERT_EQ(mkfifo((dir.path() / "table.dat").c_str(), 0600), 0);
      job = {"        ", "table.dat"};
      break;
    case TableKind::DevZero:
      // An absolute device path, so the job names no file in the directory.
      job = {"        ", "/dev/zero"};
      break;
  }
  dir.write_records("Function.dat", job);
  // Both job files are always written, so each refusal comes from the values they hold and not
  // from an absent file.
  dir.write_records("ZMT.dat", c.expansion);
  const ProgramRun run = run_program(c.program, dir);
  EXPECT_NE(run.status, 0);
  // Every part is searched for from the start of the console, and a part that is not found prints
  // the whole console.
  for (const std::string& part : c.message_parts) EXPECT_NE(run.console.find(part), std::string::npos) << run.console;
  EXPECT_TRUE(testing::messages_broken_after_blanks(run.raw_console));
  // RESULTS must still hold the provisional report rather than a final one.
  EXPECT_TRUE(is_provisional_report(dir.read("RESULTS")));
  // No case reaches the fit, so the first result file is never written.
  EXPECT_FALSE(dir.exists("DATA_RES 1"));
}

// The unchanged short search, built once and shared by the cases that vary only Function.dat or
// the table.
const std::vector<std::string> kSearch = short_search_parameters();

// Worked bounds behind several cases. At r = 1e308, r^2 = 1e616 is beyond the double range.
// StepNotFinite's interval spans 8e307 - (-1e308) = 1.8e308, above the largest double. 1.4e-154
// squared is 1.96e-308, below 2.225e-308, while 1.5e-154 squared is 2.25e-308, just above it. Mass
// times frequency in AlphaOverflows is 1e600. A table reaching r = 3e-300 gives r^2 of about
// 9e-600, which underflows to 0. ZMT_EXP's grid for LAST VALUE OF R = 20 ends at 20 + 5 = 25.
// TrimmedNegativeDelta's range ends at -1 - (-0.5) = -0.5.
INSTANTIATE_TEST_SUITE_P(
    Jobs, RefusedValues,
    ::testing::Values(
        RefusedValue{"RPower1000",
                     "ZMT_GAUSS",
                     radial_job("20.0", "1000", "1"),
                     kSearch,
                     TableKind::None,
                     "",
                     {"Input refused: the tabulated F(r) = Infinity at r = ", "is not finite"}},
        RefusedValue{"ExponentMinus1000",
                     "ZMT_EXP",
                     radial_job("20.0", "0", "-1000"),
                     kSearch,
                     TableKind::None,
                     "",
                     {"Input refused: the tabulated F(r) = Infinity at r = "}},
        RefusedValue{"LastR0",
                     "ZMT_TEXP",
                     trimmed_job("0"),
                     kSearch,
                     TableKind::None,
                     "",
                     {"Input refused: LAST VALUE OF R = 0.000000000000000E+000 is not above the first abscissa",
                      "Function.dat"}},
        RefusedValue{"LastRMinus5",
                     "ZMT_HARM",
                     harmonic_job("-5"),
                     kSearch,
                     TableKind::None,
                     "",
                     {"Input refused: LAST VALUE OF R = -5.00000000000000 is not above the first abscissa"}},
        // Cut to 0 from LAST VALUE OF R on, F is left nothing beyond r = 0.
        RefusedValue{"GaussianLastR0",
                     "ZMT_GAUSS",
                     radial_job("0", "0", "1"),
                     kSearch,
                     TableKind::None,
                     "",
                     {"Input refused: LAST VALUE OF R = 0.000000000000000E+000 is not above the first abscissa r = 0; "
                      "the function would have no range (Function.dat)"}},
        // A negative delta runs the function on to LAST VALUE OF R - delta,
        // here -0.5, still not above 0; box type 0 takes no delta.
        RefusedValue{"TrimmedNegativeDeltaEndingBelowZero",
                     "ZMT_TEXP",
                     trimmed_job("-1", "-0.5"),
                     kSearch,
                     TableKind::None,
                     "",
                     {"Input refused: LAST VALUE OF R - DELTA VALUE = -1.00000000000000 - (-0.500000000000000) is "
                      "not above the first abscissa r = 0; the function would have no range (Function.dat)"}},
        RefusedValue{"TrimmedHardCutNegativeDelta",
                     "ZMT_TEXP",
                     trimmed_job("-1", "-3", "0"),
                     kSearch,
                     TableKind::None,
                     "",
                     {"Input refused: LAST VALUE OF R = -1.00000000000000 is not above the first abscissa"}},
        // ZMT_EXP tabulates F on the whole grid from 0 to LAST VALUE OF R + 5.
        RefusedValue{"ExponentialLastRMinus5",
                     "ZMT_EXP",
                     radial_job("-5", "0", "1"),
                     kSearch,
                     TableKind::None,
                     "",
                     {"Input refused: LAST VALUE OF R = -5.00000000000000 is not above -5; the grid runs from r = 0 "
                      "to LAST VALUE OF R + 5 and would have no length (Function.dat)"}},
        RefusedValue{"ExponentialLastRMinus6",
                     "ZMT_EXP",
                     radial_job("-6", "0", "1"),
                     kSearch,
                     TableKind::None,
                     "",
                     {"Input refused: LAST VALUE OF R = -6.00000000000000 is not above -5"}},
        RefusedValue{"TrimmedNegativeDeltaLastRMinus5",
                     "ZMT_TEXP",
                     trimmed_job("-5", "-6"),
                     kSearch,
                     TableKind::None,
                     "",
                     {"Input refused: LAST VALUE OF R = -5.00000000000000 is not above -5"}},
        RefusedValue{"LastR1e308",
                     "ZMT_EXP",
                     radial_job("1e308", "0", "1"),
                     kSearch,
                     TableKind::None,
                     "",
                     {"Input refused: the last r = 1.000000000000000E+308 is so large that r^2 is not finite"}},
        RefusedValue{"RepeatedTableR",
                     "ZMT_FDP",
                     {},
                     kSearch,
                     TableKind::Text,
                     "3\n0 1 0 0\n1 1 0 0\n1 1 0 0\n",
                     {"DATA FILE CORRECTLY READ",
                      "the point table \"table.dat\" gives r = 1.00000000000000 in row 3, not above r = "
                      "1.00000000000000 in row 2"}},
        RefusedValue{"DescendingTableR",
                     "ZMT_FDP",
                     {},
                     kSearch,
                     TableKind::Text,
                     "3\n2 1 0 0\n1 1 0 0\n0 1 0 0\n",
                     {"gives r = 1.00000000000000 in row 2, not above r = 2.00000000000000 in row 1"}},
        // "NaN" is refused whether the reader takes it as a number or not.
        RefusedValue{"MultiplierNotANumber",
                     "ZMT_EXP",
                     radial_job("20.0", "0", "1"),
                     search_with(7, "NaN"),
                     TableKind::None,
                     "",
                     {"NaN", "ZMT.dat"}},
        RefusedValue{"MultiplierBeyondTheDoubleRange",
                     "ZMT_EXP",
                     radial_job("20.0", "0", "1"),
                     search_with(7, "1E400"),
                     TableKind::None,
                     "",
                     {"bad real number \"1E400\" for MULTIPLIER N (unit 4, file \"ZMT.dat\", record 7)"}},
        RefusedValue{"TooManySearchingPoints",
                     "ZMT_EXP",
                     radial_job("20.0", "0", "1"),
                     search_with(11, "1000001"),
                     TableKind::None,
                     "",
                     {"SEARCHING POINTS = 1000001 is above the limit of 1000000"}},
        RefusedValue{"StepNotFinite",
                     "ZMT_EXP",
                     radial_job("20.0", "0", "1"),
                     exchange::expansion_records({"-1e308", "8e307", "0", "3.0", "3", "200", "10"}),
                     TableKind::None,
                     "",
                     {"Input refused: the SEARCHING INTERVAL FOR r0 from -1.000000000000000E+308 to "
                      "8.000000000000000E+307 in ZMT.dat is so wide that its step"}},
        RefusedValue{"MultiplierZero",
                     "ZMT_EXP",
                     radial_job("20.0", "0", "1"),
                     search_with(7, "0"),
                     TableKind::None,
                     "",
                     {"Input refused: MULTIPLIER = 0.000000000000000E+000 must be above 0 in ZMT.dat"}},
        RefusedValue{"MultiplierNegative",
                     "ZMT_GAUSS",
                     radial_job("20.0", "0", "1"),
                     search_with(7, "-3"),
                     TableKind::None,
                     "",
                     {"Input refused: MULTIPLIER = -3.00000000000000 must be above 0 in ZMT.dat"}},
        RefusedValue{"PlanckConstantInfinite",
                     "ZMT_HARM",
                     harmonic_job("5.0", "Infinity"),
                     kSearch,
                     TableKind::None,
                     "",
                     {"Input refused: REDUCED PLANCK CONSTANT = Infinity is not a finite number (Function.dat)"}},
        RefusedValue{"CoefficientNotANumber",
                     "ZMT_GAUSS",
                     radial_job("20.0", "0", "1", "NaN"),
                     kSearch,
                     TableKind::None,
                     "",
                     {"Input refused: GAUSSIAN FUNCTIONS COEFFICIENTS of function 1 = NaN is not a finite number "
                      "(Function.dat)"}},
        RefusedValue{"ExponentMinusInfinity",
                     "ZMT_EXP",
                     radial_job("20.0", "0", "-Infinity"),
                     kSearch,
                     TableKind::None,
                     "",
                     {"Input refused: EXPONENTIAL FUNCTIONS EXPONENTS of function 1 = -Infinity is not a finite "
                      "number (Function.dat)"}},
        RefusedValue{"DeltaNotANumber",
                     "ZMT_TEXP",
                     trimmed_job("5.0", "nan"),
                     kSearch,
                     TableKind::None,
                     "",
                     {"Input refused: DELTA VALUE = NaN is not a finite number (Function.dat)"}},
        RefusedValue{"IntervalEndInfinite",
                     "ZMT_EXP",
                     radial_job("20.0", "0", "1"),
                     search_with(3, "Infinity"),
                     TableKind::None,
                     "",
                     {"Input refused: SEARCHING INTERVAL FOR r0 ends at Infinity, not a finite number in ZMT.dat"}},
        // hbar = 1e308 makes every wave function 0.
        RefusedValue{"PlanckConstant1e308",
                     "ZMT_HARM",
                     harmonic_job("5.0", "1e308"),
                     kSearch,
                     TableKind::None,
                     "",
                     {"Input refused: the tabulated F(r) gives r^2 F(r)^2 = 0 at every grid point from r = "
                      "0.000000000000000E+000 to r = ",
                      "; there is nothing to fit"}},
        // hbar^2 below the smallest normal double is 0 in the run: alpha is
        // infinite and F(0) no number. Just above, alpha is finite and only
        // r = 0 carries F.
        RefusedValue{"PlanckConstantSquareFlushes",
                     "ZMT_HARM",
                     harmonic_job("5.0", "1.4e-154"),
                     kSearch,
                     TableKind::None,
                     "",
                     {"Input refused: REDUCED PLANCK CONSTANT = 1.400000000000000E-154 is so small that its square "
                      "is below the smallest normal double 2.225073858507201E-308 and counts as 0: alpha = "
                      "sqrt(mass * frequency / REDUCED PLANCK CONSTANT^2) of function 1 is infinite, and the wave "
                      "function is no number at r = 0 (Function.dat)"}},
        RefusedValue{"PlanckConstant1e160", "ZMT_HARM", harmonic_job("5.0", "1e-160"), kSearch, TableKind::None, "",
                     {"Input refused: REDUCED PLANCK CONSTANT = 1.000000000000000E-160 is so small"}},
        RefusedValue{"PlanckConstantSquareNormal", "ZMT_HARM", harmonic_job("5.0", "1.5e-154"), kSearch,
                     TableKind::None, "", {"gives r^2 F(r)^2 = 0 at every grid point"}},
        // mass * frequency / hbar^2 overflows.
        RefusedValue{"AlphaOverflows", "ZMT_HARM", harmonic_job("5.0", "1e-100", "0", "1e300", "1e300"), kSearch,
                     TableKind::None, "",
                     {"Input refused: alpha = sqrt(mass * frequency / REDUCED PLANCK CONSTANT^2) of function 1 is "
                      "not finite (mass 1.000000000000000E+300, frequency 1.000000000000000E+300, REDUCED PLANCK "
                      "CONSTANT 1.000000000000000E-100)"}},
        RefusedValue{"ExponentialCoefficient1e150", "ZMT_EXP", radial_job("20.0", "0", "1", "1e-150"), kSearch,
                     TableKind::None, "",
                     {"Input refused: the tabulated F(r) is so small that its largest r^2 F(r)^2 = ",
                      "is below 1.000000000000000E-250", "the fit is linear in F"}},
        RefusedValue{"CoefficientZero",
                     "ZMT_GAUSS",
                     radial_job("20.0", "0", "1", "0"),
                     kSearch,
                     TableKind::None,
                     "",
                     {"gives r^2 F(r)^2 = 0 at every grid point"}},
        RefusedValue{"QuantumNumber11",
                     "ZMT_HARM",
                     harmonic_job("5.0", "1", "11"),
                     kSearch,
                     TableKind::None,
                     "",
                     {"Input refused: n VALUE 11 of function 1 is outside 0 to 10; the program has no wave function "
                      "for it (Function.dat)"}},
        RefusedValue{"QuantumNumberMinus1",
                     "ZMT_HARM",
                     harmonic_job("5.0", "1", "-1"),
                     kSearch,
                     TableKind::None,
                     "",
                     {"Input refused: n VALUE -1 of function 1 is outside 0 to 10"}},
        // alpha = sqrt(mass * frequency) / REDUCED PLANCK CONSTANT: each must
        // be above 0.
        RefusedValue{"PlanckConstantZero",
                     "ZMT_HARM",
                     harmonic_job("5.0", "0"),
                     kSearch,
                     TableKind::None,
                     "",
                     {"Input refused: REDUCED PLANCK CONSTANT = 0.000000000000000E+000 is not above 0; a wave function "
                      "needs a mass, frequency and REDUCED PLANCK CONSTANT above 0 (Function.dat)"}},
        RefusedValue{"PlanckConstantMinus1",
                     "ZMT_HARM",
                     harmonic_job("5.0", "-1"),
                     kSearch,
                     TableKind::None,
                     "",
                     {"Input refused: REDUCED PLANCK CONSTANT = -1.00000000000000 is not above 0"}},
        RefusedValue{"FrequencyMinus1",
                     "ZMT_HARM",
                     harmonic_job("5.0", "1", "0", "-1"),
                     kSearch,
                     TableKind::None,
                     "",
                     {"Input refused: HARMONIC OSCILLATOR WAVE FUNCTIONS FREQUENCIES of function 1 = "
                      "-1.00000000000000 is not above 0; a wave function needs a mass, frequency and REDUCED PLANCK "
                      "CONSTANT above 0 (Function.dat)"}},
        RefusedValue{"MassMinus1",
                     "ZMT_HARM",
                     harmonic_job("5.0", "1", "0", "1", "-1"),
                     kSearch,
                     TableKind::None,
                     "",
                     {"Input refused: HARMONIC OSCILLATOR WAVE FUNCTIONS MASSES of function 1 = -1.00000000000000 is "
                      "not above 0"}},
        // The first function alone would be fitted.
        RefusedValue{"SecondMassZero",
                     "ZMT_HARM",
                     two_harmonic_waves("0"),
                     kSearch,
                     TableKind::None,
                     "",
                     {"Input refused: HARMONIC OSCILLATOR WAVE FUNCTIONS MASSES of function 2 = "
                      "0.000000000000000E+000 is not above 0"}},
        RefusedValue{"TableInUnequalSteps",
                     "ZMT_FDP",
                     {},
                     kSearch,
                     TableKind::Text,
                     "4\n0 1 0 0\n1e-12 1 0 0\n0.5 1 0 0\n1.0 1 0 0\n",
                     {"DATA FILE CORRECTLY READ",
                      "Input refused: the point table \"table.dat\" gives r = 0.500000000000000 in row 3, where equal "
                      "steps of the first step h = 1.000000000000000E-012 from row 1 give r = "
                      "2.000000000000000E-012; the program needs r in equal steps"}},
        RefusedValue{"TableOffByMoreThanOnePercent",
                     "ZMT_FDP",
                     {},
                     kSearch,
                     TableKind::Text,
                     table_with_r("1", "2", "3.02"),
                     {"gives r = 3.02000000000000 in row 4, where equal steps"}},
        RefusedValue{"TwoSearchingPoints",
                     "ZMT_EXP",
                     radial_job("20.0", "0", "1"),
                     search_with(11, "2"),
                     TableKind::None,
                     "",
                     {"Input refused: SEARCHING POINTS = 2 is below the lowest value 3 in ZMT.dat"}},
        RefusedValue{"FifoAsTable",
                     "ZMT_FDP",
                     {},
                     kSearch,
                     TableKind::Fifo,
                     "",
                     {"the point table \"table.dat\" is not a regular file"}},
        // r^n with n < 0 is infinite at r = 0, where every analytic grid
        // starts and where this table does.
        RefusedValue{"NegativePowerExponential",
                     "ZMT_EXP",
                     radial_job("20.0", "0", "1"),
                     search_with(5, "-1"),
                     TableKind::None,
                     "",
                     {"Input refused: ZMT POWER (n) = -1 must not be negative in ZMT.dat while the model's grid "
                      "starts at r = 0.000000000000000E+000, not above 0 (the integrands r^n are infinite at r = 0)"}},
        RefusedValue{"NegativePowerGaussian",
                     "ZMT_GAUSS",
                     radial_job("20.0", "0", "1"),
                     search_with(5, "-1"),
                     TableKind::None,
                     "",
                     {"ZMT POWER (n) = -1 must not be negative", "starts at r = 0.000000000000000E+000"}},
        RefusedValue{"NegativePowerTrimmed",
                     "ZMT_TEXP",
                     trimmed_job("5.0"),
                     search_with(5, "-1"),
                     TableKind::None,
                     "",
                     {"ZMT POWER (n) = -1 must not be negative", "starts at r = 0.000000000000000E+000"}},
        RefusedValue{"NegativePowerHarmonic",
                     "ZMT_HARM",
                     harmonic_job("5.0"),
                     search_with(5, "-1"),
                     TableKind::None,
                     "",
                     {"ZMT POWER (n) = -1 must not be negative", "starts at r = 0.000000000000000E+000"}},
        RefusedValue{"NegativePowerTableFromZero",
                     "ZMT_FDP",
                     {},
                     search_with(5, "-1"),
                     TableKind::Text,
                     table_with_r("1", "2", "3"),
                     {"DATA FILE CORRECTLY READ", "ZMT POWER (n) = -1 must not be negative",
                      "starts at r = 0.000000000000000E+000"}},
        RefusedValue{"NegativePowerTableAcrossZero",
                     "ZMT_FDP",
                     {},
                     search_with(5, "-1"),
                     TableKind::Text,
                     "4\n-1 1 0 0\n0 1 0 0\n1 1 0 0\n2 1 0 0\n",
                     {"ZMT POWER (n) = -1 must not be negative", "starts at r = -1.00000000000000, not above 0"}},
        // Below -1 the overlap integrals over [0, r0] diverge, however far
        // from 0 the table starts.
        RefusedValue{"PowerMinus2TableAboveZero",
                     "ZMT_FDP",
                     {},
                     search_with(5, "-2"),
                     TableKind::Text,
                     "4\n1 1 0 0\n2 1 0 0\n3 1 0 0\n4 1 0 0\n",
                     {"Input refused: ZMT POWER (n) = -2 is below the lowest value -1 in ZMT.dat (the overlap "
                      "integrals of r^(2n+2) over [0, r0] diverge at r = 0)"}},
        RefusedValue{"PowerMinus2Exponential",
                     "ZMT_EXP",
                     radial_job("20.0", "0", "1"),
                     search_with(5, "-2"),
                     TableKind::None,
                     "",
                     {"ZMT POWER (n) = -2 is below the lowest value -1 in ZMT.dat"}},
        // No term to fit with; a null value leaves N at 0.
        RefusedValue{"NoTerms",
                     "ZMT_EXP",
                     radial_job("20.0", "0", "1"),
                     search_with(9, "0"),
                     TableKind::None,
                     "",
                     {"Input refused: ZMT TERMS NUMBER (N) = 0 is below the lowest value 1 in ZMT.dat"}},
        RefusedValue{"NegativeTerms",
                     "ZMT_GAUSS",
                     radial_job("20.0", "0", "1"),
                     search_with(9, "-3"),
                     TableKind::None,
                     "",
                     {"Input refused: ZMT TERMS NUMBER (N) = -3 is below the lowest value 1 in ZMT.dat"}},
        RefusedValue{"TermsSlash",
                     "ZMT_EXP",
                     radial_job("20.0", "0", "1"),
                     search_with(9, "/"),
                     TableKind::None,
                     "",
                     {"ZMT TERMS NUMBER (N) = 0 is below the lowest value 1"}},
        RefusedValue{"TermsComma",
                     "ZMT_FDP",
                     {},
                     search_with(9, ","),
                     TableKind::Text,
                     table_with_r("1", "2", "3"),
                     {"ZMT TERMS NUMBER (N) = 0 is below the lowest value 1"}},
        // F that is not 0 only at r = 0, where r^2 F^2 is 0, or whose
        // r^2 F^2 underflows at every grid point: the fit error is 0 at every
        // centre.
        RefusedValue{"ExponentOnlyAtZero",
                     "ZMT_EXP",
                     radial_job("20.0", "0", "99999999999"),
                     kSearch,
                     TableKind::None,
                     "",
                     {"Input refused: the tabulated F(r) gives r^2 F(r)^2 = 0 at every grid point from r = "
                      "0.000000000000000E+000 to r = 25.0000000000000 (F(r) is 0, or r^2 F(r)^2 underflows, "
                      "wherever r is not 0); there is nothing to fit"}},
        RefusedValue{"GaussianExponentOnlyAtZero",
                     "ZMT_GAUSS",
                     radial_job("20.0", "0", "2147483648"),
                     kSearch,
                     TableKind::None,
                     "",
                     {"gives r^2 F(r)^2 = 0 at every grid point"}},
        RefusedValue{"TrimmedLastRInsideTheFirstStep",
                     "ZMT_TEXP",
                     trimmed_job("1e-5"),
                     kSearch,
                     TableKind::None,
                     "",
                     {"gives r^2 F(r)^2 = 0 at every grid point"}},
        RefusedValue{"TrimmedBoxTypeMinus1",
                     "ZMT_TEXP",
                     trimmed_job("1.0", "1.0", "-1"),
                     kSearch,
                     TableKind::None,
                     "",
                     {"gives r^2 F(r)^2 = 0 at every grid point"}},
        RefusedValue{"TableStepUnderflows",
                     "ZMT_FDP",
                     {},
                     kSearch,
                     TableKind::Text,
                     table_with_r("1e-300", "2e-300", "3e-300"),
                     {"DATA FILE CORRECTLY READ",
                      "the tabulated F(r) gives r^2 F(r)^2 = 0 at every grid point from r = 0.000000000000000E+000 "
                      "to r = 3.000000000000000E-300"}},
        RefusedValue{"DeviceAsTable",
                     "ZMT_FDP",
                     {},
                     kSearch,
                     TableKind::DevZero,
                     "",
                     {"the point table \"/dev/zero\" is not a regular file"}},
        // "table.dat" is there: the name must not be read cut at its NUL.
        RefusedValue{"TableNameWithNul",
                     "ZMT_FDP",
                     {"        ", std::string("table.dat\0x", 11)},
                     kSearch,
                     TableKind::Text,
                     table_with_r("1", "2", "3"),
                     {"Input refused: the point table name \"table.dat\\x00x\" holds the control character \\x00 "
                      "(Function.dat)"}}),
    [](const auto& case_info) { return std::string(case_info.param.name); });

}  // namespace
}  // namespace zmt::models

#pragma once
// "ZMT.dat": the expansion parameters, written by the desktop program from
// its parameters window and read by every fitting program.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace zmt::core {
class FreeFormReader;
}

namespace zmt::exchange {

inline constexpr const char* kExpansionFileName = "ZMT.dat";

// The most trial centres an iteration takes, so the most pairs a scan file
// holds: a run keeps an iteration's centres and fit errors in memory, and a
// count far beyond any useful search would not fit.
inline constexpr std::int32_t kMaxSearchPoints = 1000000;

struct ExpansionParameters {
  double r0_min = 0.0;
  double r0_max = 0.0;
  std::int32_t npower = 0;
  double multiplier = 0.0;
  std::int32_t nterms = 0;
  std::int32_t nsearch = 0;
  std::int32_t niter = 0;
};

enum class ExpansionField { R0Min, R0Max, NPower, Multiplier, NTerms, NSearch, NIter };

// One value record and the label record before it; the upper end of the
// interval follows the lower end with no label of its own.
struct ExpansionRecord {
  const char* label;  // nullptr: no label record
  ExpansionField field;
};

// The 13 records in file order. The labels are never read back: only their
// places count to the reader.
inline constexpr std::array<ExpansionRecord, 7> kExpansionLayout = {{
    {"Interval for searching the optimal R0:", ExpansionField::R0Min},
    {nullptr, ExpansionField::R0Max},
    {"ZMT power (n):", ExpansionField::NPower},
    {"Multiplier N:", ExpansionField::Multiplier},
    {"ZMT terms number (kmax):", ExpansionField::NTerms},
    {"Searching points:", ExpansionField::NSearch},
    {"Iterations number (niter):", ExpansionField::NIter},
}};

// The seven values as the user typed them, in the order of the fields.
struct ExpansionTexts {
  std::string r0_min, r0_max, npower, multiplier, nterms, nsearch, niter;
  const std::string& text(ExpansionField field) const;
};

// The 13 records (labels and values as typed), without line ends.
std::vector<std::string> expansion_records(const ExpansionTexts& texts);

// All 13 records: the first and third readings of a run. An error stays in
// the reader.
ExpansionParameters read_expansion_records(core::FreeFormReader& reader);

// Records 1 to 3 into r0_min and r0_max: the second reading.
void read_search_interval_records(core::FreeFormReader& reader, ExpansionParameters& params);

}  // namespace zmt::exchange

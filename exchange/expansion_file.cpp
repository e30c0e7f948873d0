/*
 * Ties the seven expansion fields to the file's record layout. Writing emits, for each layout
 * entry, its label record if it has one and then its value text. Reading walks the same layout,
 * skipping label records and reading values until it reaches a given field, so a full reading and
 * an interval-only reading share one path.
 */
#include "exchange/expansion_file.h"

#include "core/free_form_reader.h"
#include "exchange/item_label.h"

namespace zmt::exchange {
using core::FreeFormReader;

namespace {

// Each field is read straight into its typed member, a double or an int32.
void read_field(FreeFormReader& reader, ExpansionParameters& params, ExpansionField field) {
  switch (field) {
    case ExpansionField::R0Min:
      reader.read(params.r0_min);
      break;
    case ExpansionField::R0Max:
      reader.read(params.r0_max);
      break;
    case ExpansionField::NPower:
      reader.read(params.npower);
      break;
    case ExpansionField::Multiplier:
      reader.read(params.multiplier);
      break;
    case ExpansionField::NTerms:
      reader.read(params.nterms);
      break;
    case ExpansionField::NSearch:
      reader.read(params.nsearch);
      break;
    case ExpansionField::NIter:
      reader.read(params.niter);
      break;
  }
}

// Reads the layout's records up to and including `last`.
void read_records(FreeFormReader& reader, ExpansionParameters& params, ExpansionField last) {
  for (const ExpansionRecord& record : kExpansionLayout) {
    // The upper end of the interval goes by the interval's label.
    if (record.label != nullptr) {
      // The label is handed to the reader in capitals before its record is skipped.
      reader.set_item_label(item_label_in_capitals(record.label));
      reader.skip_record();
    }
    read_field(reader, params, record.field);
    // Stopping here leaves every later record unread.
    if (record.field == last) return;
  }
}

}  // namespace

const std::string& ExpansionTexts::text(ExpansionField field) const {
  switch (field) {
    case ExpansionField::R0Min:
      return r0_min;
    case ExpansionField::R0Max:
      return r0_max;
    case ExpansionField::NPower:
      return npower;
    case ExpansionField::Multiplier:
      return multiplier;
    case ExpansionField::NTerms:
      return nterms;
    case ExpansionField::NSearch:
      return nsearch;
    case ExpansionField::NIter:
      // NIter falls through to the return after the switch, so every path returns a reference.
      break;
  }
  return niter;
}

std::vector<std::string> expansion_records(const ExpansionTexts& texts) {
  std::vector<std::string> records;
  for (const ExpansionRecord& record : kExpansionLayout) {
    // Six of the seven entries carry a label; R0Max has none, which makes 13 records.
    if (record.label != nullptr) records.emplace_back(record.label);
    records.push_back(texts.text(record.field));
  }
  return records;
}

ExpansionParameters read_expansion_records(FreeFormReader& reader) {
  ExpansionParameters params;
  read_records(reader, params, ExpansionField::NIter);
  return params;
}

void read_search_interval_records(FreeFormReader& reader, ExpansionParameters& params) {
  // Stopping after R0Max reads records 1 to 3: the label, r0_min and r0_max.
  read_records(reader, params, ExpansionField::R0Max);
}

}  // namespace zmt::exchange

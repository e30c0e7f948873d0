/*
 * Builds a job file's records from a layout and typed texts, and reads an analytic job or the
 * point table's path back through a FreeFormReader. Each read walks the layout in order: it names
 * the item from the entry's label, then skips the label record before reading the value. The
 * function count read so far sizes each list read after it.
 */
#include "exchange/job_file.h"

#include "core/free_form_reader.h"
#include "exchange/item_label.h"

namespace zmt::exchange {
using core::FreeFormReader;
using core::TextItem;

namespace {

template <class T>
std::vector<T> read_value_list(FreeFormReader& reader, std::int32_t count) {
  // A count of zero or below gives an empty list and reads nothing, where a negative count would
  // otherwise convert to a huge size.
  std::vector<T> values(count > 0 ? static_cast<std::size_t>(count) : 0);
  for (T& value : values) reader.read(value);
  return values;
}

}  // namespace

bool is_list(JobField field) {
  switch (field) {
    case JobField::Powers:
    case JobField::QuantumNumbers:
    case JobField::Coefficients:
    case JobField::Exponents:
    case JobField::ForceConstants:
    case JobField::Masses:
      return true;
    default:
      return false;
  }
}

std::vector<std::string> job_records(JobLayout layout, const JobTexts& texts) {
  std::vector<std::string> records;
  for (const JobEntry& entry : layout) {
    records.emplace_back(entry.label);
    // A field absent from texts leaves its label alone: texts holding only DataNumber give every
    // label and one value record.
    if (const auto found = texts.find(entry.field); found != texts.end())
      records.insert(records.end(), found->second.begin(), found->second.end());
  }
  return records;
}

AnalyticJob read_analytic_job(FreeFormReader& reader, JobLayout layout, std::int32_t max_functions) {
  AnalyticJob job;
  for (const JobEntry& entry : layout) {
    // This is checked at each list entry, after the count has been read, so an oversize count
    // stops reading and leaves the remaining fields at their defaults.
    if (is_list(entry.field) && job.nfun > max_functions) break;
    reader.set_item_label(item_label(entry.label));
    reader.skip_record();  // the label
    switch (entry.field) {
      case JobField::DataNumber:
        reader.read(job.ndata);
        break;
      case JobField::FunctionCount:
        reader.read(job.nfun);
        break;
      case JobField::LastR:
        reader.read(job.r_last);
        break;
      case JobField::Delta:
        reader.read(job.delta);
        break;
      case JobField::BoxType:
        reader.read(job.box_type);
        break;
      case JobField::PlanckConstant:
        reader.read(job.hbar);
        break;
      case JobField::Powers:
        job.powers = read_value_list<std::int32_t>(reader, job.nfun);
        break;
      case JobField::Coefficients:
        job.coefficients = read_value_list<double>(reader, job.nfun);
        break;
      case JobField::Exponents:
        job.exponents = read_value_list<double>(reader, job.nfun);
        break;
      case JobField::ForceConstants:
        job.force_constants = read_value_list<double>(reader, job.nfun);
        break;
      case JobField::Masses:
        job.masses = read_value_list<double>(reader, job.nfun);
        break;
      case JobField::QuantumNumbers:
        job.quantum_numbers = read_value_list<std::int32_t>(reader, job.nfun);
        break;
      default:
        break;  // not a field of the analytic models
    }
  }
  return job;
}

std::string read_table_path(FreeFormReader& reader) {
  // Starts as 200 blanks, so a null value leaves a blank path.
  std::string path(kTablePathLength, ' ');
  for (const JobEntry& entry : kPointTableJob) {
    // The blank label trims to an empty name, so the path gets a name of its own for errors.
    reader.set_item_label(entry.field == JobField::TablePath ? kTablePathName : item_label(entry.label));
    reader.skip_record();  // the label
    if (entry.field == JobField::TablePath) reader.read_items({TextItem{&path, kTablePathLength, true}});
  }
  return path;
}

}  // namespace zmt::exchange

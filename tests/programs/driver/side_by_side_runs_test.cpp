// Two runs in one process share nothing: each is handed its own folder,
// console, pool and count, and leaves what its program leaves run alone.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "driver/fit_driver.h"
#include "driver/model.h"
#include "driver/run_context.h"
#include "exchange/expansion_file.h"
#include "exchange/job_file.h"
#include "models/exponential_model.h"
#include "models/point_table_model.h"
#include "tests/programs/support/program_test_support.h"

namespace zmt::driver {
namespace {

namespace fs = std::filesystem;

// Both the lone runs and the side-by-side runs use pools of two threads, so running at the same
// time is the only difference between them.
constexpr int kThreadsPerRun = 2;

// program names the executable for the lone run. write_inputs writes the job's inputs into a
// folder given relative to the TempDir. make_model builds the model for the in-process run from
// that run's context.
struct Job {
  std::string program;
  std::function<void(const testing::TempDir&, const fs::path&)> write_inputs;  // into a folder of the dir
  std::function<std::unique_ptr<Model>(const RunContext&)> make_model;
};

// Three exponentials with a search of a few iterations.
Job exponential_job() {
  return {"ZMT_EXP",
          [](const testing::TempDir& dir, const fs::path& folder) {
            using exchange::JobField;
            dir.write((folder / "Function.dat").string(),
                      testing::crlf_text(exchange::job_records(exchange::kExponentialJob,
                                                               {{JobField::DataNumber, {"1001"}},
                                                                {JobField::FunctionCount, {"3"}},
                                                                {JobField::LastR, {"20.0"}},
                                                                {JobField::Powers, {"0", "1", "2"}},
                                                                {JobField::Coefficients, {"1.0", "-0.3", "0.05"}},
                                                                {JobField::Exponents, {"1.2", "0.7", "0.5"}}})));
            // In order: r0_min 0.5, r0_max 10, n 2, multiplier 3.0, 3 terms, 40 searching points,
            // 3 iterations.
            dir.write_records((folder / "ZMT.dat").string(),
                              exchange::expansion_records({"0.5", "10.0", "2", "3.0", "3", "40", "3"}));
          },
          [](const RunContext&) { return std::make_unique<models::ExponentialModel>(); }};
}

// The point-table example, whose table path is relative to the job folder
// and whose model tells the console it has read the table.
Job point_table_job() {
  return {"ZMT_FDP",
          [](const testing::TempDir& dir, const fs::path& folder) {
            // Copies the examples' points folder, with everything below it, into the job folder.
            fs::copy(std::string(ZMT_EXAMPLES_DIR) + "/points", dir.path() / folder, fs::copy_options::recursive);
            dir.write_records((folder / "ZMT.dat").string(), testing::short_search_parameters());
          },
          [](const RunContext& run) {
            // The model gets this run's own console records and folder, so its relative table path
            // and its console message belong to this run only.
            return std::make_unique<models::PointTableModel>(run.console.records(), run.folder);
          }};
}

// Collects the relative paths of every regular file below the folder, sorted so that two folders
// compare whatever order the iterator yields.
std::vector<std::string> file_names(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::recursive_directory_iterator(folder))
    if (entry.is_regular_file()) names.push_back(fs::relative(entry.path(), folder).string());
  std::sort(names.begin(), names.end());
  return names;
}

// Each job first runs alone as a program in its own folder to give the reference output. Then the
// same inputs go into fresh folders, and both jobs run at once on separate threads in this
// process; each must leave exactly what its lone run left.
TEST(SideBySideRuns, EachLeavesWhatItsProgramLeavesAlone) {
  const testing::TempDir dir;
  const std::vector<Job> jobs = {exponential_job(), point_table_job()};
  std::vector<testing::ProgramRun> alone;
  for (std::size_t k = 0; k < jobs.size(); ++k) {
    const fs::path name = "alone_" + std::to_string(k);
    jobs[k].write_inputs(dir, name);
    alone.push_back(testing::run_program(jobs[k].program, dir.path() / name, kThreadsPerRun));
    // A failed lone run ends the test, since it leaves nothing to compare against.
    ASSERT_EQ(alone.back().status, 0) << jobs[k].program << alone.back().console;
  }

  std::vector<std::unique_ptr<testing::TestRun>> runs;
  std::vector<std::unique_ptr<Model>> models;
  for (std::size_t k = 0; k < jobs.size(); ++k) {
    const fs::path name = "beside_" + std::to_string(k);
    jobs[k].write_inputs(dir, name);
    runs.push_back(std::make_unique<testing::TestRun>(dir.path() / name, kThreadsPerRun));
    // Each model is built before any thread starts, from its own run's context.
    models.push_back(jobs[k].make_model(runs[k]->context()));
  }
  // The -1 remains if a thread never stores its status.
  std::vector<int> statuses(jobs.size(), -1);
  std::vector<std::thread> threads;
  for (std::size_t k = 0; k < jobs.size(); ++k)
    threads.emplace_back([&, k] { statuses[k] = run_fitting_job(*models[k], runs[k]->context()); });
  for (std::thread& thread : threads) thread.join();

  for (std::size_t k = 0; k < jobs.size(); ++k) {
    SCOPED_TRACE(jobs[k].program);
    const fs::path alone_folder = dir.path() / ("alone_" + std::to_string(k));
    const fs::path beside_folder = dir.path() / ("beside_" + std::to_string(k));
    EXPECT_EQ(statuses[k], 0) << runs[k]->console_text();
    // The time line is removed before comparing, because it differs from run to run.
    EXPECT_EQ(testing::without_time_line(runs[k]->console_text()), testing::without_time_line(alone[k].raw_console));
    EXPECT_EQ(runs[k]->error_text(), alone[k].errors);
    const std::vector<std::string> names = file_names(alone_folder);
    EXPECT_EQ(file_names(beside_folder), names);
    // Every file the lone run left must match byte for byte.
    for (const std::string& name : names)
      EXPECT_EQ(testing::read_file(beside_folder / name), testing::read_file(alone_folder / name)) << name;
  }
}

}  // namespace
}  // namespace zmt::driver

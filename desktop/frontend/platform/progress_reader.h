#pragma once
// The progress records that a fitting program writes on its progress
// channel, read as they come: records may arrive split across reads, and
// only the newest complete one matters to the console window.
#include "exchange/search_progress.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace zmt::frontend::platform {

class ProgressReader {
 public:
  // Takes what was read; the newest complete record among it, if any. A
  // line that is not a record is passed over.
  std::optional<exchange::SearchProgress> feed(const QByteArray& bytes);

 private:
  QByteArray partial_;  // the start of a record whose line end has not come yet
};

// "Iteration 2 of 10 - trial 150 of 200".
QString progressText(const exchange::SearchProgress& progress);

}  // namespace zmt::frontend::platform

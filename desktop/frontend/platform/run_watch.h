#pragma once
// What the window that started a run learns of it while it runs, and what it
// may do to it: the progress records of its r0 search as they come, and a
// stop that ends the run as closing its console window does.
#include "exchange/search_progress.h"

#include <QObject>

namespace zmt::frontend::platform {

class RunWatch : public QObject {
  Q_OBJECT
 public:
  using QObject::QObject;

  // Ends the watched run; nothing while no run is watched.
  void stop() { emit stopAsked(); }

 signals:
  void progressed(const exchange::SearchProgress& progress);
  void stopAsked();
};

}  // namespace zmt::frontend::platform

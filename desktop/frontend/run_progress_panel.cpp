/*
 * Stacks a job line over a progress strip whose bar row carries Stop, and wires the panel's
 * RunWatch: its progress records go straight to the strip, and Stop asks it to end the run.
 */
#include "frontend/run_progress_panel.h"

#include "frontend/platform/progress_strip.h"
#include "frontend/platform/run_watch.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace zmt::frontend {

RunProgressPanel::RunProgressPanel(QWidget* window) : QWidget(window) {
  setObjectName("RunProgress");
  jobLine_ = new QLabel(this);
  jobLine_->setObjectName("RunningJob");
  jobLine_->setContentsMargins(4, 0, 4, 0);  // in line with the strip's words
  jobLine_->hide();
  // Made without a window, the strip is a plain widget with its words above the bar; the layout
  // below gives it its parent.
  strip_ = new platform::ProgressStrip;
  stop_ = new QPushButton("Stop", this);
  stop_->setObjectName("Stop");
  watch_ = new platform::RunWatch(this);

  strip_->addBesideBar(stop_);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(jobLine_);
  layout->addWidget(strip_);
  hide();

  connect(watch_, &platform::RunWatch::progressed, strip_, &platform::ProgressStrip::showProgress);
  connect(stop_, &QPushButton::clicked, this, [this] { stopClicked(); });
}

void RunProgressPanel::begin() {
  stop_->setEnabled(true);
  nextRun();
  show();
}

void RunProgressPanel::nextRun(const QString& jobLine) {
  jobLine_->setText(jobLine);
  // An empty job line is hidden, so it takes no room above the strip.
  jobLine_->setVisible(!jobLine.isEmpty());
  strip_->clear();
}

void RunProgressPanel::end() { hide(); }

void RunProgressPanel::stopClicked() {
  // The run ends at the launcher's next look; one stop is enough.
  stop_->setEnabled(false);
  watch_->stop();
}

}  // namespace zmt::frontend

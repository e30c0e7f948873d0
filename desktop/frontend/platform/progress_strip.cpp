/*
 * Builds a label and a bar in one of two arrangements and fills them from progress records. On a
 * console window it keeps itself just above the text area by watching that area's resizes and
 * moves.
 */
#include "frontend/platform/progress_strip.h"

#include "frontend/platform/progress_reader.h"

#include <QAbstractScrollArea>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

namespace zmt::frontend::platform {

ProgressStrip::ProgressStrip(QAbstractScrollArea* window) : QWidget(window), textArea_(window->viewport()) {
  build(false);
  // Once the text area is watched, every later resize or move of it reaches eventFilter and places
  // the strip again; follow() places it now.
  textArea_->installEventFilter(this);
  follow();
}

ProgressStrip::ProgressStrip() { build(true); }

void ProgressStrip::build(bool wordsAboveBar) {
  setObjectName(QStringLiteral("ProgressStrip"));
  setAutoFillBackground(true);
  text_ = new QLabel(this);
  text_->setObjectName(QStringLiteral("ProgressText"));
  bar_ = new QProgressBar(this);
  bar_->setObjectName(QStringLiteral("ProgressBar"));
  barRow_ = new QHBoxLayout;
  if (!wordsAboveBar) barRow_->addWidget(text_);
  barRow_->addWidget(bar_, 1);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(4, 2, 4, 2);
  if (wordsAboveBar) layout->addWidget(text_);
  layout->addLayout(barRow_);
}

void ProgressStrip::addBesideBar(QWidget* widget) { barRow_->addWidget(widget); }

void ProgressStrip::showProgress(const exchange::SearchProgress& progress) {
  text_->setText(progressText(progress));
  // The bar's range is the trials of the iteration, so trial 150 of 200 fills three quarters of
  // it.
  bar_->setRange(0, progress.trials);
  bar_->setValue(progress.trial);
  show();
}

void ProgressStrip::clear() {
  text_->clear();
  bar_->reset();
}

bool ProgressStrip::eventFilter(QObject* watched, QEvent* event) {
  if (watched == textArea_ && (event->type() == QEvent::Resize || event->type() == QEvent::Move)) follow();
  return QWidget::eventFilter(watched, event);
}

void ProgressStrip::follow() {
  const QRect text = textArea_->geometry();
  // The strip and the text area share the window as parent, so their coordinates agree: the strip
  // takes its preferred height directly above the area's top edge, as wide as the area.
  setGeometry(text.left(), text.top() - sizeHint().height(), text.width(), sizeHint().height());
}

}  // namespace zmt::frontend::platform

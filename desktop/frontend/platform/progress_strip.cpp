#include "frontend/platform/progress_strip.h"

#include "frontend/platform/progress_reader.h"

#include <QAbstractScrollArea>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>

namespace zmt::frontend::platform {

ProgressStrip::ProgressStrip(QAbstractScrollArea* window) : QWidget(window), textArea_(window->viewport()) {
  setObjectName(QStringLiteral("ProgressStrip"));
  setAutoFillBackground(true);
  text_ = new QLabel(this);
  text_->setObjectName(QStringLiteral("ProgressText"));
  bar_ = new QProgressBar(this);
  bar_->setObjectName(QStringLiteral("ProgressBar"));
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(4, 2, 4, 2);
  layout->addWidget(text_);
  layout->addWidget(bar_, 1);
  textArea_->installEventFilter(this);
  follow();
}

void ProgressStrip::showProgress(const exchange::SearchProgress& progress) {
  text_->setText(progressText(progress));
  bar_->setRange(0, progress.trials);
  bar_->setValue(progress.trial);
  show();
}

bool ProgressStrip::eventFilter(QObject* watched, QEvent* event) {
  if (watched == textArea_ && (event->type() == QEvent::Resize || event->type() == QEvent::Move)) follow();
  return QWidget::eventFilter(watched, event);
}

void ProgressStrip::follow() {
  const QRect text = textArea_->geometry();
  setGeometry(text.left(), text.top() - sizeHint().height(), text.width(), sizeHint().height());
}

}  // namespace zmt::frontend::platform

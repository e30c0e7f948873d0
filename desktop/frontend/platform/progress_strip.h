#pragma once
// The strip along the top of a console window that shows how far the r0
// search of its program has come: the iteration and the trial in words, and
// a bar over the trials of the iteration. It follows the text area of the
// window it is put on, over the margin that the window leaves for it.
#include "exchange/search_progress.h"

#include <QWidget>

class QAbstractScrollArea;
class QLabel;
class QProgressBar;

namespace zmt::frontend::platform {

class ProgressStrip : public QWidget {
  Q_OBJECT
 public:
  explicit ProgressStrip(QAbstractScrollArea* window);

  void showProgress(const exchange::SearchProgress& progress);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void follow();  // above the text area, as wide as it is

  // The window's text area, held apart from the window: it still sends
  // events while the window is being destroyed.
  QWidget* textArea_;
  QLabel* text_;
  QProgressBar* bar_;
};

}  // namespace zmt::frontend::platform

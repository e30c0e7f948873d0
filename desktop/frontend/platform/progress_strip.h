#pragma once
// The strip that shows how far the r0 search of a program has come: the
// iteration and the trial in words, and a bar over the trials of the
// iteration. Put on a console window, it follows the text area, over the
// margin that the window leaves for it, its words beside the bar; made on
// its own, it is a plain widget for a layout, its words above the bar, so
// that it fits a narrow form.
#include "exchange/search_progress.h"

#include <QWidget>

class QAbstractScrollArea;
class QHBoxLayout;
class QLabel;
class QProgressBar;

namespace zmt::frontend::platform {

class ProgressStrip : public QWidget {
  Q_OBJECT
 public:
  explicit ProgressStrip(QAbstractScrollArea* window);
  ProgressStrip();

  // Puts a widget of the window's own (a button) at the end of the bar's row.
  void addBesideBar(QWidget* widget);

  void showProgress(const exchange::SearchProgress& progress);
  // No progress yet: no words, an empty bar.
  void clear();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void build(bool wordsAboveBar);
  void follow();  // above the text area, as wide as it is

  // The window's text area, held apart from the window: it still sends
  // events while the window is being destroyed. None for a plain widget.
  QWidget* textArea_ = nullptr;
  QLabel* text_;
  QProgressBar* bar_;
  QHBoxLayout* barRow_;
};

}  // namespace zmt::frontend::platform

#pragma once
// A legend label in automatic drag mode: a press starts a drag that moves an
// outline of the label with the pointer; the release reports where it was
// dropped. Pointer moves without a button are reported in twips inside the label.

#include "plot/platform/caption_label.h"

#include <QPoint>

class QRubberBand;

namespace zmt::plot::platform {

class LegendLabel : public CaptionLabel {
  Q_OBJECT

 public:
  LegendLabel(int index, QWidget* parent = nullptr);
  int index() const { return index_; }
  bool dragging() const { return dragging_; }

 signals:
  void mouseMoved(int index, int button, int shift, float xTwips, float yTwips);
  void dropped(int index, QPoint globalPos);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void moveOutline(QPoint globalPos);

  int index_;
  bool dragging_ = false;
  QPoint grip_;
  QRubberBand* outline_ = nullptr;
};

}  // namespace zmt::plot::platform

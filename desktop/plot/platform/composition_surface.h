#pragma once
// The hidden picture control on which the chart picture is composed: a
// persistent image, coordinates in twips with the origin at its top-left
// corner, lines, an outlined box and text in the surface's pen colour,
// which stays from one composition to the next. Text is drawn in the
// window's font; the control is never shown.

#include "plot/layout.h"

#include <QColor>
#include <QImage>
#include <QWidget>

namespace zmt::plot::platform {

class CompositionSurface : public QWidget {
  Q_OBJECT

 public:
  explicit CompositionSurface(QWidget* parent = nullptr);

  // Place and size in twips; the image takes the new size when cleared.
  void setHeightTwips(float height);
  void setWidthTwips(float width);
  void setTopTwips(float top);
  void setLeftTwips(float left);

  void setBackColor(const QColor& colour) { backColor_ = colour; }
  QColor backColor() const { return backColor_; }
  void setForeColor(const QColor& colour) { foreColor_ = colour; }
  QColor foreColor() const { return foreColor_; }

  void cls();
  // An image at its own pixel size with its top-left corner at (x, y).
  void paintPicture(const QImage& picture, double x, double y);
  void line(double x1, double y1, double x2, double y2);
  void box(double x1, double y1, double x2, double y2);
  // Text with its top-left corner at (x, y).
  void printText(double x, double y, const QString& text);

  const QImage& image() const { return image_; }

 private:
  QPoint toPixels(double x, double y) const;

  QImage image_;
  QColor backColor_ = Qt::white;
  QColor foreColor_ = Qt::black;
};

}  // namespace zmt::plot::platform

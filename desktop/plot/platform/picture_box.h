#pragma once
// Picture control: a persistent image (what is drawn stays until cleared),
// a user scale held in single precision, line, box and filled-circle
// primitives with pen width, pen style and the draw modes normal copy and
// pen OR (NOT screen), line controls drawn on it, and mouse events reported
// in user coordinates.

#include "plot/layout.h"
#include "plot/palette.h"
#include "plot/scale_map.h"

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QWidget>

#include <vector>

class QPainter;

namespace zmt::plot::platform {

class PictureBox : public QWidget {
  Q_OBJECT

 public:
  enum class DrawMode { CopyPen, MergePenNot };

  explicit PictureBox(QWidget* parent = nullptr);

  static constexpr int kBorder = 2;  // sunken 3D border, in pixels
  QPoint clientOrigin() const { return {kBorder, kBorder}; }
  QSize clientSize() const;

  void setBackColor(const QColor& colour);
  QColor backColor() const { return backColor_; }

  // User scale: ScaleLeft, ScaleTop, ScaleWidth, ScaleHeight. Until it is
  // set the scale is the client area in twips.
  void setScaleLeft(float v);
  void setScaleTop(float v);
  void setScaleWidth(float v);
  void setScaleHeight(float v);
  float scaleLeft() const { return scaleLeft_; }
  float scaleTop() const { return scaleTop_; }
  float scaleWidth() const;
  float scaleHeight() const;

  // The user scale over the client area's pixels, one map an axis.
  ScaleMap horizontalMap() const;
  ScaleMap verticalMap() const;
  // User coordinates to client pixels and back.
  QPointF userToClient(double x, double y) const;
  QPointF clientToUser(QPointF client) const;
  // A child control's top-left corner placed at a user position.
  void placeChildAt(QWidget* child, double x, double y);
  QPointF childPosition(const QWidget* child) const;

  // Drawing settings, kept between calls.
  void setDrawMode(DrawMode mode) { drawMode_ = mode; }
  DrawMode drawMode() const { return drawMode_; }
  void setDrawWidth(int pixels) { drawWidth_ = pixels; }
  int drawWidth() const { return drawWidth_; }
  void setDrawStyle(PenStyle style) { drawStyle_ = style; }
  PenStyle drawStyle() const { return drawStyle_; }
  void setFillSolid(bool solid) { fillSolid_ = solid; }
  bool fillSolid() const { return fillSolid_; }
  void setFillColor(const QColor& colour) { fillColor_ = colour; }

  // Primitives in user coordinates.
  void cls();
  void line(double x1, double y1, double x2, double y2, const QColor& colour);
  void polyline(QPointF start, const std::vector<QPointF>& ends, const QColor& colour);
  void box(double x1, double y1, double x2, double y2, const QColor& colour);
  // radius in horizontal user units; drawn as a circle on screen
  void circle(double x, double y, double radius, const QColor& colour);

  const QImage& image() const { return image_; }

  // Line controls drawn on this container under its child controls, in
  // twips of its client area.
  int addLineControl();
  void setLineControl(int index, const LineTw& line);
  LineTw lineControl(int index) const { return lines_.at(static_cast<std::size_t>(index)); }

 signals:
  // button: 1 left, 2 right, 4 middle (summed); shift: 1 shift, 2 ctrl, 4 alt.
  void mouseDown(int button, int shift, float x, float y);
  void mouseMove(int button, int shift, float x, float y);
  void mouseUp(int button, int shift, float x, float y);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void ensureImage();
  // Leaves the default twips scale for a user scale, keeping its extents.
  void adoptUserScale();
  void preparePainter(QPainter& painter, const QColor& colour) const;
  void drawClippedLine(QPainter& painter, QPointF a, QPointF b) const;
  QPointF eventToUser(const QMouseEvent* event) const;

  QImage image_;
  QColor backColor_ = Qt::white;
  bool userScale_ = false;
  float scaleLeft_ = 0;
  float scaleTop_ = 0;
  float scaleWidth_ = 1;
  float scaleHeight_ = 1;
  DrawMode drawMode_ = DrawMode::CopyPen;
  int drawWidth_ = 1;
  PenStyle drawStyle_ = PenStyle::Solid;
  bool fillSolid_ = false;
  QColor fillColor_ = Qt::black;
  std::vector<LineTw> lines_;
};

QColor toQColor(const Rgb& rgb);

}  // namespace zmt::plot::platform

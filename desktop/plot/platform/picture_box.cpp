/*
 * Drawing widget with a sunken border around a persistent image and a settable user scale. Drawing
 * calls map user coordinates through horizontalMap and verticalMap into client pixels, paint into
 * the image and schedule a repaint. paintEvent shows the border, then the image, then the line
 * controls (given in twips), clipped to the client area. Mouse events are turned back into user
 * coordinates and emitted with button and shift bit codes. The image is rebuilt only when the
 * client size changes, keeping what was drawn.
 */
#include "plot/platform/picture_box.h"

#include "plot/platform/twips.h"

#include <QMouseEvent>
#include <QPainter>
#include <qdrawutil.h>

#include <algorithm>
#include <cmath>

namespace zmt::plot::platform {

namespace {

// The bits match kLeftButton, kRightButton and kMiddleButton.
int buttonCode(Qt::MouseButtons buttons) {
  int code = 0;
  if (buttons & Qt::LeftButton) code |= 1;
  if (buttons & Qt::RightButton) code |= 2;
  if (buttons & Qt::MiddleButton) code |= 4;
  return code;
}

// Shift is 1, Control 2 and Alt 4, and they can combine.
int shiftCode(Qt::KeyboardModifiers modifiers) {
  int code = 0;
  if (modifiers & Qt::ShiftModifier) code |= 1;
  if (modifiers & Qt::ControlModifier) code |= 2;
  if (modifiers & Qt::AltModifier) code |= 4;
  return code;
}

Qt::PenStyle qtPenStyle(PenStyle style) {
  switch (style) {
    case PenStyle::Dash:
      return Qt::DashLine;
    case PenStyle::Dot:
      return Qt::DotLine;
    case PenStyle::DashDot:
      return Qt::DashDotLine;
    case PenStyle::DashDotDot:
      return Qt::DashDotDotLine;
    case PenStyle::Invisible:
      return Qt::NoPen;
    case PenStyle::Solid:
    // InsideSolid draws as an ordinary solid line.
    case PenStyle::InsideSolid:
      break;
  }
  return Qt::SolidLine;
}

// Liang-Barsky: clips segment a-b to the rectangle; false when nothing is left.
bool clipSegment(QPointF& a, QPointF& b, const QRectF& r) {
  // t0 and t1 bound the part of a→b that remains inside the rectangle. For each edge, p is the
  // direction component and q the distance inside it. For example, a (-10, 5) to b (10, 5) against
  // left 0 gives p -20 and q -10, so t0 becomes 0.5 and a becomes (0, 5).
  double t0 = 0, t1 = 1;
  const double dx = b.x() - a.x(), dy = b.y() - a.y();
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {a.x() - r.left(), r.right() - a.x(), a.y() - r.top(), r.bottom() - a.y()};
  for (int i = 0; i < 4; ++i) {
    // A segment parallel to an edge is dropped only when it lies outside that edge.
    if (p[i] == 0) {
      if (q[i] < 0) return false;
      continue;
    }
    const double t = q[i] / p[i];
    if (p[i] < 0)
      t0 = std::max(t0, t);
    else
      t1 = std::min(t1, t);
    if (t0 > t1) return false;
  }
  // The start is saved because a is overwritten before b is computed from it.
  const QPointF start = a;
  a = QPointF(start.x() + t0 * dx, start.y() + t0 * dy);
  b = QPointF(start.x() + t1 * dx, start.y() + t1 * dy);
  return true;
}

bool finite(QPointF p) { return std::isfinite(p.x()) && std::isfinite(p.y()); }

}  // namespace

QColor toQColor(const Rgb& rgb) { return QColor(rgb.red, rgb.green, rgb.blue); }

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(true);
}

QSize PictureBox::clientSize() const {
  // The border takes kBorder pixels on each side; a widget smaller than that has an empty client
  // area.
  return {std::max(0, width() - 2 * kBorder), std::max(0, height() - 2 * kBorder)};
}

void PictureBox::setBackColor(const QColor& colour) {
  backColor_ = colour;
  update();
}

void PictureBox::adoptUserScale() {
  // On the first scale change, the current width and height (client twips) are frozen so that
  // parts not set keep their values.
  if (userScale_) return;
  scaleWidth_ = scaleWidth();
  scaleHeight_ = scaleHeight();
  userScale_ = true;
}

void PictureBox::setScaleLeft(float v) {
  adoptUserScale();
  scaleLeft_ = v;
}

void PictureBox::setScaleTop(float v) {
  adoptUserScale();
  scaleTop_ = v;
}

void PictureBox::setScaleWidth(float v) {
  adoptUserScale();
  scaleWidth_ = v;
}

void PictureBox::setScaleHeight(float v) {
  adoptUserScale();
  scaleHeight_ = v;
}

float PictureBox::scaleWidth() const {
  if (userScale_) return scaleWidth_;
  // Without a user scale, the scale is the client size in twips.
  return pixelsToTwips(clientSize().width(), screenMetrics(this).twipsPerPixelX);
}

float PictureBox::scaleHeight() const {
  if (userScale_) return scaleHeight_;
  return pixelsToTwips(clientSize().height(), screenMetrics(this).twipsPerPixelY);
}

ScaleMap PictureBox::horizontalMap() const {
  return {scaleLeft_, scaleWidth(), static_cast<double>(clientSize().width())};
}

ScaleMap PictureBox::verticalMap() const {
  return {scaleTop_, scaleHeight(), static_cast<double>(clientSize().height())};
}

QPointF PictureBox::userToClient(double x, double y) const {
  return {horizontalMap().toPicture(x), verticalMap().toPicture(y)};
}

QPointF PictureBox::clientToUser(QPointF client) const {
  return {horizontalMap().toData(client.x()), verticalMap().toData(client.y())};
}

void PictureBox::placeChildAt(QWidget* child, double x, double y) {
  const QPointF p = userToClient(x, y);
  // Pixel positions are clamped to ±2^24 so the int conversion cannot overflow. NaN fails both
  // tests and goes to the negative limit.
  constexpr double kLimit = 1 << 24;
  const auto clampPixel = [](double v) {
    if (!(v > -kLimit)) return static_cast<int>(-kLimit);
    if (!(v < kLimit)) return static_cast<int>(kLimit);
    return static_cast<int>(std::nearbyint(v));
  };
  // clientOrigin shifts past the border, since user coordinates are relative to the client area.
  child->move(clientOrigin() + QPoint(clampPixel(p.x()), clampPixel(p.y())));
}

QPointF PictureBox::childPosition(const QWidget* child) const {
  return clientToUser(QPointF(child->pos() - clientOrigin()));
}

void PictureBox::ensureImage() {
  const QSize size = clientSize();
  // A new image of the new size is filled with the back colour, and the old picture is copied to
  // its top-left. Growing keeps what was drawn; shrinking crops it.
  if (image_.size() == size) return;
  QImage grown(size, QImage::Format_RGB32);
  grown.fill(backColor_);
  if (!image_.isNull() && !size.isEmpty()) {
    QPainter p(&grown);
    p.drawImage(0, 0, image_);
  }
  image_ = grown;
}

void PictureBox::cls() {
  ensureImage();
  image_.fill(backColor_);
  update();
}

void PictureBox::preparePainter(QPainter& painter, const QColor& colour) const {
  painter.setRenderHint(QPainter::Antialiasing, false);
  // In MergePenNot mode the pen is ORed with the inverted destination.
  if (drawMode_ == DrawMode::MergePenNot) painter.setCompositionMode(QPainter::RasterOp_SourceOrNotDestination);
  QPen pen(colour, std::max(1, drawWidth_), qtPenStyle(drawStyle_));
  // Wide pens get round caps so joined segments meet smoothly; 1-pixel pens get flat ones.
  pen.setCapStyle(drawWidth_ > 1 ? Qt::RoundCap : Qt::FlatCap);
  pen.setJoinStyle(Qt::RoundJoin);
  painter.setPen(pen);
  painter.setBrush(Qt::NoBrush);
}

void PictureBox::drawClippedLine(QPainter& painter, QPointF a, QPointF b) const {
  // A point from a zero or overflowing scale can be infinite or NaN, and such a segment is
  // skipped.
  if (!finite(a) || !finite(b)) return;
  // Far-away ends are cut back to the image so that huge coordinates stay cheap.
  const double margin = drawWidth_ + 4.0;
  const QRectF area(-margin, -margin, image_.width() + 2 * margin, image_.height() + 2 * margin);
  if (!clipSegment(a, b, area)) return;
  // A user point lands on the pixel nearest to it, as the toolkit rounds.
  painter.drawLine(QLineF(QPointF(std::nearbyint(a.x()), std::nearbyint(a.y())),
                          QPointF(std::nearbyint(b.x()), std::nearbyint(b.y()))));
}

void PictureBox::line(double x1, double y1, double x2, double y2, const QColor& colour) {
  ensureImage();
  QPainter painter(&image_);
  preparePainter(painter, colour);
  drawClippedLine(painter, userToClient(x1, y1), userToClient(x2, y2));
  update();
}

// Each point is mapped once and each segment clipped on its own, so one off-image point hides only
// its two segments. An empty ends list draws nothing.
void PictureBox::polyline(QPointF start, const std::vector<QPointF>& ends, const QColor& colour) {
  ensureImage();
  QPainter painter(&image_);
  preparePainter(painter, colour);
  QPointF previous = userToClient(start.x(), start.y());
  for (const QPointF& end : ends) {
    const QPointF next = userToClient(end.x(), end.y());
    drawClippedLine(painter, previous, next);
    previous = next;
  }
  update();
}

void PictureBox::box(double x1, double y1, double x2, double y2, const QColor& colour) {
  ensureImage();
  QPainter painter(&image_);
  preparePainter(painter, colour);
  const QPointF a = userToClient(x1, y1), b = userToClient(x2, y2);
  // The box is drawn as four clipped lines so corners far outside the image still give visible
  // edges; it is never filled.
  drawClippedLine(painter, a, QPointF(b.x(), a.y()));
  drawClippedLine(painter, QPointF(b.x(), a.y()), b);
  drawClippedLine(painter, b, QPointF(a.x(), b.y()));
  drawClippedLine(painter, QPointF(a.x(), b.y()), a);
  update();
}

void PictureBox::circle(double x, double y, double radius, const QColor& colour) {
  ensureImage();
  const QPointF exact = userToClient(x, y);
  const QPointF centre(std::nearbyint(exact.x()), std::nearbyint(exact.y()));
  // The radius is measured on the horizontal scale only, as an absolute length.
  const double r = std::fabs(horizontalMap().lengthToPicture(radius));
  if (!finite(centre) || !std::isfinite(r)) return;
  const QRectF bounds(centre.x() - r, centre.y() - r, 2 * r, 2 * r);
  // Circles whose bounds, widened by the pen width, miss the image are skipped.
  if (!bounds.adjusted(-drawWidth_, -drawWidth_, drawWidth_, drawWidth_).intersects(QRectF(image_.rect()))) return;
  QPainter painter(&image_);
  preparePainter(painter, colour);
  // The circle is filled only when fillSolid_ is set; otherwise it is outlined.
  if (fillSolid_) painter.setBrush(fillColor_);
  painter.drawEllipse(centre, r, r);
  update();
}

int PictureBox::addLineControl() {
  // The returned index is the position in lines_ and stays valid because entries are never
  // removed.
  lines_.push_back(LineTw{});
  return static_cast<int>(lines_.size()) - 1;
}

void PictureBox::setLineControl(int index, const LineTw& line) {
  // at() throws std::out_of_range for an index that addLineControl never returned.
  lines_.at(static_cast<std::size_t>(index)) = line;
  update();
}

void PictureBox::paintEvent(QPaintEvent*) {
  ensureImage();
  QPainter painter(this);
  // The sunken panel is drawn over the whole widget first, then the image is drawn inside the
  // border.
  qDrawWinPanel(&painter, rect(), palette(), true);
  painter.drawImage(clientOrigin(), image_);
  const ScreenMetrics m = screenMetrics(this);
  painter.setPen(QPen(palette().color(QPalette::WindowText), 1));
  // Line controls are clipped to the client area so they never paint over the border.
  painter.setClipRect(QRect(clientOrigin(), clientSize()));
  for (const LineTw& l : lines_) {
    const QPoint a =
        clientOrigin() + QPoint(twipsToPixels(l.x1, m.twipsPerPixelX), twipsToPixels(l.y1, m.twipsPerPixelY));
    const QPoint b =
        clientOrigin() + QPoint(twipsToPixels(l.x2, m.twipsPerPixelX), twipsToPixels(l.y2, m.twipsPerPixelY));
    painter.drawLine(a, b);
  }
}

QPointF PictureBox::eventToUser(const QMouseEvent* event) const {
  // Event positions are widget-relative, so the border offset is removed before mapping back to
  // user units.
  return clientToUser(event->position() - QPointF(clientOrigin()));
}

void PictureBox::mousePressEvent(QMouseEvent* event) {
  const QPointF p = eventToUser(event);
  // Press and release report only the button that changed (button()), while moves report every
  // button held (buttons()). Coordinates are narrowed to float for the signals.
  emit mouseDown(buttonCode(event->button()), shiftCode(event->modifiers()), static_cast<float>(p.x()),
                 static_cast<float>(p.y()));
}

void PictureBox::mouseMoveEvent(QMouseEvent* event) {
  const QPointF p = eventToUser(event);
  emit mouseMove(buttonCode(event->buttons()), shiftCode(event->modifiers()), static_cast<float>(p.x()),
                 static_cast<float>(p.y()));
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event) {
  const QPointF p = eventToUser(event);
  emit mouseUp(buttonCode(event->button()), shiftCode(event->modifiers()), static_cast<float>(p.x()),
               static_cast<float>(p.y()));
}

}  // namespace zmt::plot::platform

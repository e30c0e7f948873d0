/*
 * Builds the splash window, a boxed frame holding a drawn logo and five centred text labels, and
 * replaces it with the main window on a key press or on a mouse release over the frame or any of
 * its labels except the version label. The constructor makes the form the event filter of each of
 * those widgets, so their mouse presses and releases are consumed in eventFilter before the
 * widgets see them. The key path and the click path both end in closeSplashAndShowMain. That
 * method checks isUnloaded first, so a second key or click that arrives late neither unloads again
 * nor shows the main window twice.
 */
#include "frontend/splash_form.h"

#include "frontend/main_window.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace zmt::frontend {

namespace {

// Draws on a white 96-pixel square: two dark blue axes, and a red cubic curve that falls from near
// the top of the vertical axis towards the right end of the horizontal one.
QPixmap logoPicture() {
  QPixmap picture(96, 96);
  picture.fill(Qt::white);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(QColor(0, 0, 128), 3));
  painter.drawLine(8, 84, 88, 84);
  painter.drawLine(12, 88, 12, 8);
  QPainterPath curve(QPointF(12, 20));
  curve.cubicTo(QPointF(30, 20), QPointF(34, 84), QPointF(86, 82));
  painter.setPen(QPen(QColor(255, 0, 0), 3));
  painter.drawPath(curve);
  return picture;
}

QLabel* makeLabel(const QString& name, const QString& text, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  label->setAlignment(Qt::AlignCenter);
  return label;
}

}  // namespace

formSplash::formSplash() : FormWindow(window_rules::kViewer) {
  setObjectName("formSplash");
  // A frameless splash-screen window; StrongFocus lets it take the key presses that keyPressEvent
  // turns into closing.
  setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint);
  setFocusPolicy(Qt::StrongFocus);

  Frame1 = new QFrame(this);
  Frame1->setObjectName("Frame1");
  Frame1->setFrameShape(QFrame::Box);
  Frame1->setLineWidth(2);

  imgLogo = makeLabel("imgLogo", QString(), Frame1);
  imgLogo->setPixmap(logoPicture());
  lblProductName = makeLabel("lblProductName", "QEN-ZMT", Frame1);
  QFont title = lblProductName->font();
  title.setPointSize(28);
  title.setBold(true);
  lblProductName->setFont(title);
  lblVersion = makeLabel("lblVersion", "V.  1.0", Frame1);
  lblPlatform = makeLabel("lblPlatform", "Windows 7, 8 and 10", Frame1);
  lblCompany = makeLabel("lblCompany", "Fitting of radial functions by the ZMT expansion", Frame1);
  lblCopyright = makeLabel("lblCopyright", "Press a key or click to go on", Frame1);

  auto* frameLayout = new QVBoxLayout(Frame1);
  frameLayout->setContentsMargins(24, 18, 24, 18);
  frameLayout->setSpacing(8);
  for (QLabel* label : {imgLogo, lblProductName, lblVersion, lblPlatform, lblCompany, lblCopyright})
    frameLayout->addWidget(label);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(10, 10, 10, 10);
  layout->addWidget(Frame1);

  // Only these widgets are watched, so a click on the bare form margin outside the frame reaches
  // no handler here.
  for (QWidget* w : std::initializer_list<QWidget*>{Frame1, imgLogo, lblProductName, lblVersion, lblPlatform,
                                                    lblCompany, lblCopyright})
    w->installEventFilter(this);
}

void formSplash::keyPressEvent(QKeyEvent*) { closeSplashAndShowMain(); }

bool formSplash::eventFilter(QObject* watched, QEvent* event) {
  const bool press = event->type() == QEvent::MouseButtonPress;
  const bool release = event->type() == QEvent::MouseButtonRelease;
  // Every other event passes on; returning false lets the watched widget handle it itself.
  if (!press && !release) return false;
  // The version label takes the click itself, so it never reaches the frame.
  if (watched == lblVersion) return true;
  // A press is swallowed without effect, so only the release of the button opens the main window.
  if (release) closeSplashAndShowMain();
  return true;
}

void formSplash::closeSplashAndShowMain() {
  // A key or click that arrives after the first one finds the splash already unloaded and does
  // nothing.
  if (isUnloaded()) return;
  unload();
  form<frmPrincipal>()->show();
}

}  // namespace zmt::frontend

/*
 * Test helpers that drive modal windows by polling every 5 ms. The catcher records each visible
 * message box's text, title and icon and clicks its Ok button. whenModalOpens runs an action once
 * on the first visible modal window that is not a message box. hover sends a mouse move with no
 * button pressed.
 */
#include "tests/desktop/plot/gui_support.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <QWidget>

namespace zmt::plot {

MessageBoxCatcher::MessageBoxCatcher() {
  timer_.setInterval(5);
  connect(&timer_, &QTimer::timeout, this, &MessageBoxCatcher::poll);
  timer_.start();
}

void MessageBoxCatcher::poll() {
  auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
  if (!box || !box->isVisible()) return;
  seen.append({box->text(), box->windowTitle(), box->icon()});
  box->button(QMessageBox::Ok)->click();
}

void hover(QWidget* widget, QPoint pos) {
  QMouseEvent event(QEvent::MouseMove, QPointF(pos), QPointF(widget->mapToGlobal(pos)), Qt::NoButton, Qt::NoButton,
                    Qt::NoModifier);
  QApplication::sendEvent(widget, &event);
}

void whenModalOpens(const std::function<void(QWidget*)>& action) {
  auto* timer = new QTimer;
  timer->setInterval(5);
  QObject::connect(timer, &QTimer::timeout, [timer, action] {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible() || qobject_cast<QMessageBox*>(modal)) return;
    // Stopping the timer before the action runs keeps later timeouts from running the action
    // again.
    timer->stop();
    timer->deleteLater();
    action(modal);
  });
  timer->start();
}

}  // namespace zmt::plot

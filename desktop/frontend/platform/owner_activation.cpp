/*
 * Passes the activation of a disabled owner window on to one of its owned windows. An
 * OwnerActivation, parented to the owner, remembers the last owned window that got the focus and
 * filters the owner's activation events to hand activation over.
 */
#include "frontend/platform/owner_activation.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>

#include "frontend/platform/window_owner.h"

namespace zmt::frontend::platform {
namespace {

bool takesInput(const QWidget* window) { return window && window->isVisible() && window->isEnabled(); }

class OwnerActivation : public QObject {
 public:
  explicit OwnerActivation(QWidget* owner) : QObject(owner), owner_(owner) {
    owner->installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
      QWidget* window = now ? now->window() : nullptr;
      // The owner itself is never remembered, so the target is never the disabled window.
      if (window && window != owner_ && isOwned(window)) lastOwned_ = window;
    });
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == owner_ && event->type() == QEvent::WindowActivate && !owner_->isEnabled()) activateOwned();
    return false;
  }

 private:
  void activateOwned() {
    QWidget* target = takesInput(lastOwned_) ? lastOwned_.data() : nullptr;
    if (!target)
      for (QWidget* window : QApplication::topLevelWidgets())
        if (window != owner_ && isOwned(window) && takesInput(window)) target = window;
    if (!target) return;
    target->raise();
    target->activateWindow();
  }

  QWidget* owner_;
  QPointer<QWidget> lastOwned_;
};

}  // namespace

void handActivationToOwnedWindows(QWidget* owner) {
  if (owner) new OwnerActivation(owner);
}

}  // namespace zmt::frontend::platform

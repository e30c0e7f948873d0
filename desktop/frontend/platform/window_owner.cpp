#include "frontend/platform/window_owner.h"

#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace zmt::frontend::platform {
namespace {
QPointer<QWidget> owner;
}  // namespace

void setOwnerWindow(QWidget* window) { owner = window; }

QWidget* ownerWindow() { return owner; }

bool isOwned(const QWidget* window) {
  return owner && window->windowHandle() && window->windowHandle()->transientParent() == owner->windowHandle();
}

void keepAboveOwner(QWidget* window) {
  if (!window || !owner || window == owner || !window->isWindow() || window->isVisible()) return;
  // On X the owner reaches the window manager (WM_TRANSIENT_FOR) only for a
  // window of the dialog type; it keeps the buttons of a normal window.
  if (window->windowType() != Qt::Dialog)
    window->setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                           Qt::WindowCloseButtonHint);
  // Both need a window of the window system; winId() makes one when the
  // window was never shown.
  window->winId();
  owner->winId();
  window->windowHandle()->setTransientParent(owner->windowHandle());
}

}  // namespace zmt::frontend::platform

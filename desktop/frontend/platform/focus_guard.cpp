#include "frontend/platform/focus_guard.h"

#include <QGuiApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <memory>

namespace zmt::frontend::platform {
namespace {
// Long enough for the window manager to answer the showing.
constexpr int kGuardMilliseconds = 1500;
}  // namespace

void giveBackFocusTakenBy(QWidget* window) {
  if (!window || !window->windowHandle()) return;
  // The guard lives as long as the watch; it ends at the first focus the
  // window takes or when the time is up.
  auto* guard = new QObject(window);
  auto previous = std::make_shared<QPointer<QWindow>>(QGuiApplication::focusWindow());
  QPointer<QWidget> watched = window;
  QObject::connect(qGuiApp, &QGuiApplication::focusWindowChanged, guard, [guard, previous, watched](QWindow* now) {
    if (!now || !watched) return;
    if (now != watched->windowHandle()) {
      *previous = now;
      return;
    }
    // The window goes on top again after the focused one rose.
    if (*previous) (*previous)->requestActivate();
    watched->raise();
    guard->deleteLater();
  });
  QTimer::singleShot(kGuardMilliseconds, guard, [guard] { guard->deleteLater(); });
}

void keepInFrontWhenFocused(QWidget* window, QWidget* focused) {
  if (!window || !focused) return;
  auto* guard = new QObject(window);
  QPointer<QWidget> inFront = window;
  QPointer<QWidget> watched = focused;
  const auto raiseIfFocused = [inFront, watched](QWindow* now) {
    if (inFront && watched && now && now == watched->windowHandle()) inFront->raise();
  };
  QObject::connect(qGuiApp, &QGuiApplication::focusWindowChanged, guard, raiseIfFocused);
  raiseIfFocused(QGuiApplication::focusWindow());
  QTimer::singleShot(kGuardMilliseconds, guard, [guard] { guard->deleteLater(); });
}

}  // namespace zmt::frontend::platform

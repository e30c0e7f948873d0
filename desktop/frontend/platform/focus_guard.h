#pragma once
// Window managers may give the focus to a window restored from the
// minimised state, whatever the window asked. A window shown to be seen,
// not typed into, gives it back.
class QWidget;

namespace zmt::frontend::platform {

// For a short while after the window is shown, the first focus it gets
// goes back to the window that had the focus before, and the window stays
// in front.
void giveBackFocusTakenBy(QWidget* window);

// A window manager raises the window it gives the focus to. For a short
// while, when `focused` takes the focus, `window` goes in front of it again:
// the keyboard is in one window, the other stays in sight above it.
void keepInFrontWhenFocused(QWidget* window, QWidget* focused);

}  // namespace zmt::frontend::platform

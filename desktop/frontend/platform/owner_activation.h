#pragma once
// A click on a disabled owner window activates the owned window that holds
// it disabled, so the keyboard never lands on a window that ignores it.
class QWidget;

namespace zmt::frontend::platform {

// From now on, whenever `owner` becomes the active window while it is
// disabled, the owned window the user was last in (or else any owned window
// on screen that takes input) is activated and raised instead.
void handActivationToOwnedWindows(QWidget* owner);

}  // namespace zmt::frontend::platform

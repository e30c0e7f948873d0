#pragma once
// The owner of the windows that hold it disabled. The window manager keeps
// a window above the window it is transient for, so a disabled main window
// clicked by the user cannot be brought over the form that holds it
// disabled. Windows that leave the main window alone are not owned: the
// main window comes in front of them when the user clicks it.
class QWidget;

namespace zmt::frontend::platform {

// The window that owns the windows that hold it disabled (the main window);
// nullptr until there is one.
void setOwnerWindow(QWidget* owner);
QWidget* ownerWindow();

// Makes a hidden top-level window transient for the owner window, so that
// the window manager sees the owner when it maps the window; nothing for
// the owner itself, for a window on screen, or while there is no owner.
void keepAboveOwner(QWidget* window);
bool isOwned(const QWidget* window);

}  // namespace zmt::frontend::platform

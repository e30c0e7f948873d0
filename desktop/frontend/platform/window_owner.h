#pragma once
// The owner of the program's windows. The window manager keeps a window
// above the window it is transient for, so a disabled main window clicked
// by the user cannot be brought over the form that holds it disabled.
class QWidget;

namespace zmt::frontend::platform {

// The window that owns every other top-level window of the program (the
// main window); nullptr until there is one.
void setOwnerWindow(QWidget* owner);
QWidget* ownerWindow();

// Makes a hidden top-level window transient for the owner window, so that
// the window manager sees the owner when it maps the window; nothing for
// the owner itself, for a window on screen, or while there is no owner.
// A window manager minimises an owner with its owned window, so a window
// shown minimised is owned only when shown normal.
void keepAboveOwner(QWidget* window);
bool isOwned(const QWidget* window);

}  // namespace zmt::frontend::platform

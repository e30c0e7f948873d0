#pragma once
#include <functional>

namespace zmt::frontend {

// The end of the program ("Exit" and the main window's close box): the child
// windows are unloaded in a fixed order, then the program ends at once.
void endProgram();

// True once the end has begun: a Submit waiting for its job stops there.
bool programIsEnding();

// What ending the program does after the unloading; by default it leaves
// the event loop (and any wait for a running job). Tests put a probe here;
// setting it also starts afresh (programIsEnding() false).
void setProgramEndAction(std::function<void()> action);

}  // namespace zmt::frontend

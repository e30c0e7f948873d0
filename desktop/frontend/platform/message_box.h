#pragma once
#include <QString>

class QWidget;

namespace zmt::frontend::platform {

inline constexpr const char* kProgramTitle = "QEN-ZMT";

// The short message of the program: an OK button, no icon, the program's
// title as caption. Blocks until the user answers.
void msgBox(QWidget* parent, const QString& text);

}  // namespace zmt::frontend::platform

#pragma once
// The platform's message box with an OK button, styled by the classic
// style numbers (16 stop, 32 question, 48 exclamation, 64 information).

#include <QString>

class QWidget;

namespace zmt::plot::platform {

constexpr int kStyleNone = 0;  // OK button, no icon
constexpr int kStyleCritical = 16;

// Caption of the program's own short messages.
inline const QString kProgramTitle = QStringLiteral("QEN-ZMT");

// Shows the box modally; a carriage return in the text starts a new line.
void messageBox(QWidget* parent, const QString& text, int style, const QString& title);

}  // namespace zmt::plot::platform

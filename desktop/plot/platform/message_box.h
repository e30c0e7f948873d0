#pragma once
// The platform's message box with an OK button, styled by the classic
// style numbers (16 stop, 32 question, 48 exclamation, 64 information).

#include <QString>

class QWidget;

namespace zmt_plot::platform {

constexpr int kStyleCritical = 16;

// Shows the box modally; a carriage return in the text starts a new line.
void messageBox(QWidget* parent, const QString& text, int style, const QString& title);

}  // namespace zmt_plot::platform

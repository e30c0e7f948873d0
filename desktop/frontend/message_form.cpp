/*
 * A small modeless message window with a centred label and an OK button; OK, Enter and Escape all
 * unload it, and showMessage reuses the loaded instance or makes a new one.
 */
#include "frontend/message_form.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace zmt::frontend {

frm_mensaje::frm_mensaje() : FormWindow(window_rules::kViewer) {
  setObjectName("frm_mensaje");
  setWindowTitle("msgbox");
  Label1 = new QLabel("msg", this);
  Label1->setObjectName("Label1");
  Label1->setAlignment(Qt::AlignCenter);
  Label1->setMinimumWidth(320);
  Command1 = new QPushButton("OK", this);
  Command1->setObjectName("Command1");
  Command1->setDefault(true);  // Enter, as well as Escape, closes the message
  setEscapeCloses(true);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Label1);
  layout->addWidget(Command1, 0, Qt::AlignHCenter);
  connect(Command1, &QPushButton::clicked, this, [this] { unload(); });
}

// The text is set after showing, so a window that is already open just takes the new message;
// after an unload, form makes a fresh one.
void frm_mensaje::showMessage(const QString& message) {
  frm_mensaje* window = form<frm_mensaje>();
  window->show();
  window->raise();
  window->Label1->setText(message);
}

}  // namespace zmt::frontend

/*
 * Shows the program's plain modal message box with its fixed title and a single OK button.
 */
#include "frontend/platform/message_box.h"

#include <QMessageBox>

namespace zmt::frontend::platform {

void msgBox(QWidget* parent, const QString& text) {
  QMessageBox box(QMessageBox::NoIcon, QString::fromLatin1(kProgramTitle), text, QMessageBox::Ok, parent);
  box.exec();
}

}  // namespace zmt::frontend::platform

/*
 * Shows a modal OK-only QMessageBox whose icon comes from the classic numeric style and whose
 * carriage returns become line breaks.
 */
#include "plot/platform/message_box.h"

#include <QMessageBox>

namespace zmt::plot::platform {

namespace {

QMessageBox::Icon iconFor(int style) {
  // Only the icon bits 0x70 count, so 17 still gives Critical. Any value outside the four listed
  // gives no icon.
  switch (style & 0x70) {
    case 16:
      return QMessageBox::Critical;
    case 32:
      return QMessageBox::Question;
    case 48:
      return QMessageBox::Warning;
    case 64:
      return QMessageBox::Information;
    default:
      return QMessageBox::NoIcon;
  }
}

}  // namespace

void messageBox(QWidget* parent, const QString& text, int style, const QString& title) {
  QString shown = text;
  // CRLF pairs are replaced first, so a pair becomes one break and not two; lone CRs follow.
  shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
  QMessageBox box(iconFor(style), title, shown, QMessageBox::Ok, parent);
  box.exec();
}

}  // namespace zmt::plot::platform

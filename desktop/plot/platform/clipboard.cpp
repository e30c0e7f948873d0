/*
 * Replaces whatever the system clipboard holds with a single image.
 */
#include "plot/platform/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>

namespace zmt::plot::platform {

void setClipboardBitmap(const QImage& image) {
  QClipboard* clipboard = QGuiApplication::clipboard();
  // Clearing first drops any other formats the clipboard held.
  clipboard->clear();
  clipboard->setImage(image);
}

}  // namespace zmt::plot::platform

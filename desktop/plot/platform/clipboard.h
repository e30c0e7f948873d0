#pragma once
// The clipboard, holding one bitmap.

class QImage;

namespace zmt::plot::platform {

// Empties the clipboard, then puts the image on it as a bitmap.
void setClipboardBitmap(const QImage& image);

}  // namespace zmt::plot::platform

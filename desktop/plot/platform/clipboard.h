#pragma once
// The clipboard, holding one bitmap.

class QImage;

namespace zmt_plot::platform {

// Empties the clipboard, then puts the image on it as a bitmap.
void setClipboardBitmap(const QImage& image);

}  // namespace zmt_plot::platform

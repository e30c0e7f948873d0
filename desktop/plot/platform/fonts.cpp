/*
 * Builds fonts by family name after installing, once per process, font substitutions that map the
 * two named families to Liberation fonts.
 */
#include "plot/platform/fonts.h"

namespace zmt::plot::platform {

namespace {

void installSubstitutes() {
  // A function-local static initialises once, so the process-wide substitution table is filled
  // only on the first call.
  static const bool installed = [] {
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"));
    return true;
  }();
  (void)installed;
}

}  // namespace

QFont namedFont(const QString& family, double pointSize, bool italic) {
  installSubstitutes();
  // Substitutions are installed before the QFont is built, so family matching sees them.
  QFont font(family);
  font.setPointSizeF(pointSize);
  font.setItalic(italic);
  return font;
}

}  // namespace zmt::plot::platform

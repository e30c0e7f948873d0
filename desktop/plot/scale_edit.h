#pragma once
// Scale editing: what the four scale boxes let through while the user types,
// and whether a finished value becomes the new corner of the view.
// Box (and caption) 1 is the y maximum, 2 the y minimum, 3 the x minimum,
// 4 the x maximum.

#include "plot/plot_state.h"

#include <QLocale>
#include <QString>

namespace zmt::plot {

// A signed decimal number with an optional exponent, blanks around it
// allowed, written with the locale's decimal separator and no grouping;
// a number beyond the double range does not read as one.
bool readsAsNumber(const QString& text, const QLocale& locale = QLocale());

// Typing filter: "" and "-" may stand while a number is being typed; any
// other text must read as a number or it is replaced.
bool typingFilterKeeps(const QString& text, const QLocale& locale = QLocale());

// The leading number of a text (leading blanks skipped), 0 when the text
// does not begin with one. Read with the locale's decimal separator, the
// one the captions are written with and the typing filter follows.
double leadingNumber(const QString& text, const QLocale& locale = QLocale());

// The caption whose value a box is checked against: 1 and 2, 3 and 4.
int oppositeCaption(int index);

// Leave check of box `index`: its text against the text the opposite
// caption shows.
struct ScaleEditOutcome {
  enum class Kind {
    Pending,   // "" or "-": nothing happens, the box stays
    Refused,   // message shown, the view unchanged
    Accepted,  // value becomes the corner
  };
  Kind kind = Kind::Pending;
  QString message;
  double value = 0;
};
ScaleEditOutcome scaleEditCheck(int index, const QString& boxText, const QString& oppositeCaptionText,
                                const QLocale& locale = QLocale());

// Box 1: y of maxescala; 2: y of minescala; 3: x of minescala; 4: x of maxescala.
void setEditedCorner(int index, double value, Punto& minescala, Punto& maxescala);

}  // namespace zmt::plot

#pragma once
// The four fit forms: Gaussian, exponential, trimmed exponential and
// harmonic-oscillator functions.
#include "frontend/fit_form.h"

class QLineEdit;
class QRadioButton;

namespace zmt::frontend {

class Gaussian : public FitForm {
  Q_OBJECT
 public:
  Gaussian();
};

class Exponentials : public FitForm {
  Q_OBJECT
 public:
  Exponentials();
};

class TrimExponentials : public FitForm {
  Q_OBJECT
 public:
  TrimExponentials();

  QLineEdit* Text7;          // DELTA
  QLabel* Label8;            // "DELTA:"
  QRadioButton* Option1[3];  // the box type: TtSTO, hard box, soft box

  void Option1_Click(int index);
  void Text3_Change();

 protected:
  QString boxTypeRecord() const override;
};

class Harmonic : public FitForm {
  Q_OBJECT
 public:
  Harmonic();
};

}  // namespace zmt::frontend

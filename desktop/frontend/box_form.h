#pragma once
// The box-function form: a wave function of a particle in a one-dimensional
// box, its real or imaginary part at a chosen time, fitted by ZMT_UBOX.
#include "frontend/fit_form.h"

class QRadioButton;

namespace zmt::frontend {

class Ubox : public FitForm {
  Q_OBJECT
 public:
  Ubox();

  QRadioButton* Option1[2];  // the real part, the imaginary part

 protected:
  QString boxTypeRecord() const override;
  void setBoxTypeFromRecord(const QString& record) override;
  bool submitChecks() override;
};

}  // namespace zmt::frontend

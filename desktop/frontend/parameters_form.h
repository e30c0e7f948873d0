#pragma once
#include "frontend/form_window.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace zmt::exchange {
enum class ExpansionField;
}

namespace zmt::frontend {

class RecordFile;

// The expansion parameters, and the writing of "ZMT.dat" from them.
class Parameters : public FormWindow {
  Q_OBJECT
 public:
  Parameters();

  // The 13 records of the expansion-parameters file, from the seven boxes.
  void writeZmtRecords(RecordFile& file) const;

  QLineEdit* Text1;  // r0 interval, lower end
  QLineEdit* Text2;  // r0 interval, upper end
  QLineEdit* Text3;  // power n
  QLineEdit* Text7;  // multiplier m
  QLineEdit* Text4;  // number of terms N
  QLineEdit* Text5;  // searching points
  QLineEdit* Text6;  // iterations
  QPushButton* Command1;

 private:
  // The box that holds each value of "ZMT.dat".
  QLineEdit* boxOf(zmt::exchange::ExpansionField field) const;
};

// Writes "ZMT.dat" (bare name: the current directory) from the Parameters
// window, creating that window unseen if it was never opened. Throws FileFailure.
void writeZmtDat();

}  // namespace zmt::frontend

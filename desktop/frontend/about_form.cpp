/*
 * Builds the About dialog: title and version in the left column, Ok and System Info. in the right,
 * and a three-line description of the fitted expansion across both. Escape closes it, and Ok
 * closes it through the click handler below.
 */
#include "frontend/about_form.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace zmt::frontend {

FormAbout::FormAbout() : FormWindow(window_rules::kDialogForm) {
  setObjectName("FormAbout");
  setWindowTitle("About ...");

  lblTitle = new QLabel("QEN-ZMT", this);
  lblTitle->setObjectName("lblTitle");
  QFont titleFont = lblTitle->font();
  titleFont.setPointSize(16);
  titleFont.setBold(true);
  lblTitle->setFont(titleFont);
  lblVersion = new QLabel("V.  1.0   (27/12/2017) ", this);
  lblVersion->setObjectName("lblVersion");
  auto* lblDescription = new QLabel(
      "Fits radial functions by the ZMT expansion\n"
      "S(r) = \u03A3 c\u2096 r\u207F (r0 \u2212 r)^(k\u00B7m)\n"
      "and searches the best centre r0.",
      this);
  lblDescription->setObjectName("lblDescription");

  cmdOK = new QPushButton("Ok", this);
  cmdOK->setObjectName("cmdOK");
  // As the default button, Ok is pressed by Enter from anywhere in the dialog.
  cmdOK->setDefault(true);
  cmdSysInfo = new QPushButton("System Info. ", this);
  cmdSysInfo->setObjectName("cmdSysInfo");
  setEscapeCloses(true);

  auto* layout = new QGridLayout(this);
  layout->addWidget(lblTitle, 0, 0);
  layout->addWidget(lblVersion, 1, 0);
  // Spanning both columns keeps the three description lines from being squeezed into the label
  // column beside the buttons.
  layout->addWidget(lblDescription, 2, 0, 1, 2);
  layout->addWidget(cmdOK, 0, 1);
  layout->addWidget(cmdSysInfo, 1, 1);
  // Only the label column stretches, so widening the dialog widens the labels while the buttons
  // keep their size.
  layout->setColumnStretch(0, 1);

  // Ok unloads the form and then enables the main window again, in that order.
  connect(cmdOK, &QPushButton::clicked, this, [this] {
    unload();
    setMainWindowEnabled(true);
  });
  // "System Info. " has no action.
}

}  // namespace zmt::frontend

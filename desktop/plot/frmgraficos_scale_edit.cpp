// Scale editing of the plot window: a double click on a scale caption opens
// its edit box over it; the box lets only numbers through and, on Enter or
// when it loses the focus, sets that limit of the view when it lies on the
// right side of the opposite one.

#include "plot/frmgraficos.h"

#include "plot/platform/caption_label.h"
#include "plot/platform/message_box.h"
#include "plot/platform/scale_edit_box.h"
#include "plot/scale_edit.h"

namespace zmt::plot {

using platform::CaptionLabel;
using platform::ScaleEditBox;

void frmgraficos::leyescala_DblClick(int index) {
  ScaleEditBox* box = txtescala(index);
  const CaptionLabel* caption = leyescala(index);
  box->placeOver(caption->geometry(), caption->alignment());  // both lie in the frame
  box->setText(caption->text());
  box->show();
  box->setFocus();
}

void frmgraficos::txtescala_GotFocus(int index) {
  ScaleEditBox* box = txtescala(index);
  box->setSelection(0, static_cast<int>(box->text().size()));
}

void frmgraficos::txtescala_KeyPress(int index, int keyAscii) {
  if (keyAscii == platform::kKeyEnter) {
    txtescala_LostFocus(index);
    return;
  }
  state_.textoanterior = txtescala(index)->text();
}

void frmgraficos::txtescala_Change(int index) {
  ScaleEditBox* box = txtescala(index);
  if (!typingFilterKeeps(box->text())) box->setText(state_.textoanterior);
}

void frmgraficos::txtescala_LostFocus(int index) {
  ScaleEditBox* box = txtescala(index);
  // A box that was just hidden by an accepted value holds no edit any more.
  if (box->isHidden()) return;
  const ScaleEditOutcome outcome = scaleEditCheck(index, box->text(), leyescala(oppositeCaption(index))->text());
  switch (outcome.kind) {
    case ScaleEditOutcome::Kind::Pending:
      return;
    case ScaleEditOutcome::Kind::Refused:
      platform::messageBox(this, outcome.message, platform::kStyleNone, platform::kProgramTitle);
      box->setFocus();
      return;
    case ScaleEditOutcome::Kind::Accepted: {
      PlotState& st = state_;
      setEditedCorner(index, outcome.value, st.minescala, st.maxescala);
      box->hide();
      Form_Resize();
      return;
    }
  }
}

}  // namespace zmt::plot

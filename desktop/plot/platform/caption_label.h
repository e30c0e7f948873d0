#pragma once
// Labels of the plot window: sized to their text at every change of it,
// in a named font, with a text colour; a double click is reported.

#include <QLabel>

namespace zmt::plot::platform {

class CaptionLabel : public QLabel {
  Q_OBJECT

 public:
  explicit CaptionLabel(QWidget* parent = nullptr);

  // Caption := text; the label takes the size of its new text.
  void setCaption(const QString& text);
  QString caption() const { return text(); }
  void setTextColour(const QColor& colour);
  QColor textColour() const;

 signals:
  void dblClick();

 protected:
  void mouseDoubleClickEvent(QMouseEvent* event) override;
};

}  // namespace zmt::plot::platform

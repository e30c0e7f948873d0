#pragma once
// The plot window: draws a graph file's series on a scaled frame with tick
// lines, scale captions and legends; switches between functions and radial
// distributions, zooms with the mouse, edits the axis limits, moves legends
// by drag and drop, copies the chart to the clipboard and prints it.
// It is handed the plot state it works on, which outlives the window.

#include "plot/chart_picture.h"
#include "plot/layout.h"
#include "plot/plot_state.h"

#include <QDialog>

#include <array>
#include <cstddef>
#include <optional>
#include <vector>

class QPushButton;

namespace zmt::plot {

namespace platform {
class CaptionLabel;
class CompositionSurface;
class LegendLabel;
class PictureBox;
class ScaleEditBox;
}  // namespace platform

class frmgraficos : public QDialog {
  Q_OBJECT

 public:
  frmgraficos(PlotState& state, PlotWindowVariables& variables, QWidget* parent = nullptr);

  // Load step on the given graph file: reads it and draws. False after a
  // read error: the message was shown and the window must not be shown.
  bool Form_Load(const QString& graphFile);
  bool leefichero();
  void actualiza();
  void dibuja();

  // Controls.
  platform::PictureBox* pctgrafico() const { return pctgrafico_; }
  platform::PictureBox* frmgrafico() const { return frmgrafico_; }
  QPushButton* Command1() const { return command1_; }
  QPushButton* btclipb() const { return btclipb_; }
  QPushButton* btprint() const { return btprint_; }
  QPushButton* btdaceptar() const { return btdaceptar_; }
  platform::CaptionLabel* leyescala(int index) const { return leyescala_.at(static_cast<std::size_t>(index - 1)); }
  platform::ScaleEditBox* txtescala(int index) const { return txtescala_.at(static_cast<std::size_t>(index - 1)); }
  platform::CaptionLabel* lbx() const { return lbx_; }
  platform::CaptionLabel* lby() const { return lby_; }
  platform::CaptionLabel* lbcomentario() const { return lbcomentario_; }
  platform::LegendLabel* lbleyenda(int index) const { return lbleyenda_.at(static_cast<std::size_t>(index - 1)); }
  platform::CompositionSurface* pctgraficas() const { return pctgraficas_; }
  int lbleyendaCount() const { return static_cast<int>(lbleyenda_.size()); }
  LineTw Lineh(int index) const;
  LineTw Linev(int index) const;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void createControls();
  void createLegendLabel(int index);
  void setTabOrderOfDesign();

  void Form_Resize();
  void colocacontroles();
  bool enlargeToMinimumSize();
  void applyLayout(const ControlsLayout& layout);
  bool compruebaescala(const Punto& minimo, const Punto& maximo);
  double setCurvePen(const QColor& colour, int grosor, int estilolinea);
  void resetCurvePen();
  void dibujalineas(int marcas, int tipolinea, int npuntos, int grosor, int estilolinea, int color,
                    const std::vector<Punto>& puntos);
  void dibujaspline(int marcas, int npuntos, int grosor, int estilolinea, const std::vector<Punto>& puntos, int color);
  void colocaleyenda(int i);

  void Command1_Click();
  void btdaceptar_Click();

  void leyescala_DblClick(int index);
  void txtescala_GotFocus(int index);
  void txtescala_KeyPress(int index, int keyAscii);
  void txtescala_Change(int index);
  void txtescala_LostFocus(int index);

  ChartSource chartSource() const;
  void componegrafico();
  void btclipb_Click();
  void btprint_Click();
  void imprimedocumento(const QString& title, const QString& footer);

  void pctgrafico_MouseDown(int button, int shift, float x, float y);
  void pctgrafico_MouseMove(int button, int shift, float x, float y);
  void pctgrafico_MouseUp(int button, int shift, float x, float y);
  void lbleyenda_MouseMove(int index, int button, int shift, float x, float y);
  void lbleyenda_Dropped(int index, QPoint globalPos);
  void pctgrafico_DragDrop(QWidget* source, float x, float y);

  PlotState& state_;
  PlotWindowVariables& variables_;
  QString graphFile_;
  int enlargementDepth_ = 0;
  bool applyingEnlargement_ = false;
  QSize laidOutFrameSize_;  // the outer size of the last layout
  // Press point of the left-button drag under way, in user coordinates; the
  // view changes only when the release makes a box with area.
  std::optional<Punto> zoomPress_;

  QPushButton* command1_ = nullptr;
  QPushButton* btclipb_ = nullptr;
  platform::PictureBox* frmgrafico_ = nullptr;
  std::array<platform::ScaleEditBox*, 4> txtescala_{};
  platform::PictureBox* pctgrafico_ = nullptr;
  std::vector<platform::LegendLabel*> lbleyenda_;
  std::array<platform::CaptionLabel*, 4> leyescala_{};
  platform::CaptionLabel* lby_ = nullptr;
  platform::CaptionLabel* lbx_ = nullptr;
  std::array<int, kTickCount> lineh_{};
  std::array<int, kTickCount> linev_{};
  platform::CompositionSurface* pctgraficas_ = nullptr;
  QPushButton* btprint_ = nullptr;
  QPushButton* btdaceptar_ = nullptr;
  platform::CaptionLabel* lbcomentario_ = nullptr;
};

}  // namespace zmt::plot

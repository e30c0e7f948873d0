/*
 * Runs the modal graph window. It reads a graph file into the shared PlotState, draws its series
 * in the plot picture box with scale captions, tick lines and draggable legend labels, and lets
 * the user switch between functions and distributions, zoom with a left-button box, and reset the
 * view with the right button. Every draw runs colocacontroles first, which may enlarge the window
 * and lays out all controls in twips. Next, compruebaescala either rejects the view with a warning
 * or sets the captions and the user scale and clears the picture. Last come one curve and one
 * legend per visible series. Resizes, restores and late frame changes all go through Form_Resize.
 */
#include "plot/frmgraficos.h"

#include "plot/graph_reader.h"
#include "plot/mouse_zoom.h"
#include "plot/number_format.h"
#include "plot/palette.h"
#include "plot/platform/caption_label.h"
#include "plot/platform/composition_surface.h"
#include "plot/platform/fonts.h"
#include "plot/platform/legend_label.h"
#include "plot/platform/message_box.h"
#include "plot/platform/picture_box.h"
#include "plot/platform/scale_edit_box.h"
#include "plot/platform/twips.h"
#include "plot/scale_check.h"
#include "plot/scale_map.h"
#include "plot/series_modes.h"
#include "plot/spline.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QTimer>

#include <bit>
#include <cmath>
#include <optional>
#include <utility>

namespace zmt::plot {

using platform::CaptionLabel;
using platform::CompositionSurface;
using platform::LegendLabel;
using platform::PictureBox;
using platform::ScaleEditBox;

namespace {

const QString kReadErrorText = QStringLiteral("Error de lectura del fichero de datos");
const QString kScaleCaptionTip = QStringLiteral("Doble Click para cambiar la escala");
// The marker radius as a fraction of the plot's scale width for each unit of line width. For
// example, grosor 2 with a scale width of 10 gives circles of radius 0.06 in user units.
constexpr double kMarkerRadiusFactor = 0.003;

QColor paletteQColor(int index) { return platform::toQColor(paletteColour(index)); }

QPushButton* designButton(const QString& caption, QWidget* parent) {
  auto* button = new QPushButton(caption, parent);
  // No auto-default: Enter is handled only by keyPressEvent, so it never presses a button while a
  // scale box has focus.
  button->setAutoDefault(false);
  platform::resizeTwips(button, kButtonWidth, kButtonHeight);
  return button;
}

}  // namespace

frmgraficos::frmgraficos(PlotState& state, PlotWindowVariables& variables, QWidget* parent)
    : QDialog(parent), state_(state), variables_(variables) {
  setWindowTitle(QStringLiteral("GRAPHICS"));
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                 Qt::WindowCloseButtonHint);
  setModal(true);
  setFont(platform::namedFont(QStringLiteral("MS Sans Serif"), 8.25));
  platform::resizeTwips(this, kDesignClientWidth, kDesignClientHeight);
  createControls();
  setTabOrderOfDesign();
  // Focus starts on Exit, so Enter right after opening closes the window.
  btdaceptar_->setFocus();
}

void frmgraficos::createControls() {
  command1_ = designButton(QStringLiteral("Distributions"), this);
  btclipb_ = designButton(QStringLiteral("Copy"), this);

  frmgrafico_ = new PictureBox(this);
  frmgrafico_->setBackColor(palette().color(QPalette::Window));
  frmgrafico_->setFocusPolicy(Qt::StrongFocus);

  for (auto*& box : txtescala_) {
    box = new ScaleEditBox(frmgrafico_);
    box->hide();
    platform::resizeTwips(box, platform::sizeTwips(box).width, kEditBoxHeight);
  }

  pctgrafico_ = new PictureBox(frmgrafico_);
  pctgrafico_->setBackColor(Qt::white);
  pctgrafico_->setCursor(Qt::CrossCursor);
  pctgrafico_->setFocusPolicy(Qt::StrongFocus);
  // Only legend 1 exists at this point; leefichero adds the others once the series count is known.
  createLegendLabel(1);

  for (std::size_t k = 0; k < leyescala_.size(); ++k) {
    auto* caption = new CaptionLabel(frmgrafico_);
    caption->setFont(platform::namedFont(QStringLiteral("Times New Roman"), 9.75, true));
    // Caption 3 is left-aligned and the rest right-aligned; applyLayout later places each edit box
    // over its caption with that same alignment.
    caption->setAlignment(k == 2 ? Qt::AlignLeft : Qt::AlignRight);
    caption->setToolTip(kScaleCaptionTip);
    caption->setCaption(QStringLiteral("Label2"));
    caption->lower();
    leyescala_[k] = caption;
  }
  lby_ = new CaptionLabel(frmgrafico_);
  lby_->setFont(platform::namedFont(QStringLiteral("Times New Roman"), 12, true));
  lby_->setAlignment(Qt::AlignCenter);
  lby_->setCaption(QStringLiteral("Label5"));
  lby_->lower();
  lbx_ = new CaptionLabel(frmgrafico_);
  lbx_->setFont(platform::namedFont(QStringLiteral("Times New Roman"), 12, true));
  lbx_->setCaption(QStringLiteral("Label4"));
  lbx_->lower();
  // The captions went to the back and the edit boxes now come to the front, so an open box covers
  // its caption.
  for (auto* box : txtescala_) box->raise();

  // The frame keeps its line controls by index; lineh_ and linev_ hold those indices for Lineh,
  // Linev and applyLayout.
  for (int& line : lineh_) line = frmgrafico_->addLineControl();
  for (int& line : linev_) line = frmgrafico_->addLineControl();

  pctgraficas_ = new CompositionSurface(this);
  pctgraficas_->setBackColor(palette().color(QPalette::Window));
  pctgraficas_->setForeColor(palette().color(QPalette::WindowText));

  btprint_ = designButton(QStringLiteral("&Print"), this);
  btdaceptar_ = designButton(QStringLiteral("&Exit"), this);

  lbcomentario_ = new CaptionLabel(this);
  lbcomentario_->setFont(platform::namedFont(QStringLiteral("MS Sans Serif"), 13.5));
  lbcomentario_->setTextColour(QColor(0, 0, 192));
  lbcomentario_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  lbcomentario_->setWordWrap(true);
  platform::resizeTwips(lbcomentario_, kTitleWidth, kTitleHeight);

  connect(command1_, &QPushButton::clicked, this, &frmgraficos::Command1_Click);
  connect(btdaceptar_, &QPushButton::clicked, this, &frmgraficos::btdaceptar_Click);
  connect(btclipb_, &QPushButton::clicked, this, &frmgraficos::btclipb_Click);
  connect(btprint_, &QPushButton::clicked, this, &frmgraficos::btprint_Click);
  // Each caption and edit box pair is connected with its 1-based index captured, so one handler
  // per event serves all four.
  for (int k = 1; k <= 4; ++k) {
    ScaleEditBox* box = txtescala(k);
    connect(leyescala(k), &CaptionLabel::dblClick, this, [this, k] { leyescala_DblClick(k); });
    connect(box, &ScaleEditBox::gotFocus, this, [this, k] { txtescala_GotFocus(k); });
    connect(box, &ScaleEditBox::keyPress, this, [this, k](int keyAscii) { txtescala_KeyPress(k, keyAscii); });
    connect(box, &ScaleEditBox::textChanged, this, [this, k] { txtescala_Change(k); });
    connect(box, &ScaleEditBox::lostFocus, this, [this, k] { txtescala_LostFocus(k); });
  }
  connect(pctgrafico_, &PictureBox::mouseDown, this, &frmgraficos::pctgrafico_MouseDown);
  connect(pctgrafico_, &PictureBox::mouseMove, this, &frmgraficos::pctgrafico_MouseMove);
  connect(pctgrafico_, &PictureBox::mouseUp, this, &frmgraficos::pctgrafico_MouseUp);
}

void frmgraficos::createLegendLabel(int index) {
  auto* label = new LegendLabel(index, pctgrafico_);
  label->setFont(platform::namedFont(QStringLiteral("MS Sans Serif"), 8.25));
  label->setCaption(QStringLiteral("Label1"));
  label->hide();
  connect(label, &LegendLabel::mouseMoved, this, &frmgraficos::lbleyenda_MouseMove);
  connect(label, &LegendLabel::dropped, this, &frmgraficos::lbleyenda_Dropped);
  lbleyenda_.push_back(label);
}

void frmgraficos::setTabOrderOfDesign() {
  const QList<QWidget*> order = {btdaceptar_,   btprint_,      frmgrafico_,   pctgrafico_, txtescala_[3],
                                 txtescala_[0], txtescala_[1], txtescala_[2], btclipb_,    command1_};
  for (qsizetype k = 1; k < order.size(); ++k) setTabOrder(order[k - 1], order[k]);
}

LineTw frmgraficos::Lineh(int index) const {
  return frmgrafico_->lineControl(lineh_.at(static_cast<std::size_t>(index)));
}
LineTw frmgraficos::Linev(int index) const {
  return frmgrafico_->lineControl(linev_.at(static_cast<std::size_t>(index)));
}

// ---- Load, reading, modes -------------------------------------------------

bool frmgraficos::Form_Load(const QString& graphFile) {
  PlotState& st = state_;
  // Each load starts in function mode, which matches the button's first caption, "Distributions".
  st.modo = kModoFunciones;
  st.titulobase = QStringLiteral("GRAPHICS");
  graphFile_ = graphFile;
  if (!leefichero()) return false;
  // The norms come from the data just read, before the function series are loaded and drawn.
  calculanormas(st);
  cargafunciones(st);
  actualiza();
  return true;
}

bool frmgraficos::leefichero() {
  PlotState& st = state_;
  st.ficherografico = graphFile_;
  setWindowTitle(ponetitulo(st));
  if (zmt::plot::leefichero(st) != ReadOutcome::Read) {
    // The window is not shown, but the program and the user's typing stay.
    platform::messageBox(parentWidget(), kReadErrorText, platform::kStyleCritical, QStringLiteral("Error"));
    return false;
  }
  // Label 1 was made in createControls, so only labels 2 to nseries are added here.
  for (int i = 2; i <= st.nseries; ++i) createLegendLabel(i);
  return true;
}

void frmgraficos::actualiza() {
  actualizaExtremos(state_);
  dibuja();
}

void frmgraficos::Command1_Click() {
  PlotState& st = state_;
  // The button toggles: its caption always names the mode the next click switches to.
  if (st.modo == kModoFunciones) {
    st.modo = kModoDistribuciones;
    cargadistribuciones(st);
    actualiza();
    command1_->setText(QStringLiteral("Functions"));
  } else {
    st.modo = kModoFunciones;
    cargafunciones(st);
    actualiza();
    command1_->setText(QStringLiteral("Distributions"));
  }
}

void frmgraficos::btdaceptar_Click() { accept(); }

void frmgraficos::keyPressEvent(QKeyEvent* event) {
  // The keypad flag is ignored, so keypad Enter acts like Return.
  const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
  // Escape does what "&Exit" does.
  if (plain && event->key() == Qt::Key_Escape) {
    btdaceptar_Click();
    return;
  }
  // Enter presses the focused button. The buttons are no dialog defaults:
  // Enter in a scale box is that box's own key and must press nothing.
  if (plain && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
    if (auto* button = qobject_cast<QPushButton*>(focusWidget())) {
      button->click();
      return;
    }
  }
  QDialog::keyPressEvent(event);
}

// ---- Drawing --------------------------------------------------------------

bool frmgraficos::compruebaescala(const Punto& minimo, const Punto& maximo) {
  PlotState& st = state_;
  st.estilo = kEstiloCritico;
  // A rejected view leaves the captions, the scale and the picture as they were, and the false
  // result makes the callers skip drawing.
  if (const auto problem = scaleProblem(minimo, maximo)) {
    st.mensaje = scaleWarningMessage(*problem);
    platform::messageBox(this, st.mensaje, st.estilo, kTituloAdvertencia);
    return false;
  }
  const auto captions = scaleCaptions(minimo, maximo);
  leyescala(3)->setCaption(captions[2]);
  leyescala(2)->setCaption(captions[1]);
  leyescala(4)->setCaption(captions[3]);
  leyescala(1)->setCaption(captions[0]);
  // With the user scale set, the curves below are drawn directly in data units; cls removes the
  // previous curves.
  const UserScale scale = userScaleFor(minimo, maximo);
  pctgrafico_->setScaleLeft(scale.left);
  pctgrafico_->setScaleTop(scale.top);
  pctgrafico_->setScaleWidth(scale.width);
  pctgrafico_->setScaleHeight(scale.height);
  pctgrafico_->cls();
  return true;
}

void frmgraficos::dibuja() {
  colocacontroles();
  PlotState& st = state_;
  // colocacontroles has set captions and scale from the layout rules; compruebaescala replaces
  // them with the checked view's values.
  if (!compruebaescala(st.minescala, st.maxescala)) return;
  for (int i = 1; i <= st.nseries; ++i) {
    const Serie& s = st.series[static_cast<std::size_t>(i)];
    if (!s.visible) continue;
    // tipolinea 0 draws no lines, only markers when marcas is set; 1 joins the points with
    // straight lines; 2 draws a spline. Any other value draws no curve but still places the
    // legend.
    if (s.tipolinea == 0 || s.tipolinea == 1)
      dibujalineas(s.marcas, s.tipolinea, s.npuntos, s.grosor, s.estilolinea, s.color, s.puntos);
    else if (s.tipolinea == 2)
      dibujaspline(s.marcas, s.npuntos, s.grosor, s.estilolinea, s.puntos, s.color);
    colocaleyenda(i);
  }
}

// Pen and marker fill of one curve; returns the marker radius in user units.
double frmgraficos::setCurvePen(const QColor& colour, int grosor, int estilolinea) {
  PictureBox* p = pctgrafico_;
  p->setFillColor(colour);
  p->setFillSolid(true);
  p->setDrawWidth(grosor);
  p->setDrawStyle(penStyle(estilolinea));
  return grosor * kMarkerRadiusFactor * p->scaleWidth();
}

// Later drawing starts again from a thin, solid, unfilled pen, whatever the last curve used.
void frmgraficos::resetCurvePen() {
  pctgrafico_->setFillSolid(false);
  pctgrafico_->setDrawWidth(1);
  pctgrafico_->setDrawStyle(PenStyle::Solid);
}

void frmgraficos::dibujalineas(int marcas, int tipolinea, int npuntos, int grosor, int estilolinea, int color,
                               const std::vector<Punto>& puntos) {
  const QColor colour = paletteQColor(color);
  PictureBox* p = pctgrafico_;
  const double radius = setCurvePen(colour, grosor, estilolinea);
  const Punto first = pointAt(puntos, 1);
  if (marcas != 0) p->circle(first.x, first.y, radius, colour);
  for (int k = 2; k <= npuntos; ++k) {
    const Punto a = pointAt(puntos, k - 1);
    const Punto b = pointAt(puntos, k);
    // Each segment runs from point k-1 to point k, with a marker at its end: four points give
    // three segments and four markers.
    if (tipolinea == 1) p->line(a.x, a.y, b.x, b.y, colour);
    if (marcas != 0) p->circle(b.x, b.y, radius, colour);
  }
  resetCurvePen();
}

void frmgraficos::dibujaspline(int marcas, int npuntos, int grosor, int estilolinea, const std::vector<Punto>& puntos,
                               int color) {
  const SplineCoefficients coefficients = splineCoefficients(npuntos, puntos);
  // An unsolvable spline system skips the whole series, its markers included, and leaves the pen
  // unchanged.
  if (!coefficients.solved) return;
  const QColor colour = paletteQColor(color);
  PictureBox* p = pctgrafico_;
  const double radius = setCurvePen(colour, grosor, estilolinea);
  double y = 0;
  for (int i = 1; i <= npuntos - 1; ++i) {
    const Punto start = pointAt(puntos, i);
    if (marcas != 0) p->circle(start.x, start.y, radius, colour);
    std::vector<QPointF> ends;
    for (const Punto& end : splineIntervalPoints(puntos, coefficients, i, y)) ends.emplace_back(end.x, end.y);
    // Each interval is one polyline from point i through the computed spline points. Markers at
    // points 1 to npuntos-1 are drawn here, and the last marker after the loop.
    p->polyline(QPointF(start.x, start.y), ends, colour);
  }
  if (marcas != 0) {
    const Punto last = pointAt(puntos, npuntos);
    p->circle(last.x, last.y, radius, colour);
  }
  resetCurvePen();
}

void frmgraficos::colocaleyenda(int i) {
  // A series with no label created for it gets no legend.
  if (i < 1 || i > lbleyendaCount()) return;
  const PlotState& st = state_;
  const Serie& s = st.series[static_cast<std::size_t>(i)];
  LegendLabel* label = lbleyenda(i);
  label->setCaption(s.nombre);
  label->setTextColour(paletteQColor(s.color));
  const ScaleMap down = pctgrafico_->verticalMap();
  // The label's pixel height in data units, for the placement rule; a vertical scale with no
  // length gives 0 instead.
  const double labelHeight = down.length() > 0 ? std::fabs(down.lengthToData(label->height())) : 0.0;
  const LegendPlacement place = zmt::plot::colocaleyenda(s, i, st.minescala, labelHeight);
  pctgrafico_->placeChildAt(label, place.left, place.top);
  label->setVisible(place.visible);
}

// ---- Layout ---------------------------------------------------------------

void frmgraficos::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  // Resizes made by enlargeToMinimumSize are skipped here, because that method runs its own
  // Form_Resize.
  if (!applyingEnlargement_) Form_Resize();
}

void frmgraficos::paintEvent(QPaintEvent* event) {
  QDialog::paintEvent(event);
  // The window manager adds its title bar and borders once the window is
  // shown: the outer size the layout depends on changes without a resize.
  if (frameGeometry().size() == laidOutFrameSize_) return;
  QTimer::singleShot(0, this, [this] {
    if (isVisible() && !isMinimized() && frameGeometry().size() != laidOutFrameSize_) Form_Resize();
  });
}

void frmgraficos::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  // Restoring a minimised window is a resize too, even at the same size.
  if (event->type() == QEvent::WindowStateChange &&
      (static_cast<QWindowStateChangeEvent*>(event)->oldState() & Qt::WindowMinimized) && !isMinimized())
    Form_Resize();
}

void frmgraficos::Form_Resize() {
  if (isMinimized()) return;
  colocacontroles();
  const PlotState& st = state_;
  // The check also runs inside dibuja; a view rejected here never reaches dibuja.
  if (!compruebaescala(st.minescala, st.maxescala)) return;
  dibuja();
}

bool frmgraficos::enlargeToMinimumSize() {
  // Height first, then width in the nested resize: never deeper than that.
  if (enlargementDepth_ >= 2) return false;
  const platform::ScreenMetrics screen = platform::screenMetrics(this);
  WindowMetrics metrics;
  metrics.window = platform::outerGeometryTwips(this);
  metrics.screenWidth = screen.widthTwips;
  metrics.screenHeight = screen.heightTwips;
  metrics.twipsPerPixelX = screen.twipsPerPixelX;
  metrics.twipsPerPixelY = screen.twipsPerPixelY;
  const QPoint cursor = platform::cursorPosition();
  const auto enlargement = minimumSizeEnlargement(metrics, cursor.x(), cursor.y());
  if (!enlargement) return false;

  // The flag keeps resizeEvent from starting a layout in the middle of the size change; the
  // explicit Form_Resize below does it instead.
  applyingEnlargement_ = true;
  if (enlargement->dimension == Enlargement::Dimension::Height)
    platform::setOuterHeightTwips(this, enlargement->size);
  else
    platform::setOuterWidthTwips(this, enlargement->size);
  applyingEnlargement_ = false;
  // The resize that the new size raises, laid out whether or not the toolkit reports it.
  ++enlargementDepth_;
  Form_Resize();
  --enlargementDepth_;
  // The cursor goes to the position the enlargement computed for the new window size.
  platform::setCursorPosition({enlargement->cursorX, enlargement->cursorY});
  return true;
}

void frmgraficos::colocacontroles() {
  // After an enlargement, the nested Form_Resize has already laid out and drawn, so this call
  // returns at once; its caller still goes on to check and draw.
  if (enlargeToMinimumSize()) return;
  const PlotState& st = state_;
  lbcomentario_->setText(st.titulo);
  lby_->setCaption(st.etiquetay);
  lbx_->setCaption(st.etiquetax);

  // paintEvent compares the frame size against this one to notice changes that came without a
  // resize.
  laidOutFrameSize_ = frameGeometry().size();
  LayoutInputs in;
  in.window = platform::outerGeometryTwips(this);
  in.lby = platform::sizeTwips(lby_);
  in.lbx = platform::sizeTwips(lbx_);
  for (std::size_t k = 0; k < leyescala_.size(); ++k) in.leyescala[k] = platform::sizeTwips(leyescala_[k]);
  applyLayout(layOutControls(in));

  const auto captions = generalScaleCaptions(st.minescala, st.maxescala);
  leyescala(3)->setCaption(captions[2]);
  leyescala(2)->setCaption(captions[1]);
  leyescala(4)->setCaption(captions[3]);
  leyescala(1)->setCaption(captions[0]);

  // Only the parts of the scale that layoutScale returns are set; the others keep their current
  // values.
  const ScaleSettings scale = layoutScale(st.minescala, st.maxescala);
  if (scale.top) pctgrafico_->setScaleTop(*scale.top);
  if (scale.left) pctgrafico_->setScaleLeft(*scale.left);
  if (scale.height) pctgrafico_->setScaleHeight(*scale.height);
  if (scale.width) pctgrafico_->setScaleWidth(*scale.width);
}

void frmgraficos::applyLayout(const ControlsLayout& layout) {
  using platform::moveTwips;
  using platform::setGeometryTwips;
  setGeometryTwips(frmgrafico_, layout.frame);
  setGeometryTwips(pctgrafico_, layout.plot);
  setGeometryTwips(btclipb_, layout.btclipb);
  setGeometryTwips(btprint_, layout.btprint);
  setGeometryTwips(command1_, layout.command1);
  setGeometryTwips(btdaceptar_, layout.btdaceptar);
  moveTwips(lbcomentario_, layout.title.left, layout.title.top);
  moveTwips(lby_, layout.lby.left, layout.lby.top);
  moveTwips(lbx_, layout.lbx.left, layout.lbx.top);
  for (std::size_t k = 0; k < leyescala_.size(); ++k) {
    setGeometryTwips(leyescala_[k], layout.leyescala[k]);
    RectTw box = layout.txtescala[k];
    // Each edit box keeps its own height; its position and width come from the layout.
    box.height = platform::sizeTwips(txtescala_[k]).height;
    setGeometryTwips(txtescala_[k], box);
    // Moved with its caption, and still as wide as its text needs.
    txtescala_[k]->placeOver(txtescala_[k]->geometry(), leyescala_[k]->alignment());
  }
  // One index walks both line arrays and their layout entries.
  for (std::size_t i = 0; i < lineh_.size(); ++i) {
    frmgrafico_->setLineControl(lineh_[i], layout.lineh[i]);
    frmgrafico_->setLineControl(linev_[i], layout.linev[i]);
  }
}

// ---- Mouse ----------------------------------------------------------------

void frmgraficos::pctgrafico_MouseDown(int button, int, float x, float y) {
  PlotState& st = state_;
  // Any press switches the drawing to MergePenNot; MouseUp sets CopyPen again before redrawing.
  pctgrafico_->setDrawMode(PictureBox::DrawMode::MergePenNot);
  if (button == kLeftButton) {
    zoomPress_ = Punto{x, y};
  } else if (button == kRightButton) {
    st.minescala = st.mindatos;
    st.maxescala = st.maxdatos;
  }
}

void frmgraficos::pctgrafico_MouseMove(int button, int, float x, float y) {
  // No button, or two or more at once (3, for example, has two bits set), only updates the
  // coordinate tooltip.
  if (button == 0 || std::popcount(static_cast<unsigned>(button)) >= 2) {
    pctgrafico_->setToolTip(coordinateTip(x, y));
    return;
  }
  // A drag box is drawn only after a left press on the picture has set zoomPress_.
  if (button != kLeftButton || !zoomPress_) return;
  const Punto press = *zoomPress_;
  PlotWindowVariables& v = variables_;
  const QColor blue = paletteQColor(1);
  pctgrafico_->setDrawStyle(PenStyle::Dot);
  // The previous box is drawn again before the new one, and the new corners are stored for the
  // next move.
  pctgrafico_->box(v.cajaanterior[1].x, v.cajaanterior[1].y, v.cajaanterior[2].x, v.cajaanterior[2].y, blue);
  pctgrafico_->box(press.x, press.y, x, y, blue);
  v.cajaanterior[1] = press;
  v.cajaanterior[2] = {x, y};
}

void frmgraficos::pctgrafico_MouseUp(int button, int, float x, float y) {
  PlotState& st = state_;
  if (button == kLeftButton) {
    // The press is taken and cleared in one step, so a later release without a new press cannot
    // zoom.
    const std::optional<Punto> press = std::exchange(zoomPress_, std::nullopt);
    const std::optional<ZoomView> zoom = press ? zoomBoxView(*press, x, y) : std::nullopt;
    if (!zoom) {
      // A click or a box without area keeps the view: the drag is over and
      // later drawings are plain copies again.
      pctgrafico_->setDrawMode(PictureBox::DrawMode::CopyPen);
      return;
    }
    st.minescala = zoom->minescala;
    st.maxescala = zoom->maxescala;
  }
  // Reached after a zoom box or a right-button reset. A view with no area is not drawn, and the
  // draw mode stays as it is.
  if (!viewHasArea(st.minescala, st.maxescala)) return;
  pctgrafico_->setDrawMode(PictureBox::DrawMode::CopyPen);
  if (compruebaescala(st.minescala, st.maxescala)) dibuja();
}

void frmgraficos::lbleyenda_MouseMove(int index, int, int, float x, float y) {
  PlotWindowVariables& v = variables_;
  // The legend being moved and its grip point are kept for the drop, which uses them instead of
  // the dropped widget.
  v.indiceleyenda = static_cast<std::int16_t>(index);
  v.agarrex = gripCoordinate(x);
  v.agarrey = gripCoordinate(y);
}

void frmgraficos::lbleyenda_Dropped(int index, QPoint globalPos) {
  // Only a drop on the plot area itself counts; a drop elsewhere does nothing.
  if (childAt(mapFromGlobal(globalPos)) != pctgrafico_) return;
  // The drop point becomes a client point of the picture, then data units, the coordinates
  // pctgrafico_DragDrop works in.
  const QPointF client = QPointF(pctgrafico_->mapFromGlobal(globalPos) - pctgrafico_->clientOrigin());
  const QPointF user = pctgrafico_->clientToUser(client);
  pctgrafico_DragDrop(lbleyenda(index), static_cast<float>(user.x()), static_cast<float>(user.y()));
}

void frmgraficos::pctgrafico_DragDrop(QWidget*, float x, float y) {
  const PlotWindowVariables& v = variables_;
  const int i = v.indiceleyenda;
  // The index comes from the last mouse move over a legend, not from the label that was dropped.
  if (i < 1 || i > lbleyendaCount()) return;
  const SizeTw size = platform::sizeTwips(pctgrafico_);
  const ScaleMap across(pctgrafico_->scaleLeft(), pctgrafico_->scaleWidth(), size.width);
  const ScaleMap down(pctgrafico_->scaleTop(), pctgrafico_->scaleHeight(), size.height);
  const Punto corner = legendDropCorner(x, y, across, down, v.agarrex, v.agarrey);
  pctgrafico_->placeChildAt(lbleyenda(i), corner.x, corner.y);
  Serie& s = state_.series[static_cast<std::size_t>(i)];
  // Stored in the series, which colocaleyenda is given on every redraw.
  s.leyendax = corner.x;
  s.leyenday = corner.y;
}

}  // namespace zmt::plot

#pragma once
// The window model shared by every window of the front end. A window is a
// single instance created on first touch (which runs its load step); it is
// either hidden (keeping its values) or unloaded (destroyed; the next touch
// makes it anew). Its rules towards the main window and its close box are
// one row of WindowRules.
#include <QPointer>
#include <QWidget>

namespace zmt::frontend {

enum class CloseBox {
  RefuseAndHide,   // the close is refused; the window hides, the main window is enabled
  HideThenUnload,  // hides, enables the main window, then the window is unloaded
  Unload,          // the window is unloaded
};

struct WindowRules {
  bool loadDisablesMain = false;
  CloseBox closeBox = CloseBox::Unload;
  bool unloadEnablesMain = false;
};

// The rows of the window table.
namespace window_rules {
inline constexpr WindowRules kInputForm{
    .loadDisablesMain = true, .closeBox = CloseBox::RefuseAndHide, .unloadEnablesMain = false};
inline constexpr WindowRules kParameters{
    .loadDisablesMain = true, .closeBox = CloseBox::RefuseAndHide, .unloadEnablesMain = true};
inline constexpr WindowRules kFileForm{
    .loadDisablesMain = true, .closeBox = CloseBox::HideThenUnload, .unloadEnablesMain = false};
// Minimos, FormAbout, batch list
inline constexpr WindowRules kDialogForm{
    .loadDisablesMain = true, .closeBox = CloseBox::Unload, .unloadEnablesMain = true};
// Editor, Editor2, frm_mensaje
inline constexpr WindowRules kViewer{
    .loadDisablesMain = false, .closeBox = CloseBox::Unload, .unloadEnablesMain = false};
}  // namespace window_rules

class FormWindow : public QWidget {
  Q_OBJECT
 public:
  explicit FormWindow(WindowRules rules);
  ~FormWindow() override;

  bool isUnloaded() const { return unloaded_; }
  void runLoadStep();
  void retain();        // "Retain": hides the window and enables the main window
  void unload();        // destroys the window, running its unload step
  void openFromMenu();  // shows the window and disables the main window
  void requestClose();  // a close request, as by the close box
  void setVisible(bool visible) override;
  // The first showing places the window beside this one instead of
  // centring it on the screen; later showings keep where it was left.
  void placeBesideOnFirstShow(QWidget* anchor) { anchor_ = anchor; }

 protected:
  virtual void Form_Load() {}
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  // Enter presses the focused button, or else the window's default button;
  // Escape closes a window that asks for it (setEscapeCloses).
  void keyPressEvent(QKeyEvent* event) override;
  // For windows whose Cancel, Close or close box only closes them.
  void setEscapeCloses(bool closes) { escapeCloses_ = closes; }

 private:
  WindowRules rules_;
  bool unloaded_ = false;
  bool placed_ = false;
  bool escapeCloses_ = false;
  QPointer<QWidget> anchor_;
};

// The main window: it owns the windows that hold it disabled (they stay
// above it), and its enabled state is set by the child windows' rules.
void registerMainWindow(QWidget* mainWindow);
void setMainWindowEnabled(bool enabled);

namespace detail {
template <class W>
inline QPointer<W> slot;
}

// The single instance of window W, created (with its load step) if needed.
template <class W>
W* form() {
  QPointer<W>& instance = detail::slot<W>;
  if (!instance || instance->isUnloaded()) {
    instance = new W;
    instance->runLoadStep();
  }
  return instance.data();
}

// The instance of window W if it is loaded, else nullptr (creates nothing).
template <class W>
W* loadedForm() {
  QPointer<W>& instance = detail::slot<W>;
  return instance && !instance->isUnloaded() ? instance.data() : nullptr;
}

// Destroys every window at once (end of the run, and between tests).
void destroyAllForms();

}  // namespace zmt::frontend

#include "frontend/form_window.h"

#include "frontend/platform/owner_activation.h"
#include "frontend/platform/window_owner.h"
#include "frontend/platform/window_placement.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>

#include <algorithm>
#include <set>

namespace zmt::frontend {

namespace {

std::set<FormWindow*>& liveForms() {
  static std::set<FormWindow*> forms;
  return forms;
}

// The width a window needs for its title bar to show the whole caption.
int captionFitWidth(const QString& caption) {
  // Title bars draw their caption in a bold face of about the interface's
  // size, beside an icon and three buttons.
  constexpr int kTitleBarControls = 4 * 28;
  QFont titleFont = QApplication::font();
  titleFont.setBold(true);
  return QFontMetrics(titleFont).horizontalAdvance(caption) + kTitleBarControls;
}

// The button that Enter presses: the focused one, else the window's default
// button; none when the focus is on another control and there is no default.
QPushButton* buttonForEnter(QWidget* window) {
  if (auto* focused = qobject_cast<QPushButton*>(window->focusWidget())) return focused;
  for (QPushButton* button : window->findChildren<QPushButton*>())
    if (button->isDefault() && button->isVisible()) return button;
  return nullptr;
}
}  // namespace

void registerMainWindow(QWidget* window) {
  platform::setOwnerWindow(window);
  platform::handActivationToOwnedWindows(window);
}

void setMainWindowEnabled(bool enabled) {
  if (QWidget* mainWindow = platform::ownerWindow()) mainWindow->setEnabled(enabled);
}

FormWindow::FormWindow(WindowRules rules) : QWidget(nullptr), rules_(rules) { liveForms().insert(this); }

FormWindow::~FormWindow() { liveForms().erase(this); }

void FormWindow::runLoadStep() {
  if (rules_.loadDisablesMain) setMainWindowEnabled(false);
  Form_Load();
}

void FormWindow::retain() {
  hide();
  setMainWindowEnabled(true);
}

void FormWindow::unload() {
  if (unloaded_) return;
  unloaded_ = true;
  hide();
  if (rules_.unloadEnablesMain) setMainWindowEnabled(true);
  deleteLater();
}

void FormWindow::openFromMenu() {
  show();
  raise();
  activateWindow();
  setMainWindowEnabled(false);
}

void FormWindow::requestClose() {
  QCloseEvent event;
  closeEvent(&event);
}

void FormWindow::setVisible(bool visible) {
  // A window that holds the main window disabled is owned before it is
  // mapped, so that the main window stays below it; the others (the report
  // viewers, the message window) are windows of their own, which a click on
  // the main window brings it in front of.
  if (visible && rules_.loadDisablesMain) platform::keepAboveOwner(this);
  QWidget::setVisible(visible);
}

void FormWindow::showEvent(QShowEvent* event) {
  // Placed once, centred on the screen (or beside the window it belongs
  // to), so that windows do not pile up in a corner where no window manager
  // places them.
  if (!placed_ && screen()) {
    placed_ = true;
    // Wide enough that the title bar shows the whole caption.
    const int captionWidth = std::min(captionFitWidth(windowTitle()), screen()->availableGeometry().width());
    if (minimumWidth() < captionWidth) setMinimumWidth(captionWidth);
    if (anchor_ && anchor_->isVisible()) {
      // The window it belongs to moves over if that makes room for both.
      platform::moveBeside(this, anchor_, true);
    } else {
      QRect frame(QPoint(), sizeHint().expandedTo(size()));
      frame.moveCenter(screen()->availableGeometry().center());
      move(frame.topLeft());
    }
  }
  QWidget::showEvent(event);
}

void FormWindow::keyPressEvent(QKeyEvent* event) {
  // Keys that a focused control leaves unused come up to the window.
  const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
  if (plain && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
    if (QPushButton* button = buttonForEnter(this); button && button->isEnabled()) {
      button->click();
      return;
    }
  }
  if (plain && event->key() == Qt::Key_Escape && escapeCloses_) {
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}

void FormWindow::closeEvent(QCloseEvent* event) {
  switch (rules_.closeBox) {
    case CloseBox::RefuseAndHide:
      event->ignore();
      retain();
      return;
    case CloseBox::HideThenUnload:
      retain();
      break;
    case CloseBox::Unload:
      break;
  }
  event->accept();
  unload();
}

void destroyAllForms() {
  const std::set<FormWindow*> forms = liveForms();
  for (FormWindow* form : forms) delete form;
}

}  // namespace zmt::frontend

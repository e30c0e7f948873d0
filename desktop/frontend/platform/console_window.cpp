/*
 * Shows a started program's output in a read-only, unwrapped, fixed-width window that follows the
 * end unless the user scrolled away. The launcher feeds it output through append and progress
 * through showProgress, then calls programEnded, which closes it on a clean end or keeps it with
 * endedCaption as its title. Closing it while the program runs emits closedWhileRunning so the
 * program gets ended.
 */
#include "frontend/platform/console_window.h"

#include "frontend/platform/progress_strip.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollBar>

#include <algorithm>
#include <cstring>
#include <sys/wait.h>

namespace zmt::frontend::platform {
namespace {

constexpr int kScrollbackLines = 10000;

// Plain text cursor movement only: a console has no editing.
void appendAtEnd(QPlainTextEdit* edit, const QString& text) {
  QScrollBar* bar = edit->verticalScrollBar();
  // Checked before inserting, since the insert raises the maximum: a view scrolled up stays where
  // the user left it, one at the bottom follows the new text.
  const bool atBottom = bar->value() == bar->maximum();
  QTextCursor cursor(edit->document());
  cursor.movePosition(QTextCursor::End);
  cursor.insertText(text);
  if (atBottom) bar->setValue(bar->maximum());
}

}  // namespace

QString signalText(int signal) {
  return QStringLiteral("signal %1 (%2)").arg(signal).arg(QString::fromLocal8Bit(strsignal(signal)));
}

QString endedCaption(const QString& programName, int waitStatus, bool pauseSeen) {
  if (WIFSIGNALED(waitStatus)) return programName + QStringLiteral(" - ended by ") + signalText(WTERMSIG(waitStatus));
  const int status = WIFEXITED(waitStatus) ? WEXITSTATUS(waitStatus) : 0;
  if (status == 0) return pauseSeen ? programName + QStringLiteral(" - finished with warnings") : programName;
  // For example "fit" with exit status 3 gives "fit - exit status 3".
  return QStringLiteral("%1 - exit status %2").arg(programName).arg(status);
}

// The decoder keeps its state between calls, so a multibyte character split across two output
// pieces is still decoded whole.
ConsoleWindow::ConsoleWindow(const QString& programName) : programName_(programName), decoder_(QStringDecoder::System) {
  setObjectName(QStringLiteral("ConsoleWindow"));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(programName);
  setReadOnly(true);
  setLineWrapMode(QPlainTextEdit::NoWrap);
  setMaximumBlockCount(kScrollbackLines);
  QFont fixed(QStringLiteral("DejaVu Sans Mono"));
  fixed.setStyleHint(QFont::TypeWriter);
  fixed.setFixedPitch(true);
  setFont(fixed);
  // Room for the 80 columns of a console record.
  const QFontMetrics metrics(font());
  resize(metrics.horizontalAdvance(QString(82, QLatin1Char('M'))) + verticalScrollBar()->sizeHint().width(),
         metrics.lineSpacing() * 25);
  // Whole on the screen, in its lower right corner, where the windows of
  // the desktop program (centred) leave it in sight.
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    constexpr int kFrameAllowance = 40;  // title bar and borders added by the window manager
    const QRect screenArea = screen->availableGeometry();
    // Anchored at the lower right, but clamped to the area's left and top edges, so a window
    // larger than the screen starts at its top-left corner.
    move(std::max(screenArea.left(), screenArea.right() - width() - kFrameAllowance),
         std::max(screenArea.top(), screenArea.bottom() - height() - kFrameAllowance));
  }
}

void ConsoleWindow::append(const QByteArray& output) {
  if (output.isEmpty()) return;
  QString text = decoder_.decode(output);
  // Line breaks come from '\n' alone; carriage returns would otherwise show as stray characters.
  text.remove(QLatin1Char('\r'));
  appendAtEnd(this, text);
}

void ConsoleWindow::showProgress(const exchange::SearchProgress& progress) {
  if (!progressStrip_) {
    progressStrip_ = new ProgressStrip(this);
    // The viewport is pushed down by the strip's height once, at the first progress, so the strip
    // sits above the text without covering it.
    setViewportMargins(0, progressStrip_->sizeHint().height(), 0, 0);
  }
  progressStrip_->showProgress(progress);
}

void ConsoleWindow::showWithStyle(int windowStyle) {
  // The platform's program-start styles: 0 hidden, 1 normal, 2 minimised,
  // 3 maximised, 4 normal without activation, 5 as it is, 6 minimised
  // without activation.
  const bool activate = windowStyle != 4 && windowStyle != 6;
  // Set before any show call, as it takes effect at showing; style 0 returns with the window left
  // hidden.
  setAttribute(Qt::WA_ShowWithoutActivating, !activate);
  switch (windowStyle) {
    case 0:
      return;
    case 2:
    case 6:
      showMinimized();
      break;
    case 3:
      showMaximized();
      break;
    case 5:
      show();
      break;
    default:
      showNormal();
      break;
  }
  if (activate) activateWindow();
}

void ConsoleWindow::programEnded(int waitStatus, bool pauseSeen) {
  running_ = false;
  if (closed_) return;
  const QString caption = endedCaption(programName_, waitStatus, pauseSeen);
  // The bare name means exit status 0 without a pause, the one end that need not stay on screen.
  if (caption == programName_) {
    close();
    return;
  }
  setWindowTitle(caption);
  // The reason, or the warnings, stay on screen until the user closes the window.
  setAttribute(Qt::WA_ShowWithoutActivating, true);
  showNormal();
}

void ConsoleWindow::closeEvent(QCloseEvent* event) {
  event->accept();
  closed_ = true;
  if (running_) emit closedWhileRunning();
}

void closeAllConsoleWindows() {
  for (QWidget* window : QApplication::topLevelWidgets())
    if (auto* console = qobject_cast<ConsoleWindow*>(window)) console->close();
}

void closeKeptConsoleWindows() {
  for (QWidget* window : QApplication::topLevelWidgets())
    if (auto* console = qobject_cast<ConsoleWindow*>(window); console && !console->programRunning()) console->close();
}

}  // namespace zmt::frontend::platform

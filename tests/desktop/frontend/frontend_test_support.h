#pragma once
// Shared pieces of the front end's tests: a program directory of the test's
// own, fake fitting programs, and a catcher for modal windows.
#include "frontend/form_window.h"
#include "frontend/main_window.h"
#include "frontend/session.h"
#include "frontend/platform/console_window.h"
#include "frontend/platform/file_dialog.h"
#include "frontend/platform/program_folder.h"
#include "frontend/program_end.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

namespace zmt::frontend {

// The offscreen platform reports every window feature it lacks; those lines
// only bury the test output.
inline const bool kQuietOffscreenPlatform = [] {
  static QtMessageHandler previous = qInstallMessageHandler(nullptr);
  qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (text.startsWith(QLatin1String("This plugin does not support"))) return;
    previous(type, context, text);
  });
  return true;
}();

// A fresh run of the front end in a temporary program directory.
class ProgramDirFixture {
 public:
  ProgramDirFixture() : originalDir_(QDir::currentPath()) {
    QVERIFY(dir_.isValid());
    platform::overrideProgramFolder(dir_.path());
    setProgramEndAction([this] { ++endCount; });
  }
  ~ProgramDirFixture() {
    destroyAllForms();
    session::directorio.clear();
    session::fichero.clear();
    session::ficheroaux.clear();
    QDir::setCurrent(originalDir_);
    platform::overrideProgramFolder(QString());
  }

  // Creates the main window, whose load step fixes the program directory.
  frmPrincipal* mainWindow() { return form<frmPrincipal>(); }

  QString path(const QString& name) const { return dir_.path() + '/' + name; }

  QByteArray read(const QString& name) const {
    QFile file(path(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }

  void write(const QString& name, const QByteArray& bytes) const {
    QFile file(path(name));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
  }

  // An executable shell script named like a fitting program.
  void writeProgram(const QString& name, const QByteArray& body) const {
    write(name, "#!/bin/sh\n" + body + "\n");
    QFile::setPermissions(path(name), QFile::permissions(path(name)) | QFileDevice::ExeOwner);
  }

  int endCount = 0;

 private:
  QTemporaryDir dir_;
  QString originalDir_;
};

// Watches for modal windows; message boxes are answered with OK, any other
// modal window (the plot window) is closed. What was seen is kept.
class ModalCatcher : public QObject {
 public:
  struct Seen {
    QString title;
    QString text;
    bool messageBox;
  };

  ModalCatcher() {
    connect(&timer_, &QTimer::timeout, this, [this] { poll(); });
    timer_.start(20);
  }

  QList<Seen> seen;

  QStringList texts() const {
    QStringList list;
    for (const Seen& s : seen) list << s.text;
    return list;
  }

 private:
  void poll() {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal) return;
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
      seen.append({box->windowTitle(), box->text(), true});
      box->done(QMessageBox::Ok);
    } else {
      seen.append({modal->windowTitle(), QString(), false});
      modal->close();
    }
  }
  QTimer timer_;
};

// Answers the common file dialog in place of the user: each showing takes
// the next queued answer (a path, or nothing for Cancel) and is recorded.
class FileDialogScript {
 public:
  using Request = platform::FileDialogRequest;

  FileDialogScript() {
    platform::setFileDialogAnswerer([this](const Request& request) -> std::optional<QString> {
      requests.append(request);
      if (answers_.isEmpty()) return std::nullopt;
      return answers_.takeFirst();
    });
  }
  ~FileDialogScript() { platform::setFileDialogAnswerer({}); }

  void choose(const QString& path) { answers_.append(path); }
  void cancel() { answers_.append(std::nullopt); }

  QList<Request> requests;

 private:
  QList<std::optional<QString>> answers_;
};

inline QByteArray crlfRecords(const QStringList& records) {
  QByteArray bytes;
  for (const QString& r : records) bytes += r.toLatin1() + "\r\n";
  return bytes;
}

// A Gaussian job file whose data number tells the jobs apart.
inline QByteArray gaussianJob(const QByteArray& dataNumber) {
  return crlfRecords({"DATA NUMBER:", dataNumber, "NUMBER OF GAUSSIAN FUNCTIONS:", "1", "LAST VALUE OF R:", "20.0",
                      "R POWER:", "0", "GAUSSIAN FUNCTIONS COEFFICIENTS:", "1", "GAUSSIAN FUNCTIONS EXPONENTS:", "1"});
}

// Runs `action` on every pump of the launcher's wait until it returns true.
class DuringTheRun : public QObject {
 public:
  explicit DuringTheRun(std::function<bool()> action) : action_(std::move(action)) {
    connect(&timer_, &QTimer::timeout, this, [this] {
      if (action_()) timer_.stop();
    });
    timer_.start(0);  // once every time the wait processes events
  }

 private:
  std::function<bool()> action_;
  QTimer timer_;
};

inline QAction* menuAction(QWidget* mainWindow, const char* name) { return mainWindow->findChild<QAction*>(name); }

// The console windows of the fitting programs started so far, closed ones
// included until they are deleted; and those on screen.
inline QList<platform::ConsoleWindow*> consoleWindows() {
  QList<platform::ConsoleWindow*> windows;
  for (QWidget* window : QApplication::topLevelWidgets())
    if (auto* console = qobject_cast<platform::ConsoleWindow*>(window)) windows << console;
  return windows;
}

inline QList<platform::ConsoleWindow*> visibleConsoleWindows() {
  QList<platform::ConsoleWindow*> windows;
  for (platform::ConsoleWindow* console : consoleWindows())
    if (console->isVisible()) windows << console;
  return windows;
}

}  // namespace zmt::frontend

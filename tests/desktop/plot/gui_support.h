#pragma once
// Helpers for the window tests: message boxes answered and recorded, mouse
// moves without a button, the window opened on a graph file.

#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QPoint>
#include <QString>
#include <QTimer>

#include <functional>

class QWidget;

namespace zmt::plot {

// Answers every message box that opens while it lives, recording it.
class MessageBoxCatcher : public QObject {
 public:
  struct Seen {
    QString text;
    QString title;
    QMessageBox::Icon icon;
  };

  MessageBoxCatcher();
  QList<Seen> seen;

 private:
  void poll();
  QTimer timer_;
};

// A pointer move over the widget with no button pressed.
void hover(QWidget* widget, QPoint pos);

// Runs `action` once the next modal window is open, then continues.
void whenModalOpens(const std::function<void(QWidget*)>& action);

}  // namespace zmt::plot

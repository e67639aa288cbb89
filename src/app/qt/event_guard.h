#pragma once
// The one guard at the event boundary: a fault that no handler traps (a
// damaged value in a table, a number too large for its field) ends the event
// that raised it with the fault box, and the program goes on with its data as
// they were. Window tests run under the same guard.
#include <QApplication>

namespace app {

class GuardedApplication final : public QApplication {
 public:
  GuardedApplication(int& argc, char** argv);
  bool notify(QObject* receiver, QEvent* event) override;
};

// The fault box over the active window: the status bar emptied, the normal
// cursor back, and the message that the command stopped.
void ShowFaultBox(QWidget* owner);

}  // namespace app

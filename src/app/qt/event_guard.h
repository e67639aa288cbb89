#pragma once
// The one guard at the event boundary: a fault that no handler traps (a
// damaged value in a table, a number too large for its field) ends the event
// that raised it with the fault box, and the program goes on taking events.
// Nothing is rolled back: what the event changed before the fault stays
// changed, and the box tells the user that the command stopped. The fault's
// text goes to standard error and to the fault log, so that it is not lost.
// Window tests run under the same guard.
#include <QApplication>
#include <string>

namespace app {

class GuardedApplication final : public QApplication {
 public:
  GuardedApplication(int& argc, char** argv);
  bool notify(QObject* receiver, QEvent* event) override;

  // The file every caught fault is added to, one line each; empty for none.
  void SetFaultLog(std::string path) { faultLog_ = std::move(path); }
  const std::string& FaultLog() const { return faultLog_; }

 private:
  void RecordFault(const std::string& text) const;

  std::string faultLog_;
};

// The fault log beside the per-user settings file `settingsFile`: the same
// name with ".log" in place of its extension.
std::string FaultLogBeside(const std::string& settingsFile);

// The fault box over the active window: the status bar emptied, the normal
// cursor back, and the message that the command stopped.
void ShowFaultBox(QWidget* owner);

}  // namespace app

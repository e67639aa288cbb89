#pragma once
// The help window: a page browser with Back, Forward and Contents. One
// window serves every request; asking again brings it forward on the page.
#include <QDialog>
#include <QPointer>

#include "platform/help_viewer.h"

class QTextBrowser;
class QToolButton;

namespace platform {

class HelpWindow final : public QDialog {
  Q_OBJECT
 public:
  explicit HelpWindow(QWidget* parent = nullptr);
  void ShowContents(const QString& path);
  QTextBrowser* Browser() const { return browser_; }

 private:
  QTextBrowser* browser_;
  QToolButton* back_;
  QToolButton* forward_;
  QToolButton* contents_;
  QString contentsPath_;
};

class QtHelpViewer final : public HelpViewer {
 public:
  ~QtHelpViewer() override;
  bool ShowPage(WindowRef owner, const std::string& path) override;
  // The window shown last; null before the first request or after closing.
  HelpWindow* Window() const { return window_; }

 private:
  QPointer<HelpWindow> window_;
};

}  // namespace platform

/*
 * Builds a non-modal help dialog around a text browser with Back, Forward and Contents buttons,
 * and a viewer that keeps one such window and points it at a requested page. Link clicks are
 * handled here rather than by the browser. The buttons follow the browser's history signals, and
 * the window title follows the page's document title.
 */
#include "platform/qt/qt_help_viewer.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QStyle>
#include <QTextBrowser>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

#include "platform/qt/qt_user_interface.h"

namespace platform {

HelpWindow::HelpWindow(QWidget* parent)
    : QDialog(parent),
      browser_(new QTextBrowser(this)),
      back_(new QToolButton(this)),
      forward_(new QToolButton(this)),
      contents_(new QToolButton(this)) {
  setObjectName(QStringLiteral("frmHELP"));
  setWindowTitle(QStringLiteral("Help"));
  // With WA_DeleteOnClose the window is destroyed when closed; the viewer's QPointer then reads
  // null and a later request builds a new window.
  setAttribute(Qt::WA_DeleteOnClose);
  setModal(false);
  browser_->setObjectName(QStringLiteral("brwHELP"));
  // Only the help's own pages open here; a link to anything else is not
  // followed.
  browser_->setOpenExternalLinks(false);
  browser_->setOpenLinks(false);
  connect(browser_, &QTextBrowser::anchorClicked, this, [this](const QUrl& link) {
    // A link is resolved against the current page. An existing local file opens in place, a bare
    // "#name" scrolls, and any other link is ignored.
    const QUrl target = browser_->source().resolved(link);
    if (target.isLocalFile() && QFileInfo(target.toLocalFile()).isFile())
      browser_->setSource(target);
    else if (link.hasFragment() && link.path().isEmpty())
      browser_->scrollToAnchor(link.fragment());
  });
  back_->setObjectName(QStringLiteral("cmdBACK"));
  forward_->setObjectName(QStringLiteral("cmdFORWARD"));
  contents_->setObjectName(QStringLiteral("cmdCONTENTS"));
  back_->setText(QStringLiteral("Back"));
  forward_->setText(QStringLiteral("Forward"));
  contents_->setText(QStringLiteral("Contents"));
  for (QToolButton* b : {back_, forward_, contents_})
    b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  back_->setIcon(style()->standardIcon(QStyle::SP_ArrowBack));
  forward_->setIcon(style()->standardIcon(QStyle::SP_ArrowForward));
  contents_->setIcon(style()->standardIcon(QStyle::SP_DirHomeIcon));
  // Both buttons stay disabled until the browser reports history to move through.
  back_->setEnabled(false);
  forward_->setEnabled(false);

  auto* bar = new QHBoxLayout;
  bar->addWidget(back_);
  bar->addWidget(forward_);
  bar->addWidget(contents_);
  bar->addStretch(1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(bar);
  layout->addWidget(browser_, 1);
  resize(720, 560);

  connect(back_, &QToolButton::clicked, browser_, &QTextBrowser::backward);
  connect(forward_, &QToolButton::clicked, browser_, &QTextBrowser::forward);
  connect(contents_, &QToolButton::clicked, this,
          [this] { browser_->setSource(QUrl::fromLocalFile(contentsPath_)); });
  connect(browser_, &QTextBrowser::backwardAvailable, back_, &QToolButton::setEnabled);
  connect(browser_, &QTextBrowser::forwardAvailable, forward_, &QToolButton::setEnabled);
  connect(browser_, &QTextBrowser::sourceChanged, this, [this] {
    const QString title = browser_->documentTitle();
    setWindowTitle(title.isEmpty() ? QStringLiteral("Help") : title);
  });
}

void HelpWindow::ShowContents(const QString& path) {
  contentsPath_ = path;
  browser_->setSource(QUrl::fromLocalFile(path));
}

QtHelpViewer::~QtHelpViewer() {
  // The window may already have deleted itself on close. The QPointer is then null, so nothing is
  // deleted twice.
  if (window_) delete window_.data();
}

bool QtHelpViewer::ShowPage(WindowRef owner, const std::string& path) {
  const QString file = QString::fromStdString(path);
  // A missing path, or one that is not a file, fails before any window is created.
  if (!QFileInfo(file).isFile()) return false;
  if (!window_) window_ = new HelpWindow(ToWidget(owner));
  // The absolute path makes later relative links resolve against the page's own folder.
  window_->ShowContents(QFileInfo(file).absoluteFilePath());
  window_->show();
  window_->raise();
  window_->activateWindow();
  return true;
}

}  // namespace platform

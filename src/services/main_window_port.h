#pragma once
// What the core needs of the main window: a pure interface. The window
// implements it; tests install the recording one of tests/support/.
#include <cstdint>
#include <string>

#include "runtime/colour.h"

namespace app {

class MainWindowPort {
 public:
  virtual ~MainWindowPort() = default;
  // Caption of result label `index` (0 to 24).
  virtual std::string ResultLabelCaption(int index) const = 0;
  virtual void SetResultLabelCaption(int index, const std::string& caption) = 0;
  // Shows a status-bar text (after one leading blank) in these colours and
  // repaints the bar before returning.
  virtual void PrjManager_OnStatusMessage(const std::string& MsgStr, rt::Colour bkColor,
                                          rt::Colour frColor) = 0;
  // Font size of the status label.
  virtual void SetStatusFontSize(int points) = 0;
  // Refreshes the result panel: 1 after a successful run, 0 for no valid result.
  virtual void UpdateResultValue(int16_t SuccessMode) = 0;
  virtual void EnabledCalcButton(bool Enabled) = 0;
  // Text colour of result label `index` (0 to 24).
  virtual void SetResultLabelForeColor(int index, rt::Colour colour) = 0;
  virtual rt::Colour ResultLabelForeColor(int index) const = 0;
  // Caption of element `index` of the positioning-accuracy labels (lblIchi).
  virtual void SetIchiLabelCaption(int index, const std::string& caption) = 0;
  // Caption of the amplifier-series note under the series panel (lblMESSET).
  virtual void SetSeriesNoteCaption(const std::string& caption) = 0;
  // Text colour and boldness of the amplifier and motor comment labels
  // (lblAmpCmt, lblMotCmt).
  virtual void SetAmpCommentStyle(rt::Colour colour, bool bold) = 0;
  virtual void SetMotCommentStyle(rt::Colour colour, bool bold) = 0;
  // Captions of the amplifier and motor comment labels.
  virtual void SetResultCommentCaptions(const std::string& amp, const std::string& mot) = 0;
  // Whether the direct-drive box (chkDD) is ticked.
  virtual bool DirectDriveTicked() const = 0;
  // Caption of element `index` (0 to 9) of the series labels (lblSERIES).
  virtual std::string SeriesLabelCaption(int index) const = 0;
};

// The installed main window, or nullptr while there is none.
MainWindowPort* MainWindow();
void InstallMainWindow(MainWindowPort* window);

// A modal window covers the main window's status bar, so a refusal written
// there while it is open would go unseen. A modal window that can refuse
// input keeps a line of its own; while it is shown, every status-bar text is
// also written to the most recently shown of these lines.
class StatusLinePort {
 public:
  virtual ~StatusLinePort() = default;
  virtual void ShowStatusLine(const std::string& text, rt::Colour bkColor, rt::Colour frColor) = 0;
};

// Lines are taken in the order their windows are shown; a line removed out
// of order (a window closed under another) is simply dropped.
void PushStatusLine(StatusLinePort* line);
void PopStatusLine(StatusLinePort* line);
// The line of the topmost modal window, or nullptr while none is shown.
StatusLinePort* TopStatusLine();
void ResetStatusLines();

}  // namespace app

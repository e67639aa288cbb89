/*
 * RecordingMainWindow implements the core's main-window port by storing each call's arguments in
 * public fields, keyed by index where the port addresses one of several labels. The reads answer
 * either from fixed values or from what was recorded.
 */
#pragma once
// The main window as the core sees it, recording what the core shows: status
// bar, result labels and their colours, comment styles, the series note and
// the positioning-accuracy captions. Every test that needs a main window
// installs one of these.
#include <map>
#include <string>

#include "services/main_window_port.h"

namespace testing_support {

class RecordingMainWindow : public app::MainWindowPort {
 public:
  // Every index is answered from the single caption field, which SetResultLabelCaption never
  // writes; written captions go only to labelCaptions.
  std::string ResultLabelCaption(int) const override { return caption; }
  void SetResultLabelCaption(int index, const std::string& text) override {
    labelCaptions[index] = text;
  }
  void PrjManager_OnStatusMessage(const std::string& text, rt::Colour back,
                                  rt::Colour fore) override {
    status = text;
    statusBack = back;
    statusFore = fore;
    // statusCalls counts messages, so repeating the same text still shows as a second call.
    ++statusCalls;
  }
  void SetStatusFontSize(int points) override { statusFontSize = points; }
  void UpdateResultValue(int16_t mode) override { resultMode = mode; }
  void EnabledCalcButton(bool enabled) override { calcButtonEnabled = enabled; }
  void SetResultLabelForeColor(int index, rt::Colour colour) override {
    labelColours[index] = colour;
  }
  rt::Colour ResultLabelForeColor(int index) const override {
    // An index that was never coloured reads back as 0.
    const auto it = labelColours.find(index);
    return it == labelColours.end() ? 0 : it->second;
  }
  void SetIchiLabelCaption(int index, const std::string& text) override { ichi[index] = text; }
  void SetSeriesNoteCaption(const std::string& text) override { seriesNote = text; }
  void SetAmpCommentStyle(rt::Colour colour, bool bold) override {
    ++ampStyleCalls;
    ampColour = colour;
    ampBold = bold;
  }
  void SetMotCommentStyle(rt::Colour colour, bool bold) override {
    ++motStyleCalls;
    motColour = colour;
    motBold = bold;
  }
  void SetResultCommentCaptions(const std::string& amp, const std::string& mot) override {
    ampComment = amp;
    motComment = mot;
  }
  // The direct-drive box always reads as unticked, and every series label reads as empty.
  bool DirectDriveTicked() const override { return false; }
  std::string SeriesLabelCaption(int) const override { return {}; }

  std::string caption;  // every result label's caption
  std::string status;
  rt::Colour statusBack = 0;
  rt::Colour statusFore = 0;
  int statusCalls = 0;
  int statusFontSize = 0;
  int16_t resultMode = -9;
  bool calcButtonEnabled = false;
  std::map<int, rt::Colour> labelColours;
  std::map<int, std::string> labelCaptions;
  std::string ampComment, motComment;
  std::map<int, std::string> ichi;
  // The field stays "untouched" until SetSeriesNoteCaption runs, so a test can tell an empty
  // caption written by the core from no call.
  std::string seriesNote = "untouched";
  int ampStyleCalls = 0;
  rt::Colour ampColour = 0;
  bool ampBold = false;
  int motStyleCalls = 0;
  rt::Colour motColour = 0;
  bool motBold = false;
};

}  // namespace testing_support

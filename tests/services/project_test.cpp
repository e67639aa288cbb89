// The windows' boxes and status bar go to the running project manager, and
// are dropped while none runs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "services/lang_texts.h"
#include "services/project.h"
#include "services/units_master.h"

namespace {

// Records each call forwarded to the project as one line of text, in call order, so a test can
// compare the whole sequence at once.
struct RecordingProject : app::ProjectPort {
  std::vector<std::string> calls;
  CLangList texts;
  CUnitsMaster units;
  std::string language = "US";
  std::string folder = "/data/";

  // Any index gives "text N", so a lookup that did reach this project can be recognised.
  std::string Langs(int32_t Index) const override { return "text " + std::to_string(Index); }
  const CLangList& Texts() const override { return texts; }
  CUnitsMaster& Units() override { return units; }
  const std::string& Language() const override { return language; }
  const std::string& DataPath() const override { return folder; }
  void SetStatusBar(const std::string& Text, rt::Colour BackColor) override {
    calls.push_back("status " + Text + " " + std::to_string(BackColor));
  }
  void ErrorMessage(platform::WindowRef, int32_t ErrCode, const std::string& Title) override {
    calls.push_back("message " + std::to_string(ErrCode) + " " + Title);
  }
  void ErrorFileMessage(platform::WindowRef, int16_t ErrCode) override {
    calls.push_back("file " + std::to_string(ErrCode));
  }
  void ErrorFileMessage(platform::WindowRef, int16_t ErrCode,
                        const std::string& FileName) override {
    calls.push_back("file " + std::to_string(ErrCode) + " naming " + FileName);
  }
};

class ProjectDoor : public ::testing::Test {
 protected:
  // Uninstalling after each test keeps a pointer to a project that lived on a test's stack from
  // staying installed.
  void TearDown() override { app::InstallProject(nullptr); }

  // Makes one call of each kind, and makes the file message both without and with a file name.
  static void Report() {
    app::SetStatusBar("Busy", 255);
    app::ErrorMessage(nullptr, 2002, "Gear");
    app::ErrorFileMessage(nullptr, -3);
    app::ErrorFileMessage(nullptr, -4, "/data/A.TBL");
  }
};

TEST_F(ProjectDoor, EachReportReachesTheRunningManagerAsGiven) {
  RecordingProject project;
  app::InstallProject(&project);
  Report();
  // A box about a file names it only when the caller gives the file.
  EXPECT_EQ(project.calls, (std::vector<std::string>{"status Busy 255", "message 2002 Gear",
                                                     "file -3", "file -4 naming /data/A.TBL"}));
}

// Installing nullptr after a project drops it. Later reports reach nothing, and app::Text then
// gives an empty string.
TEST_F(ProjectDoor, WithoutARunningManagerNothingIsReported) {
  RecordingProject gone;
  app::InstallProject(&gone);
  app::InstallProject(nullptr);
  Report();
  EXPECT_TRUE(gone.calls.empty());
  EXPECT_EQ(app::Text(1), "");
}

}  // namespace

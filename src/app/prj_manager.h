#pragma once
// The one application object: owns the service objects, the data folder, the
// settings and the recent-file list, and hands out the language texts.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/amp_master.h"
#include "data/mot_master.h"
#include "data/user_master.h"
#include "platform/controls.h"
#include "platform/message_box.h"
#include "runtime/colour.h"
#include "services/lang_texts.h"
#include "services/main_window_port.h"
#include "services/project.h"
#include "services/units_master.h"

namespace app {

inline constexpr const char* kRegKeyBase = "Software\\VANTORELIX\\KALVE402R";
inline const std::string kSettingsKey = std::string(kRegKeyBase) + "\\CurrentVersion";
inline const std::string kRecentKey = std::string(kRegKeyBase) + "\\LastKdfFiles";

// The folders searched for "MAINFRM.CHR", in order. Tests replace them.
struct DataFolderProbe {
  std::string root = "/";
  std::string current;  // empty: the current working folder
  std::string program;  // empty: the running program's folder
};

}  // namespace app

class CPrjManager : public app::ProjectPort {
 public:
  CPrjManager();
  explicit CPrjManager(const app::DataFolderProbe& probe);
  ~CPrjManager() override;
  CPrjManager(const CPrjManager&) = delete;
  CPrjManager& operator=(const CPrjManager&) = delete;

  CUserMaster& User() { return *user_; }
  CUnitsMaster& Units() override { return *units_; }
  CAmpMaster& AmpIndex() { return *ampIndex_; }
  CMotMaster& MotIndex() { return *motIndex_; }
  CLangList& LangList() { return *langs_; }
  const CLangList& Texts() const override { return *langs_; }

  const std::string& UserCompany() const { return userCompany_; }
  const std::string& UserName() const { return userName_; }
  const std::string& FontName() const { return fontName_; }
  const std::string& FixFontName() const { return fixFontName_; }
  std::string FontSize() const { return std::to_string(formFontSize_); }
  int16_t FormFontSize() const { return formFontSize_; }
  std::string BigFont() const { return std::to_string(bigFontSize_); }
  std::string SmallFont() const { return std::to_string(smallFontSize_); }
  const std::string& DataPath() const override { return dataPath_; }
  const std::string& Language() const override { return language_; }
  const std::string& Unit() const { return unit_; }
  bool MainFrmLoaded() const { return mMainFrmLoaded; }
  // The first data file whose load failed at the last initPublicData; empty
  // when every counted load succeeded.
  const std::string& FailedDataFile() const { return mFailedDataFile; }

  // Text n of the in-memory numbering, with the word replacement while the
  // linear servo motor is current.
  std::string Langs(int32_t Index) const override;

  // Status bar and numbered messages.
  void SetStatusBar(const std::string& Text, rt::Colour BackColor) override;
  void ErrorMessage(platform::WindowRef ownerForm, int32_t ErrCode,
                    const std::string& Title) override;
  void ErrorFileMessage(platform::WindowRef ownerForm, int16_t ErrCode) override;
  void ErrorFileMessage(platform::WindowRef ownerForm, int16_t ErrCode,
                        const std::string& FileName) override;
  void UpdateResultValue(int16_t Success);
  void EnabledCalcButton(bool Enabled);

  // Printed texts on the page being printed (platform::Printer), in twips.
  void SetPrinterFont(bool FixWidth);
  void PrtDrawText(int32_t X, int32_t Y, const std::string& Text, int32_t Alignment);
  void PrtDrawTextRect(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2, const std::string& Text,
                       int32_t Alignment);

  // Fonts, picture buttons and the placement of windows are widget work:
  // app/qt/prj_widgets.h.

  // Recent files.
  std::string LastKdfFiles(int16_t Index) const;
  void SetLastKdfFile(const std::string& FileName, const std::string& Desc);
  bool MakeLastKdfMenus(int16_t Index, controls::CaptionTarget& MenuItem) const;
  // The list as it stands (path and description of each entry), and putting
  // a list taken earlier back, in memory and in the settings store.
  using RecentList = std::vector<std::pair<std::string, std::string>>;
  RecentList RecentFiles() const;
  void RestoreRecentFiles(const RecentList& entries);
  // Reads the list from the settings store with the given capacity; the
  // start-up loading calls it.
  void LoadLastKdfFiles(int16_t capacity);
  int16_t RecentCount() const { return mRecentCount; }
  int16_t RecentMax() const { return mRecentMax; }

  // Start-up loading (prj_startup.cpp): everything the program needs; True
  // when all nine counted loads succeeded. IdxFlLdCl reloads both catalog
  // indexes; True when both loaded.
  bool initPublicData(int16_t MaxMenu);
  bool IdxFlLdCl(int16_t DD_flg);

 private:
  void LoadRegistrySettings();
  void StoreRecentFiles();

  std::string userCompany_;
  std::string userName_;
  std::string fontName_;
  std::string fixFontName_;
  int16_t formFontSize_ = 9;
  int16_t bigFontSize_ = 10;
  int16_t smallFontSize_ = 8;
  int16_t mRecentMax = 0;
  std::string dataPath_;
  std::unique_ptr<CLangList> langs_;
  std::unique_ptr<CUserMaster> user_;
  std::unique_ptr<CUnitsMaster> units_;
  std::unique_ptr<CAmpMaster> ampIndex_;
  std::unique_ptr<CMotMaster> motIndex_;
  int16_t mRecentCount = 0;
  std::vector<std::pair<std::string, std::string>> mRecentFiles;
  bool mMainFrmLoaded = false;
  std::string mFailedDataFile;
  std::string language_;
  std::string unit_;
};

namespace QTNMAIN {
// The one project manager of the run; owned by the main window.
extern CPrjManager* gPrjManager;
}  // namespace QTNMAIN

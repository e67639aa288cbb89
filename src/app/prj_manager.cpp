/*
 * Builds the project manager, which owns the user, language, unit, amplifier and motor catalogs.
 * It picks the data folder, reads settings from the registry, loads the main language file and
 * installs itself and its catalogs as the current ones. Langs returns a language string, rewritten
 * for mechanism kind 11 and padded for five Japanese labels. The recent-file list is a vector
 * sized to the capacity, whose first mRecentCount entries are live, and every change is written
 * back to the current user's registry key.
 */
#include "app/prj_manager.h"

#include "app/registry.h"
#include "data/catalogs.h"
#include "runtime/files.h"
#include "runtime/text.h"
#include "services/globals.h"

namespace QTNMAIN {
CPrjManager* gPrjManager = nullptr;
}  // namespace QTNMAIN

using app::kRecentKey;
using app::kSettingsKey;

CPrjManager::CPrjManager() : CPrjManager(app::DataFolderProbe{}) {}

CPrjManager::CPrjManager(const app::DataFolderProbe& probe) {
  user_ = std::make_unique<CUserMaster>();
  langs_ = std::make_unique<CLangList>();
  units_ = std::make_unique<CUnitsMaster>();
  ampIndex_ = std::make_unique<CAmpMaster>();
  motIndex_ = std::make_unique<CMotMaster>();
  // Each catalog asks the other for the reverse compatibility questions.
  ampIndex_->LinkMotorCatalog(motIndex_.get());
  motIndex_->LinkAmpCatalog(ampIndex_.get());

  // The root folder wins over the working folder, and the program's own folder
  // is the fallback without a search.
  const std::string current =
      probe.current.empty() ? rt::CurrentFolder() : rt::WithTrailingSlash(probe.current);
  if (rt::FileExists(rt::WithTrailingSlash(probe.root) + "MAINFRM.CHR"))
    dataPath_ = rt::WithTrailingSlash(probe.root);
  else if (rt::FileExists(current + "MAINFRM.CHR"))
    dataPath_ = current;
  else
    dataPath_ = probe.program.empty() ? rt::ProgramFolder() : probe.program;

  formFontSize_ = 9;
  bigFontSize_ = 10;
  userCompany_.clear();
  userName_.clear();
  language_.clear();
  smallFontSize_ = 8;

  // This runs after the folder search, so a registry SystemFilePath other than "." or empty
  // replaces the found folder. The slash is added only afterwards because that path may lack it.
  LoadRegistrySettings();
  dataPath_ = rt::WithTrailingSlash(dataPath_);
  mMainFrmLoaded = langs_->loadLangFile(dataPath_ + "MAINFRM.CHR", 0);
  // The floors below reach the newest manager; it is the one being started.
  catalog::InstallMasters({motIndex_.get(), ampIndex_.get(), user_.get()});
  app::InstallProject(this);
}

CPrjManager::~CPrjManager() {
  // Uninstalls only itself, so a newer manager that is already installed stays installed.
  if (app::Project() == this) app::InstallProject(nullptr);
  // The masters are cleared only while this manager's motor catalog is the installed one.
  if (catalog::MotIndex() == motIndex_.get()) catalog::InstallMasters({});
  mRecentCount = 0;
  mRecentFiles.clear();
  // The catalogs are released only after being uninstalled, so the global lookups never point at
  // freed objects.
  ampIndex_.reset();
  motIndex_.reset();
  units_.reset();
  langs_.reset();
  user_.reset();
}

void CPrjManager::LoadRegistrySettings() {
  using Windows::HKEY_LOCAL_MACHINE;
  std::string v;
  // Each setting that is missing from the machine key keeps its constructor default.
  if (Windows::RegGetString(HKEY_LOCAL_MACHINE, kSettingsKey, "Language", v)) language_ = v;
  if (Windows::RegGetString(HKEY_LOCAL_MACHINE, kSettingsKey, "UserCorp", v)) userCompany_ = v;
  if (Windows::RegGetString(HKEY_LOCAL_MACHINE, kSettingsKey, "UserName", v)) userName_ = v;
  if (Windows::RegGetString(HKEY_LOCAL_MACHINE, kSettingsKey, "SystemFontName", v)) fontName_ = v;
  if (Windows::RegGetString(HKEY_LOCAL_MACHINE, kSettingsKey, "SystemFontName", v))
    fixFontName_ = v;
  if (Windows::RegGetString(HKEY_LOCAL_MACHINE, kSettingsKey, "Unit", v)) unit_ = v;
  if (Windows::RegGetString(HKEY_LOCAL_MACHINE, kSettingsKey, "SystemFilePath", v) && v != "." &&
      !v.empty())
    dataPath_ = v;
}

std::string CPrjManager::Langs(int32_t Index) const {
  // An index outside the 16-bit range, such as 40000, gives an empty string instead of a wrapped
  // index.
  if (Index < -32768 || Index > 32767) return {};
  const auto index16 = static_cast<int16_t>(Index);
  std::string text = langs_->Strings(index16);
  if (QTNMAIN::gMechKind != 11) return text;
  const bool exempt = Index == 1487 || Index == 1488 || Index == 1495 || Index == 1534 ||
                      Index == 1546 || (Index >= 2229 && Index <= 2234);
  if (!exempt) text = QTNMAIN::ApplyLinearTerms(text);
  if (language_ == "JP" && Index >= 65 && Index <= 69 && !text.empty()) {
    // The Japanese result panel lines up these five labels in one column width.
    const app::MainWindowPort* window = app::MainWindow();
    // With a captioned result label, each of the five labels gets the byte width of label 65 minus
    // one, so all five align. Otherwise each label keeps its own byte length.
    const bool captioned = window && !window->ResultLabelCaption(0).empty();
    const int w = captioned ? rt::ByteLen(langs_->Strings(65)) - 1 : rt::ByteLen(text);
    const auto chars = rt::Characters(text);
    // The text was checked non-empty above. Its last character is set apart and appended after the
    // padding, so it ends the column.
    const std::string last(chars.back());
    std::string body;
    for (std::size_t i = 0; i + 1 < chars.size(); ++i) body.append(chars[i]);
    // For example, body "ab" with w 4 becomes "ab    ", and LeftBytes cuts it to "ab  ".
    body = rt::Trim(body) + std::string(w > 0 ? static_cast<std::size_t>(w) : 0, ' ');
    text = rt::LeftBytes(body, w) + last;
  }
  return text;
}

std::string CPrjManager::LastKdfFiles(int16_t Index) const {
  // An index past the live count gives an empty name.
  if (Index < 0 || Index >= mRecentCount) return {};
  return mRecentFiles[static_cast<std::size_t>(Index)].first;
}

void CPrjManager::LoadLastKdfFiles(int16_t capacity) {
  mRecentMax = capacity > 0 ? capacity : 0;
  mRecentCount = 0;
  mRecentFiles.assign(static_cast<std::size_t>(mRecentMax), {});
  int32_t stored = 0;
  // A missing or non-positive MaxCount leaves the list empty. A larger count is clipped to the
  // capacity.
  if (!Windows::RegGetDword(Windows::HKEY_CURRENT_USER, kRecentKey, "MaxCount", stored) ||
      stored <= 0)
    return;
  if (stored > mRecentMax) stored = mRecentMax;
  for (int32_t i = 0; i < stored; ++i) {
    std::string file, desc;
    const std::string n = std::to_string(i);
    // Loading stops at the first missing File value and keeps the entries read so far. A missing
    // description becomes empty.
    if (!Windows::RegGetString(Windows::HKEY_CURRENT_USER, kRecentKey, "File" + n, file)) return;
    if (!Windows::RegGetString(Windows::HKEY_CURRENT_USER, kRecentKey, "Desc" + n, desc))
      desc.clear();
    mRecentFiles[static_cast<std::size_t>(mRecentCount)] = {file, desc};
    ++mRecentCount;
  }
}

void CPrjManager::SetLastKdfFile(const std::string& FileName, const std::string& Desc) {
  // A file that no longer exists is not recorded.
  if (mRecentMax <= 0 || !rt::FileExists(FileName)) return;
  int found = -1;
  for (int i = 0; i < mRecentCount; ++i)
    if (mRecentFiles[static_cast<std::size_t>(i)].first == FileName) {
      found = i;
      break;
    }
  int top;  // the entry that moves out of the way ends here
  // A listed file moves to the front, and the entries above it shift down one. A new file shifts
  // every entry down and drops the last one when the list is full. For example, with capacity 3
  // holding A,B,C, adding D gives D,A,B, and adding B gives B,A,C.
  if (found >= 0) {
    top = found;
  } else {
    if (mRecentCount < mRecentMax) ++mRecentCount;
    top = mRecentMax - 1;
  }
  for (int k = top - 1; k >= 0; --k)
    mRecentFiles[static_cast<std::size_t>(k + 1)] = mRecentFiles[static_cast<std::size_t>(k)];
  mRecentFiles[0] = {FileName, Desc};
  StoreRecentFiles();
}

CPrjManager::RecentList CPrjManager::RecentFiles() const {
  return RecentList(mRecentFiles.begin(), mRecentFiles.begin() + mRecentCount);
}

void CPrjManager::RestoreRecentFiles(const RecentList& entries) {
  // Without capacity, nothing is restored or stored. Entries beyond the capacity are dropped.
  if (mRecentMax <= 0) return;
  mRecentCount = 0;
  mRecentFiles.assign(static_cast<std::size_t>(mRecentMax), {});
  for (const auto& entry : entries) {
    if (mRecentCount >= mRecentMax) break;
    mRecentFiles[static_cast<std::size_t>(mRecentCount++)] = entry;
  }
  StoreRecentFiles();
}

void CPrjManager::StoreRecentFiles() {
  using Windows::HKEY_CURRENT_USER;
  // The live entries are written first. Then every unused slot has its File and Desc values
  // blanked, so a shorter list leaves no stale entries, and MaxCount stores the live count.
  for (int i = 0; i < mRecentCount; ++i) {
    const std::string n = std::to_string(i);
    const auto& entry = mRecentFiles[static_cast<std::size_t>(i)];
    Windows::RegSetString(HKEY_CURRENT_USER, kRecentKey, "File" + n, entry.first, false);
    Windows::RegSetString(HKEY_CURRENT_USER, kRecentKey, "Desc" + n, entry.second, false);
  }
  for (int i = mRecentCount; i < mRecentMax; ++i) {
    const std::string n = std::to_string(i);
    mRecentFiles[static_cast<std::size_t>(i)].first.clear();
    Windows::RegSetString(HKEY_CURRENT_USER, kRecentKey, "File" + n, "", false);
    Windows::RegSetString(HKEY_CURRENT_USER, kRecentKey, "Desc" + n, "", false);
  }
  Windows::RegSetDword(HKEY_CURRENT_USER, kRecentKey, "MaxCount", mRecentCount, true);
}

bool CPrjManager::MakeLastKdfMenus(int16_t Index, controls::CaptionTarget& MenuItem) const {
  // An index past the live count, or an empty name, gives false and leaves the caption unchanged.
  // A description is shown in parentheses after the name.
  if (Index < 0 || Index >= mRecentCount) return false;
  const auto& entry = mRecentFiles[static_cast<std::size_t>(Index)];
  if (entry.first.empty()) return false;
  std::string caption = entry.first;
  if (!entry.second.empty()) caption += " (" + entry.second + ")";
  MenuItem.SetCaption(caption);
  return true;
}

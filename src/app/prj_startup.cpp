// The start-up loading of the project manager.
#include "app/prj_manager.h"
#include "data/tool_tables.h"
#include "services/globals.h"

bool CPrjManager::initPublicData(int16_t MaxMenu) {
  SetStatusBar("", rt::kSysButtonFace);
  QTNMAIN::gMechKind = -1;
  QTNMAIN::gDataDir = dataPath_;
  // Every load runs even after a failure, so that whatever can be loaded is;
  // the first file that failed is kept for the start-up box.
  mFailedDataFile.clear();
  int loaded = 0;
  const auto count = [&](bool ok, const std::string& file) {
    if (ok)
      ++loaded;
    else if (mFailedDataFile.empty())
      mFailedDataFile = file;
  };
  count(mMainFrmLoaded, dataPath_ + "MAINFRM.CHR");
  count(langs_->loadLangFile(dataPath_ + "SUBFRM.CHR", 1000), dataPath_ + "SUBFRM.CHR");
  count(langs_->loadLangFile(dataPath_ + "ERRMESG.CHR", 2000), dataPath_ + "ERRMESG.CHR");
  count(langs_->loadLangFile(dataPath_ + "MESGCHR.CHR", 3000), dataPath_ + "MESGCHR.CHR");
  count(user_->loadMechFile(dataPath_), dataPath_ + "MECHSET.TBL");
  count(units_->loadUnitsFiles(dataPath_), units_->FailedFile());
  count(ampIndex_->loadIndex(dataPath_), ampIndex_->FailedFile());
  count(motIndex_->loadIndex(dataPath_, 0), motIndex_->FailedFile());
  user_->InitStatusCaptions();
  LoadLastKdfFiles(MaxMenu);
  // The option table counts only with two rows or more.
  count(FileCtrls::ReadOptionSymbolTable(QTNMAIN::gDataDir + "PRISYMOPE.PDT",
                                         QTNMAIN::gOptionItems) >= 1,
        QTNMAIN::gDataDir + "PRISYMOPE.PDT");
  return loaded == 9;
}

bool CPrjManager::IdxFlLdCl(int16_t DD_flg) {
  const bool amp = ampIndex_->loadIndex(dataPath_);
  const bool mot = motIndex_->loadIndex(dataPath_, DD_flg);
  return amp && mot;
}

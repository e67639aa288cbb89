// The start-up loading of the project manager.
#include "app/prj_manager.h"
#include "data/tool_tables.h"
#include "services/globals.h"

bool CPrjManager::initPublicData(int16_t MaxMenu) {
  SetStatusBar("", rt::kSysButtonFace);
  QTNMAIN::gMechKind = -1;
  QTNMAIN::gDataDir = dataPath_;
  // Every load runs even after a failure, so that whatever can be loaded is.
  int loaded = mMainFrmLoaded ? 1 : 0;
  loaded += langs_->loadLangFile(dataPath_ + "SUBFRM.CHR", 1000) ? 1 : 0;
  loaded += langs_->loadLangFile(dataPath_ + "ERRMESG.CHR", 2000) ? 1 : 0;
  loaded += langs_->loadLangFile(dataPath_ + "MESGCHR.CHR", 3000) ? 1 : 0;
  loaded += user_->loadMechFile(dataPath_) ? 1 : 0;
  loaded += units_->loadUnitsFiles(dataPath_) ? 1 : 0;
  loaded += ampIndex_->loadIndex(dataPath_) ? 1 : 0;
  loaded += motIndex_->loadIndex(dataPath_, 0) ? 1 : 0;
  user_->InitStatusCaptions();
  LoadLastKdfFiles(MaxMenu);
  // The option table counts only with two rows or more.
  loaded += FileCtrls::ReadOptionSymbolTable(QTNMAIN::gDataDir + "PRISYMOPE.PDT",
                                             QTNMAIN::gOptionItems) >= 1
                ? 1
                : 0;
  return loaded == 9;
}

bool CPrjManager::IdxFlLdCl(int16_t DD_flg) {
  const bool amp = ampIndex_->loadIndex(dataPath_);
  const bool mot = motIndex_->loadIndex(dataPath_, DD_flg);
  return amp && mot;
}

// Language files: the numbered texts (with the bases of the four files), the
// messages read from the files on request, the word-replacement file of the
// linear motor kind and the machine comments. The input is each of them in
// turn; every reader gives a count or a failure code.
#include <filesystem>

#include "data/mech_set.h"
#include "fuzz_support.h"
#include "services/globals.h"
#include "services/lang_texts.h"

namespace {

std::string g_folder;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // One input stands for every language file of a data folder.
  g_folder = fuzz::Scratch() + "lang/";
  std::filesystem::create_directories(g_folder);
  for (const char* name :
       {"MAINFRM.CHR", "SUBFRM.CHR", "ERRMESG.CHR", "MESGCHR.CHR", "CHGLNR.CHR", "MCHCOME1.CHR"})
    std::filesystem::create_symlink("input.chr", g_folder + name);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const std::string path = fuzz::WriteScratch("lang/input.chr", fuzz::Text(data, size));
  CLangList list;
  for (int32_t base : {0, 1000, 2000, 3000}) list.loadLangFile(path, base);
  for (int16_t n : {-1, 0, 1, 1000, 2002, 3047, 32767}) list.Strings(n);

  std::vector<LangEntry> entries;
  const int16_t rc = FileCtrls::ReadLangFile(path, 2147483000, entries);
  fuzz::Require(rc >= 0 || rc == -4, "an unknown result of the language reader");
  fuzz::Require(rc < 0 || entries.size() == static_cast<std::size_t>(rc),
                "a language count of the wrong size");

  std::vector<LinearTerm> terms;
  const int16_t terms_rc = FileCtrls::ReadLinearTerms(path, terms);
  fuzz::Require(terms_rc >= 0 || terms_rc == -4, "an unknown result of the replacement reader");

  std::string comment;
  FileCtrls::ReadTextFile(path, comment);

  QTNMAIN::gDataDir = g_folder;
  for (int16_t kind : {0, 11}) {
    QTNMAIN::gMechKind = kind;
    QTNMAIN::gLinearTermsLoaded = false;
    for (int16_t n : {-5, 0, 1, 99, 250, 498, 516, 901, 1003, 1454, 1500, 32767})
      QTNMAIN::GetMsgText(n);
  }
  QTNMAIN::gMechKind = -1;
  QTNMAIN::gLinearTermsLoaded = false;
  QTNMAIN::gLinearTerms.clear();
  return 0;
}

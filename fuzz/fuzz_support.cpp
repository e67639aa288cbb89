/*
 * Helpers the fuzz targets share, built around one scratch folder per process that Scratch()
 * creates on first use through a function-local static. WriteScratch and MirrorOfSysdata build
 * every path from it, StartShippedManager loads the shipped project manager once, the Items and
 * Same checks compare files across a write and read, and Require ends the process with std::abort
 * when a promise fails.
 */
#include "fuzz_support.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

#include "app/prj_manager.h"
#include "runtime/files.h"
#include "runtime/item_stream.h"
#include "runtime/number_text.h"
#include "services/globals.h"
#include "services/lang_texts.h"
#include "ui/session.h"

namespace fuzz {
namespace {

namespace fs = std::filesystem;

// Owns a unique folder from mkdtemp and removes it with everything inside when destroyed at normal
// exit; std::abort skips that removal.
class ScratchFolder {
 public:
  ScratchFolder() {
    // scripts/fuzz names a folder it removes after each run, also after a
    // crash; otherwise memory-backed storage when there is some.
    fs::path parent = fs::temp_directory_path();
    std::error_code ec;
    // A folder named in the environment takes priority over /dev/shm, which takes priority over
    // the system temp folder.
    if (const char* named = std::getenv("KALVE_FUZZ_SCRATCH"))
      parent = named;
    else if (fs::is_directory("/dev/shm", ec) && ::access("/dev/shm", W_OK) == 0)
      parent = "/dev/shm";
    std::string pattern = (parent / "kalve-fuzz-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
      std::perror("kalve fuzz: no scratch folder");
      std::abort();
    }
    // The trailing slash lets callers append a file name directly.
    path_ = pattern + "/";
  }
  ~ScratchFolder() {
    std::error_code ec;
    fs::remove_all(path_, ec);
  }
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

}  // namespace

std::string_view Text(const uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

const std::string& Scratch() {
  static ScratchFolder folder;
  return folder.Path();
}

std::string WriteScratch(const std::string& name, std::string_view content) {
  const std::string path = Scratch() + name;
  // The file is truncated, so an earlier input never leaves bytes behind a shorter one.
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(content.data(), static_cast<std::streamsize>(content.size()));
  Require(static_cast<bool>(out), "the scratch file could not be written");
  return path;
}

std::string Sysdata() {
  return rt::WithTrailingSlash(KALVE_SYSDATA);
}

std::string MirrorOfSysdata(const std::string& name, const std::vector<std::string>& replaced) {
  const std::string folder = Scratch() + name + "/";
  fs::create_directories(folder);
  // The link target is relative, so every replaced name resolves to this folder's own "input"
  // file, which may not exist yet.
  for (const std::string& file : replaced) fs::create_symlink("input", folder + file);
  for (const auto& entry : fs::directory_iterator(Sysdata())) {
    const std::string file = entry.path().filename().string();
    // symlink_status is used because a replaced link can dangle before the target writes "input";
    // plain exists() would follow the link, report false, and the create would then fail on a name
    // already taken.
    if (!fs::exists(fs::symlink_status(folder + file)))
      fs::create_symlink(entry.path(), folder + file);
  }
  return folder;
}

void StartShippedManager() {
  static std::unique_ptr<CPrjManager> manager;
  // A second call does nothing, so the session and manager are set up only once per process.
  if (manager) return;
  // The program's start-up state first: the services the core reads through
  // (the catalog's source of the current record, gear entries, ...).
  ResetSession();
  app::DataFolderProbe probe;
  probe.root = KALVE_SYSDATA;
  manager = std::make_unique<CPrjManager>(probe);
  QTNMAIN::gPrjManager = manager.get();
  QTNMAIN::gDataDir = manager->DataPath();
  Require(manager->initPublicData(4), "the shipped data folder did not load");
}

std::vector<std::string> ItemsOf(const std::string& path) {
  std::string content;
  Require(rt::ReadWholeFile(path, content) == 0, "a written file cannot be read");
  rt::ItemReader in(std::move(content));
  std::vector<std::string> items;
  std::string item;
  while (in.Next(item)) items.push_back(item);
  return items;
}

void RequireSameItems(const std::vector<std::string>& first, const std::vector<std::string>& second,
                      std::initializer_list<std::size_t> translated) {
  Require(first.size() == second.size(), "a file read and written again has other items");
  for (std::size_t i = 0; i < first.size(); ++i) {
    // An index listed in `translated` is skipped, but the two item counts must still match.
    if (std::find(translated.begin(), translated.end(), i) != translated.end()) continue;
    Require(first[i] == second[i],
            "an item moved or changed when the file was read and written again");
  }
}

void RequireNoNumberMade(const std::vector<std::string*>& read,
                         const std::vector<std::string*>& readAgain) {
  Require(read.size() == readAgain.size(), "a record read again has other number fields");
  // An implication: it fails only when the first read is not a number and the second read is.
  for (std::size_t i = 0; i < read.size(); ++i)
    Require(
        FileCtrls::IsLocalNumberField(*read[i]) || !FileCtrls::IsLocalNumberField(*readAgain[i]),
        "a field that was no number when read became a number by saving");
}

void ForEachDesktop(const std::function<void()>& run) {
  for (const char sep : {'.', ','}) {
    rt::SetDecimalSeparator(sep);
    run();
  }
  rt::SetDecimalSeparator('.');
}

void Require(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "kalve fuzz: %s\n", what);
  std::abort();
}

}  // namespace fuzz

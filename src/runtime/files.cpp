/*
 * Finds paths on disk in any letter case, answers existence and change-stamp questions, and checks
 * and splits path texts. While a run state exists (detail::ReadOnce()), resolved names and
 * file-existence answers are kept per path for that run, so one run sees one answer even if the
 * disk changes meanwhile. Without one, each call asks the disk, helped only by ResolveOnDisk's
 * process-wide memory of case matches.
 */
#include "runtime/files.h"

#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <system_error>
#include <unordered_map>

#include "runtime/read_once_state.h"
#include "runtime/text.h"

namespace fs = std::filesystem;

namespace rt {

namespace {

std::string ResolveOnDisk(const std::string& path) {
  std::error_code ec;
  if (path.empty() || fs::exists(path, ec)) return path;
  // The calculation asks for the same few names in another case on every
  // run; listing a large data folder each time costs more than the run. A
  // name found once is taken again while that file is still there.
  static std::unordered_map<std::string, std::string> found;
  if (const auto it = found.find(path); it != found.end()) {
    if (fs::exists(it->second, ec)) return it->second;
    found.erase(it);
  }
  // At 1024 remembered names all are forgotten at once rather than one by one.
  if (found.size() >= 1024) found.clear();
  fs::path p(path);
  fs::path dir = p.parent_path();
  std::string name = p.filename().string();
  // A path ending in "/" has no file name part to match.
  if (name.empty()) return path;
  fs::path search = dir.empty() ? fs::path(".") : dir;
  // A listing error ends the search quietly and the path comes back unchanged; the first
  // case-insensitive match in listing order wins.
  for (fs::directory_iterator it(search, ec), end; !ec && it != end; it.increment(ec)) {
    std::string entry = it->path().filename().string();
    if (EqualsNoCase(entry, name)) {
      std::string resolved = (dir.empty() ? fs::path(entry) : dir / entry).string();
      found[path] = resolved;
      return resolved;
    }
  }
  return path;
}

}  // namespace

std::string ResolvePath(const std::string& path) {
  detail::ReadOnceState* run = detail::ReadOnce();
  if (!run) return ResolveOnDisk(path);
  // Keyed by the path as asked, so "A.DAT" and "a.dat" each get an entry even when both resolve to
  // one file.
  if (const auto it = run->resolved.find(path); it != run->resolved.end()) return it->second;
  return run->resolved.emplace(path, ResolveOnDisk(path)).first->second;
}

bool FileExists(const std::string& path) {
  if (path.empty()) return false;
  detail::ReadOnceState* run = detail::ReadOnce();
  if (run)
    if (const auto it = run->regular.find(path); it != run->regular.end()) return it->second;
  std::error_code ec;
  // is_regular_file follows symbolic links, so a link to a file counts; a folder or an error gives
  // false.
  const bool regular = fs::is_regular_file(ResolvePath(path), ec);
  if (run) run->regular.emplace(path, regular);
  return regular;
}

bool DirectoryExists(const std::string& path) {
  std::error_code ec;
  // Unlike FileExists: no lookup in another letter case and no run memory.
  return !path.empty() && fs::is_directory(path, ec);
}

bool StampOfFile(const std::string& path, FileStamp& stamp) {
  struct stat st {};
  if (path.empty() || ::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
  const auto ns = [](const timespec& t) {
    return static_cast<std::int64_t>(t.tv_sec) * 1000000000 + t.tv_nsec;
  };
  stamp.size = static_cast<std::uintmax_t>(st.st_size);
  stamp.modifiedNs = ns(st.st_mtim);
  stamp.changedNs = ns(st.st_ctim);
  stamp.device = static_cast<std::uintmax_t>(st.st_dev);
  stamp.inode = static_cast<std::uintmax_t>(st.st_ino);
  return true;
}

bool IsPlainFileName(std::string_view name) {
  if (name.empty() || name == "." || name == "..") return false;
  for (char c : name) {
    const auto u = static_cast<unsigned char>(c);
    if (c == '/' || c == '\\' || u < 0x20 || u == 0x7F) return false;
  }
  return true;
}

std::string ParentFolder(const std::string& path) {
  auto slash = path.find_last_of('/');
  // The "/" is kept: "data/a.dat" gives "data/", a bare name an empty folder; "\\" is no separator
  // here.
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string FileNamePart(const std::string& path) {
  auto slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool NameTooLong(const std::string& path) {
  // The system takes a path of up to PATH_MAX bytes with its final zero, and
  // a part of up to NAME_MAX bytes, whatever folders there are.
  if (path.size() >= PATH_MAX) return true;
  std::size_t start = 0;
  while (start < path.size()) {
    std::size_t end = path.find('/', start);
    if (end == std::string::npos) end = path.size();
    if (end - start > NAME_MAX) return true;
    start = end + 1;
  }
  // A folder that is there may take shorter names.
  const std::string folder = ParentFolder(path);
  // pathconf returns -1 for a folder that is not there; then only the fixed limits above judge.
  const long nameMax = ::pathconf(folder.empty() ? "." : folder.c_str(), _PC_NAME_MAX);
  return nameMax > 0 && FileNamePart(path).size() > static_cast<std::size_t>(nameMax);
}

std::string WithTrailingSlash(std::string folder) {
  if (folder.empty() || folder.back() != '/') folder += '/';
  return folder;
}

std::string CurrentFolder() {
  std::error_code ec;
  auto p = fs::current_path(ec);
  // A working folder that cannot be read gives "./".
  return ec ? std::string("./") : WithTrailingSlash(p.string());
}

std::string ProgramFolder() {
  std::error_code ec;
  // /proc/self/exe links to the running program; where it cannot be read, the working folder is
  // returned.
  auto exe = fs::read_symlink("/proc/self/exe", ec);
  if (ec) return CurrentFolder();
  return WithTrailingSlash(exe.parent_path().string());
}

}  // namespace rt

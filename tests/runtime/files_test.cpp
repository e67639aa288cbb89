#include "runtime/files.h"

#include <gtest/gtest.h>

#include <string>

#include "support/temp_dir.h"

namespace {

TEST(PlainFileName, StaysInTheFolderItIsJoinedOnto) {
  struct {
    const char* name;
    bool plain;
  } cases[] = {
      {"QSV8", true},      {"QSV8.V2.ADT", true}, {"a..b", true},    {"...ADT", true},
      {"", false},         {".", false},          {"..", false},     {"../QSV8", false},
      {"sub/QSV8", false}, {"..\\QSV8", false},   {"/etc/x", false}, {"a\nb", false},
  };
  for (const auto& c : cases) EXPECT_EQ(rt::IsPlainFileName(c.name), c.plain) << c.name;
}

// A path is too long for its length alone: a name part above 255 bytes (in
// a folder that is there or not), or the whole path at 4096 bytes; a name of
// the longest length, or a long path of short parts, is not.
TEST(NameTooLong, APartOrTheWholePathLongerThanTheSystemTakes) {
  testing_support::TempDir dir;
  std::string deep;  // short parts, 4096 bytes in all
  while (deep.size() < 4096) deep += "/folder";
  deep.resize(4096);
  const struct {
    const char* what;
    std::string path;
    bool tooLong;
  } cases[] = {
      {"a short name", dir.Path() + "job.pdf", false},
      {"the longest name", dir.Path() + std::string(251, 'n') + ".pdf", false},
      {"one byte more", dir.Path() + std::string(252, 'n') + ".pdf", true},
      // 255 characters, 256 bytes.
      {"counted in bytes", dir.Path() + std::string(250, 'n') + "\xc3\xa9.pdf", true},
      {"in a folder not there", dir.Path() + "missing/" + std::string(300, 'n'), true},
      {"a folder part too long", dir.Path() + std::string(256, 'f') + "/job.pdf", true},
      {"short parts, a long path", deep, true},
      {"short parts, one byte shorter", deep.substr(0, 4095), false},
      {"a name without a folder", std::string(256, 'n'), true},
  };
  for (const auto& c : cases) EXPECT_EQ(rt::NameTooLong(c.path), c.tooLong) << c.what;
}

}  // namespace

#include "runtime/files.h"

#include <gtest/gtest.h>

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

}  // namespace

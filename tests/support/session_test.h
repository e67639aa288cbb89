#pragma once
// The base of every test environment: each test starts on a fresh session
// (ResetSession) and leaves one behind, so that nothing of one test, not even
// a pointer to its window or project manager, reaches the next. Derived
// environments call SetUp first and TearDown last.
#include <gtest/gtest.h>

#include "ui/session.h"

namespace testing_support {

class SessionTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetSession(); }
  void TearDown() override { ResetSession(); }
};

}  // namespace testing_support

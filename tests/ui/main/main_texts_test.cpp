// Every text the main window shows has a wording in the shipped data folder.
#include <gtest/gtest.h>

#include <vector>

#include "services/lang_texts.h"
#include "support/shipped_manager.h"

namespace {

std::vector<int> Range(int first, int last) {
  std::vector<int> v;
  for (int n = first; n <= last; ++n) v.push_back(n);
  return v;
}

}  // namespace

TEST(MainWindowTexts, EveryTextNumberTheWindowUsesHasAText) {
  testing_support::ShippedManager pm;
  std::vector<int> numbers = Range(9, 60);  // menus, headers, tool tips, options, buttons
  for (const std::vector<int>& more : {
           std::vector<int>{1},
           Range(61, 68),    // result captions
           Range(70, 81),    // fixed warning, machine names
           Range(84, 91),    // machine names, transmissions, control modes, no gear head
           {94, 95},         // brake texts
           Range(96, 100),   // inertia submenus, unit menu
           Range(121, 127),  // inquiry sheet, acceleration controls, print menu
           {130, 131, 132, 133, 139, 140},
           Range(143, 157),  // recent files, output captions and units, option menus
           {1104, 1105, 1106, 1111, 1118, 1119, 1228, 1266, 1270, 1475, 1476},
           {2080},
           {3019, 3020, 3028, 3029, 3030, 3035, 3052},
           Range(3081, 3085),
           {3095},
       })
    numbers.insert(numbers.end(), more.begin(), more.end());
  for (int n : numbers) EXPECT_FALSE(pm->Langs(n).empty()) << "text " << n;
  // The second numbering: the save fault and the unit-system refusal.
  for (int n : {435, 437, 507, 510})
    EXPECT_FALSE(QTNMAIN::GetMsgText(static_cast<int16_t>(n)).empty()) << "message " << n;
}

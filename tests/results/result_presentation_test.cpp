// The wrapping of the amplifier line on the result panel.
#include <gtest/gtest.h>

#include "results/result_presentation.h"

TEST(SplitResultText, BreaksBeforeTheFirstBlankAndAfterTheFirstOrOfTheRest) {
  struct Case {
    const char* source;
    const char* out;
    int16_t threeLines;
  };
  for (const Case& c : {
           Case{"QS-V8-04A", "QS-V8-04A", 0},
           Case{"", "", 0},
           Case{"QS-V8-04A [RG-50]", "QS-V8-04A \r\n [RG-50]", 0},
           Case{"QS-V8-04A built-in or RG-50", "QS-V8-04A \r\n built-in or\r\n RG-50", -1},
           // "or" inside a word counts as well, and only the first one.
           Case{"QS-V8-04A [motor] or RG", "QS-V8-04A \r\n [motor\r\n] or RG", -1},
           Case{"A B C", "A \r\n B C", 0},
           Case{" lead", " \r\n lead", 0},
           Case{"or first", "or \r\n first", 0},
       }) {
    std::string out = "stale";
    QTNMAIN::gResultTextThreeLines = 5;
    QTNMAIN::SplitResultText(c.source, out);
    EXPECT_EQ(out, c.out) << c.source;
    EXPECT_EQ(QTNMAIN::gResultTextThreeLines, c.threeLines) << c.source;
  }
}

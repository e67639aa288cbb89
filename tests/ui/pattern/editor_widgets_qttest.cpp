// The pattern editors' entry cell shows its whole text, never a cut number:
// smaller where it does not fit, a row of marks where even the smallest size
// is too wide, the whole text as its tip in both cases.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetricsF>
#include <QImage>
#include <QWidget>
#include <cmath>

#include "support/screenshots_qt.h"
#include "ui/pattern/qt/editor_widgets.h"

namespace {

using patternqt::FitCell;

TEST(EditorCell, ALongTextIsDrawnSmallerAndOneTooLongEvenThenShowsMarks) {
  struct Case {
    const char* name;
    const char* text;
    bool smaller;
    bool tooWide;
  };
  const Case cases[] = {
      {"a time that fits", "  0.650", false, false},
      {"a time past 999.999 s", "100000.110", true, false},
      {"a time no size shows whole", "123456789012345678.000", true, true},
  };
  QWidget holder;
  holder.resize(300, 40);
  auto* cell = static_cast<FitCell*>(patternqt::NewCell(&holder, QStringLiteral("TxtPosi")));
  QFont own = cell->font();
  own.setPointSize(9);
  cell->setFont(own);
  cell->setGeometry(4, 8, 66, 24);
  holder.show();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    cell->setText(QString::fromLatin1(c.text));
    EXPECT_EQ(cell->Smaller(), c.smaller) << cell->font().pointSizeF();
    EXPECT_EQ(cell->TooWide(), c.tooWide);
    EXPECT_GE(cell->font().pointSizeF(), patternqt::kCellSmallestPoints);
    if (!c.tooWide) {
      EXPECT_LE(std::ceil(QFontMetricsF(cell->font()).horizontalAdvance(cell->text())),
                cell->TextRoom());
    }
    EXPECT_EQ(cell->toolTip(), c.smaller || c.tooWide ? cell->text().trimmed() : QString());
    EXPECT_EQ(cell->text(), QString::fromLatin1(c.text));  // the text itself is never changed
  }
  testing_support::SaveGrab(holder, "pattern_cell_too_long");
  // The marks are drawn where the text would stand.
  const QImage marks = cell->grab().toImage();
  int dark = 0;
  for (int y = 0; y < marks.height(); ++y)
    for (int x = 0; x < marks.width(); ++x)
      if (marks.pixelColor(x, y).lightness() < 128) ++dark;
  EXPECT_GT(dark, 0);

  // A font the window gives the cell later is its own size from then on.
  cell->setText(QStringLiteral("0.650"));
  own.setPointSize(12);
  cell->setFont(own);
  EXPECT_EQ(cell->font().pointSize(), 12);
  EXPECT_FALSE(cell->Smaller());
  cell->setText(QStringLiteral("100000.110"));
  EXPECT_TRUE(cell->Smaller());
  cell->setText(QStringLiteral("1.000"));
  EXPECT_EQ(cell->font().pointSize(), 12);
}

// Fault mended: "30000.000" in an end-speed cell was drawn in a smaller size
// than its neighbours, because the fitting counted the blanks that align it.
// The blanks give way before the size, by the rule of the main window's
// output list, and the number stands where the same number without them
// stands: the two cells look the same to the pixel.
TEST(EditorCell, TheBlanksThatAlignANumberGiveWayBeforeItsSize) {
  QWidget holder;
  holder.resize(400, 80);
  auto* padded = static_cast<FitCell*>(patternqt::NewCell(&holder, QStringLiteral("TxtEndSPD")));
  auto* plain = static_cast<FitCell*>(patternqt::NewCell(&holder, QStringLiteral("TxtEndSPD")));
  QFont own = padded->font();
  own.setPointSize(9);
  padded->setFont(own);
  plain->setFont(own);
  // A cell just wide enough for the number, not for its blanks too.
  const QString number = QStringLiteral("30000.000");
  const QString aligned = QStringLiteral("   ") + number;
  padded->setGeometry(4, 8, 200, 24);
  const int frame = padded->width() - padded->TextRoom();
  const int width = static_cast<int>(std::ceil(QFontMetricsF(own).horizontalAdvance(number))) + 1;
  padded->setGeometry(4, 8, width + frame, 24);
  plain->setGeometry(4, 40, width + frame, 24);
  holder.show();
  padded->setText(aligned);
  plain->setText(number);
  ASSERT_GT(std::ceil(QFontMetricsF(own).horizontalAdvance(aligned)), padded->TextRoom());
  ASSERT_FALSE(plain->Smaller());

  EXPECT_FALSE(padded->Smaller()) << padded->font().pointSizeF();
  EXPECT_FALSE(padded->TooWide());
  EXPECT_EQ(padded->font(), own);
  EXPECT_EQ(padded->ShownText().trimmed(), number);
  EXPECT_TRUE(padded->toolTip().isEmpty());
  EXPECT_EQ(padded->text(), aligned);  // the text itself is never changed
  EXPECT_EQ(padded->grab().toImage(), plain->grab().toImage());

  testing_support::SaveGrab(holder, "pattern_cell_padding_gives_way");

  // A number too wide without its blanks is still drawn smaller, whole.
  padded->setText(QStringLiteral("   300000.000"));
  EXPECT_TRUE(padded->Smaller());
  EXPECT_FALSE(padded->TooWide());
  EXPECT_LE(std::ceil(QFontMetricsF(padded->font()).horizontalAdvance(padded->ShownText())),
            padded->TextRoom());
  // Blanks that fit stay: the cell draws its text as the line edit does.
  padded->setGeometry(4, 8, 200, 24);
  padded->setText(aligned);
  EXPECT_EQ(padded->ShownText(), aligned);
  EXPECT_FALSE(padded->Smaller());
}

}  // namespace

// A text dropped on a number box: it replaces the value as a typed entry, or
// the box refuses it; either way the source is told what happened.
#include "app/qt/entry_drop.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>
#include <QWidget>

#include "support/active_window_qt.h"
#include "support/drop_text_qt.h"

namespace {

using testing_support::DroppedAs;

class EntryDrop : public ::testing::Test {
 protected:
  void SetUp() override {
    auto* layout = new QVBoxLayout(&window);
    box = new QLineEdit(&window);
    other = new QLineEdit(&window);
    layout->addWidget(box);
    layout->addWidget(other);
    box->setMaxLength(7);
    box->setText(QStringLiteral("0.000"));
    app::TakeDropsAsEntries(box);
    QObject::connect(box, &QLineEdit::textEdited, box, [this] { ++edits; });
    ASSERT_TRUE(testing_support::ShowActive(&window));
    other->setFocus();
    QApplication::processEvents();
  }

  QWidget window;
  QLineEdit* box = nullptr;
  QLineEdit* other = nullptr;
  int edits = 0;
};

TEST_F(EntryDrop, ANumberReplacesTheValueAsATypedEntry) {
  struct Case {
    const char* name;
    QString dropped;
    QString value;
  };
  const Case cases[] = {
      {"a number", QStringLiteral("12"), QStringLiteral("12")},
      {"blanks and a line end around it", QStringLiteral(" 12.5\r\n"), QStringLiteral("12.5")},
      {"as long as the box takes", QStringLiteral("123.456"), QStringLiteral("123.456")},
      // What the box's own check refuses, as it would refuse it typed.
      {"a text that is no number", QStringLiteral("abc"), QStringLiteral("abc")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    box->setText(QStringLiteral("0.000"));
    other->setFocus();
    edits = 0;
    // The source keeps its text: the box took a copy.
    EXPECT_EQ(DroppedAs(box, c.dropped), Qt::CopyAction);
    EXPECT_EQ(box->text(), c.value);
    EXPECT_EQ(edits, 1);
    // The box takes the focus, so that Enter or leaving it checks the value.
    QApplication::processEvents();
    EXPECT_TRUE(box->hasFocus());
  }
  // A source that only lets go of its text is told it was moved.
  EXPECT_EQ(DroppedAs(box, QStringLiteral("7"), Qt::MoveAction), Qt::MoveAction);
  EXPECT_EQ(box->text(), QStringLiteral("7"));
}

TEST_F(EntryDrop, ATextTheUserCouldNotTypeIsRefusedAndTheSourceKeepsIt) {
  auto* digits = new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9.]*")));
  for (const QString& text : {QStringLiteral("1234.567"), QStringLiteral("1\n2"),
                              QStringLiteral("1\t2"), QStringLiteral(" \r\n"), QString()}) {
    SCOPED_TRACE(text.toStdString());
    EXPECT_EQ(DroppedAs(box, text), Qt::IgnoreAction);
    EXPECT_EQ(box->text(), QStringLiteral("0.000"));
  }
  box->setValidator(digits);
  EXPECT_EQ(DroppedAs(box, QStringLiteral("12a")), Qt::IgnoreAction);
  box->setValidator(nullptr);
  box->setReadOnly(true);
  EXPECT_EQ(DroppedAs(box, QStringLiteral("12")), Qt::IgnoreAction);
  EXPECT_EQ(box->text(), QStringLiteral("0.000"));
  EXPECT_EQ(edits, 0);
  QApplication::processEvents();
  EXPECT_TRUE(other->hasFocus());
  delete digits;
}

}  // namespace

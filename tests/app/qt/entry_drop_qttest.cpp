// A text dropped on a number box: it replaces the value as a typed entry, or
// the box refuses it; either way the source is told what happened. A text
// pasted into a number box that cannot hold it whole is refused with a word.
#include "app/qt/entry_drop.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <vector>

#include "services/lang_texts.h"
#include "support/active_window_qt.h"
#include "support/drop_text_qt.h"
#include "support/paste_text_qt.h"
#include "support/shipped_manager.h"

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

// A paste into a box of seven characters, in every way a user pastes.
class EntryPaste : public EntryDrop {
 protected:
  void SetUp() override {
    EntryDrop::SetUp();
    combo = new QComboBox(&window);
    combo->setEditable(true);
    combo->lineEdit()->setMaxLength(5);
    combo->setEditText(QStringLiteral("1.0"));
    app::TakeDropsAsEntries(combo->lineEdit());
    window.layout()->addWidget(combo);
  }
  std::string Told() const { return manager.window.status; }

  testing_support::ShippedManager manager;
  QComboBox* combo = nullptr;
};

TEST_F(EntryPaste, ATextTheBoxCannotHoldWholeIsRefusedWithAWord) {
  using testing_support::PasteWay;
  for (PasteWay way : {PasteWay::CtrlV, PasteWay::ShiftInsert, PasteWay::ContextMenu}) {
    SCOPED_TRACE(testing_support::Name(way));
    manager.window.status.clear();
    // Cut to the box's length, "1.5E+003" would be 1.5.
    box->setText(QStringLiteral("0.000"));
    box->setFocus();
    box->selectAll();
    ASSERT_TRUE(testing_support::Paste(box, QStringLiteral("1.5E+003"), way));
    EXPECT_EQ(box->text(), QStringLiteral("0.000"));
    EXPECT_EQ(Told(), app::Text(app::kPasteTooLongText));
    EXPECT_EQ(manager.window.statusBack, rt::kLightRed);
    // Beside the text the box keeps, a short one does not fit either.
    box->setCursorPosition(5);
    manager.window.status.clear();
    ASSERT_TRUE(testing_support::Paste(box, QStringLiteral("123"), way));
    EXPECT_EQ(box->text(), QStringLiteral("0.000"));
    EXPECT_EQ(Told(), app::Text(app::kPasteTooLongText));
    EXPECT_EQ(edits, 0);
    ASSERT_TRUE(testing_support::ShowActive(&window));
  }
  // The line of an editable combo box takes its keys through the box.
  combo->setFocus();
  combo->lineEdit()->selectAll();
  manager.window.status.clear();
  testing_support::Paste(combo->lineEdit(), QStringLiteral("123456"), PasteWay::CtrlV, combo);
  EXPECT_EQ(combo->currentText(), QStringLiteral("1.0"));
  EXPECT_EQ(Told(), app::Text(app::kPasteTooLongText));
}

TEST_F(EntryPaste, ATextThatFitsIsPastedAsEver) {
  using testing_support::PasteWay;
  for (PasteWay way : {PasteWay::CtrlV, PasteWay::ShiftInsert, PasteWay::ContextMenu}) {
    SCOPED_TRACE(testing_support::Name(way));
    edits = 0;
    box->setText(QStringLiteral("0.000"));
    box->setFocus();
    box->selectAll();
    // The selection goes: what replaces it may be as long as the box.
    ASSERT_TRUE(testing_support::Paste(box, QStringLiteral("1.5E+03"), way));
    EXPECT_EQ(box->text(), QStringLiteral("1.5E+03"));
    EXPECT_EQ(edits, 1);
    box->setText(QStringLiteral("0.000"));
    box->setCursorPosition(5);
    ASSERT_TRUE(testing_support::Paste(box, QStringLiteral("12"), way));
    EXPECT_EQ(box->text(), QStringLiteral("0.00012"));
    ASSERT_TRUE(testing_support::ShowActive(&window));
  }
  combo->setFocus();
  combo->lineEdit()->selectAll();
  testing_support::Paste(combo->lineEdit(), QStringLiteral("12345"), PasteWay::CtrlV, combo);
  EXPECT_EQ(combo->currentText(), QStringLiteral("12345"));
  EXPECT_TRUE(manager.window.status.empty());
}

// Fault mended: a spreadsheet copies a cell with a line break after its
// number, and a paste put the break into the box with the number ("12.5" was
// then no number), or counted it and refused a number that fits. A paste
// takes its text as a drop does: the number without the blanks and line ends
// around it, counted so; one of more than one line or cell is refused with a
// word of its own.
TEST_F(EntryPaste, ACellCopiedFromASpreadsheetIsPastedAsItsNumber) {
  using testing_support::PasteWay;
  struct Case {
    const char* name;
    QString pasted;
    QString kept;    // the box's text before the paste
    int cursor;      // where the paste goes; -1 over the whole text selected
    QString result;  // the box's text after the paste
    int told;        // the status-bar text, or 0 for none
  };
  const QString zero = QStringLiteral("0.000");
  const Case cases[] = {
      {"a cell", QStringLiteral("12.5\r\n"), zero, -1, QStringLiteral("12.5"), 0},
      {"a cell of a desktop of line feeds", QStringLiteral("12.5\n"), zero, -1,
       QStringLiteral("12.5"), 0},
      {"blanks and a tab around it", QStringLiteral(" 12.5\t"), zero, -1, QStringLiteral("12.5"),
       0},
      {"as long as the box takes", QStringLiteral("123.456\r\n"), zero, -1,
       QStringLiteral("123.456"), 0},
      {"beside the text kept", QStringLiteral("12\r\n"), zero, 5, QStringLiteral("0.00012"), 0},
      {"too long still", QStringLiteral("1234.5678\r\n"), zero, -1, zero, app::kPasteTooLongText},
      {"too long beside the text kept", QStringLiteral("123\n"), zero, 5, zero,
       app::kPasteTooLongText},
      {"two cells of a row", QStringLiteral("1\t2\r\n"), zero, -1, zero,
       app::kPasteNotOneValueText},
      {"two cells of a column", QStringLiteral("1\r\n2\r\n"), zero, -1, zero,
       app::kPasteNotOneValueText},
      {"an empty cell", QStringLiteral("\r\n"), zero, -1, zero, 0},
  };
  for (PasteWay way : {PasteWay::CtrlV, PasteWay::ShiftInsert, PasteWay::ContextMenu}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(testing_support::Name(way)) + ", " + c.name);
      manager.window.status.clear();
      edits = 0;
      box->setText(c.kept);
      box->setFocus();
      if (c.cursor < 0)
        box->selectAll();
      else
        box->setCursorPosition(c.cursor);
      ASSERT_TRUE(testing_support::Paste(box, c.pasted, way));
      EXPECT_EQ(box->text(), c.result);
      EXPECT_EQ(edits, c.result == c.kept ? 0 : 1);
      EXPECT_EQ(Told(), c.told ? app::Text(c.told) : std::string());
      if (c.told) {
        EXPECT_FALSE(Told().empty());
        EXPECT_EQ(manager.window.statusBack, rt::kLightRed);
      }
      ASSERT_TRUE(testing_support::ShowActive(&window));
    }
  }
  // A pasted number is undone as one step, as a typed paste is.
  box->setText(zero);
  box->selectAll();
  testing_support::Paste(box, QStringLiteral("7\r\n"), PasteWay::CtrlV);
  EXPECT_EQ(box->text(), QStringLiteral("7"));
  box->undo();
  EXPECT_EQ(box->text(), zero);
  // The line of an editable combo box alike.
  combo->setFocus();
  combo->lineEdit()->selectAll();
  testing_support::Paste(combo->lineEdit(), QStringLiteral("12345\r\n"), PasteWay::CtrlV, combo);
  EXPECT_EQ(combo->currentText(), QStringLiteral("12345"));
}

// Fault mended: a number that had to be trimmed (a spreadsheet cell with its
// line break) was put in without ending the undo step before it, so Ctrl+Z
// took back the typing before the paste with it, and the typing after it
// was undone with the paste. A paste is a step of its own, as the box's own
// paste of a text that needs no trimming is, and redo gives it back.
TEST_F(EntryPaste, APastedCellIsAnUndoStepOfItsOwn) {
  using testing_support::PasteWay;
  enum Action { TypeIt, PasteIt, SelectAll, Cut, Undo, Redo };
  struct Step {
    Action action;
    QString text;   // what is typed or pasted
    QString shows;  // the box's text after the step
  };
  struct Case {
    const char* name;
    QString start;
    std::vector<Step> steps;
  };
  const QString cell = QStringLiteral("2.5\r\n");
  const Case cases[] = {
      {"typing, then a cell",
       QStringLiteral("1"),
       {{TypeIt, "7", "17"},
        {PasteIt, cell, "172.5"},
        {Undo, {}, "17"},
        {Undo, {}, "1"},
        {Redo, {}, "17"},
        {Redo, {}, "172.5"}}},
      {"typing, then a number that needs no trimming",
       QStringLiteral("1"),
       {{TypeIt, "7", "17"}, {PasteIt, "2.5", "172.5"}, {Undo, {}, "17"}, {Redo, {}, "172.5"}}},
      {"a cell, then typing",
       QStringLiteral("1"),
       {{PasteIt, cell, "12.5"},
        {TypeIt, "7", "12.57"},
        {Undo, {}, "12.5"},
        {Undo, {}, "1"},
        {Redo, {}, "12.5"},
        {Redo, {}, "12.57"}}},
      {"a cell over the text selected",
       QStringLiteral("1"),
       {{TypeIt, "7", "17"},
        {SelectAll, {}, "17"},
        {PasteIt, cell, "2.5"},
        {Undo, {}, "17"},
        {Redo, {}, "2.5"}}},
      {"a cell into a box emptied by a cut",
       QStringLiteral("123"),
       {{SelectAll, {}, "123"},
        {Cut, {}, ""},
        {PasteIt, cell, "2.5"},
        {Undo, {}, ""},
        {Undo, {}, "123"},
        {Redo, {}, ""},
        {Redo, {}, "2.5"}}},
      {"two cells one after the other",
       QString(),
       {{PasteIt, "1\n", "1"},
        {PasteIt, "2\n", "12"},
        {Undo, {}, "1"},
        {Undo, {}, ""},
        {Redo, {}, "1"}}},
  };
  auto run = [](QLineEdit* line, QWidget* keys, const Case& c, PasteWay way) {
    line->setText(c.start);
    line->setFocus();
    line->end(false);
    int n = 0;
    for (const Step& step : c.steps) {
      SCOPED_TRACE("step " + std::to_string(++n));
      switch (step.action) {
        case TypeIt:
          QTest::keyClicks(keys, step.text);
          break;
        case PasteIt:
          ASSERT_TRUE(testing_support::Paste(line, step.text, way, keys));
          break;
        case SelectAll:
          line->selectAll();
          break;
        case Cut:
          QTest::keySequence(keys, QKeySequence::Cut);
          break;
        case Undo:
          QTest::keySequence(keys, QKeySequence::Undo);
          break;
        case Redo:
          QTest::keySequence(keys, QKeySequence::Redo);
          break;
      }
      EXPECT_EQ(line->text(), step.shows);
    }
  };
  for (PasteWay way : {PasteWay::CtrlV, PasteWay::ShiftInsert, PasteWay::ContextMenu}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(testing_support::Name(way)) + ", " + c.name);
      run(box, box, c, way);
      ASSERT_TRUE(testing_support::ShowActive(&window));
      // The line of an editable combo box, whose keys come through the box.
      run(combo->lineEdit(), combo, c, way);
      ASSERT_TRUE(testing_support::ShowActive(&window));
    }
  }
  EXPECT_TRUE(manager.window.status.empty()) << manager.window.status;
}

}  // namespace

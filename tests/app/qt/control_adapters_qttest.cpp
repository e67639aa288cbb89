// The shared Qt adapters of the control ports: each against its widget, and
// the records manager filling a real setup panel through them exactly as it
// fills the recording stand-ins.
#include "app/qt/control_adapters.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFontMetrics>
#include <QGridLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QWidget>

#include "data/mot_master.h"
#include "data/setup_env.h"
#include "support/screenshots_qt.h"

namespace {

using uiqt::ComboBoxControl;
using uiqt::ListViewControl;
using uiqt::TextControl;
using uiqt::ToggleControl;

void SaveGrab(QWidget& w, const char* name) {
  testing_support::SaveGrab(w, name);
}

TEST(ComboBoxControl, FillsAndReadsWithoutFiringTheWindowsHandlers) {
  QComboBox box;
  int changes = 0;
  QObject::connect(&box, &QComboBox::currentIndexChanged, [&] { ++changes; });
  ComboBoxControl c(&box);
  c.AddItem("Ball screw", 10);
  c.AddItem("Rack", 20);
  c.SetListIndex(1);
  EXPECT_EQ(c.ListCount(), 2);
  EXPECT_EQ(c.ListIndex(), 1);
  EXPECT_EQ(c.ItemData(1), 20);
  EXPECT_EQ(c.ItemText(0), "Ball screw");
  // Outside the list: no data, no text, no selection.
  EXPECT_EQ(c.ItemData(2), 0);
  EXPECT_EQ(c.ItemText(-1), "");
  c.SetListIndex(5);
  EXPECT_EQ(c.ListIndex(), -1);
  c.Clear();
  EXPECT_EQ(c.ListCount(), 0);
  EXPECT_EQ(changes, 0);
  // Visible is the box's own setting, also inside a hidden window.
  QWidget window;
  QComboBox inner(&window);
  ComboBoxControl v(&inner);
  EXPECT_TRUE(v.Visible());
  v.SetVisible(false);
  EXPECT_FALSE(v.Visible());
  v.SetEnabled(false);
  EXPECT_FALSE(v.Enabled());
}

// Where the chosen item's ink lies in the box's field, as the box draws it:
// the pixels that differ from the same box drawn without a text.
QRect ItemInk(QComboBox& box) {
  const QString text = box.itemText(0);
  const QImage drawn = box.grab().toImage();
  box.setItemText(0, QString());
  const QImage empty = box.grab().toImage();
  box.setItemText(0, text);
  QRect ink;
  for (int y = 0; y < drawn.height(); ++y)
    for (int x = 0; x < drawn.width(); ++x)
      if (drawn.pixel(x, y) != empty.pixel(x, y)) ink |= QRect(x, y, 1, 1);
  return ink;
}

// The greyed output list of the automatic mode holds its chosen item behind
// a row of blanks. The blanks are padding: they give way as far as the item
// would not fit, and the item is drawn whole, as large as an enabled list
// draws it without them. Only a text too wide with no padding left is drawn
// smaller.
TEST(FittingComboBox, PaddingGivesWayBeforeTheSizeAndAGreyedItemIsDrawnFull) {
  QWidget window;
  auto* plain = new uiqt::FittingComboBox(&window);
  auto* padded = new uiqt::FittingComboBox(&window);
  plain->setGeometry(0, 0, 76, 22);
  padded->setGeometry(0, 30, 76, 22);
  const QString item = QStringLiteral("50 W");
  plain->addItem(item);
  padded->addItem(QString(20, QLatin1Char(' ')) + item);
  padded->setEnabled(false);
  window.show();
  EXPECT_EQ(padded->PaintFont(), padded->font());
  EXPECT_TRUE(padded->ShownText().endsWith(item));
  const QRect shown = ItemInk(*padded);
  const QRect full = ItemInk(*plain);
  ASSERT_FALSE(full.isEmpty());
  EXPECT_NEAR(shown.width(), full.width(), 1);
  EXPECT_NEAR(shown.height(), full.height(), 1);
  SaveGrab(window, "fitting_list_padded_item");

  // Too wide with no padding left: the whole text in a smaller size.
  const QString wide = QStringLiteral("1234.5678 N·m");
  ASSERT_GT(QFontMetrics(padded->font()).horizontalAdvance(wide), padded->width());
  padded->setItemText(0, QString(20, QLatin1Char(' ')) + wide);
  EXPECT_EQ(padded->ShownText(), wide);
  EXPECT_NE(padded->PaintFont(), padded->font());
}

TEST(ListViewControl, ItemsCountFromOneWithThreeSubItems) {
  QTreeWidget view;
  int selections = 0;
  QObject::connect(&view, &QTreeWidget::itemSelectionChanged, [&] { ++selections; });
  ListViewControl c(&view);
  EXPECT_EQ(view.columnCount(), 4);
  EXPECT_EQ(c.SelectedIndex(), 0);
  c.AddItem("Load mass", {"W", "10.000", "kg"});
  c.AddItem("Lead", {"PB", "20.000", "mm"});
  EXPECT_EQ(c.ItemCount(), 2);
  EXPECT_EQ(c.SubItem(2, 0), "Lead");
  EXPECT_EQ(c.SubItem(2, 3), "mm");
  c.SetSubItem(1, 2, "12.500");
  EXPECT_EQ(c.SubItem(1, 2), "12.500");
  EXPECT_EQ(c.SubItem(3, 1), "");
  EXPECT_EQ(c.SubItem(1, 4), "");
  c.SetSubItem(0, 1, "nowhere");  // index 0 names no item
  c.SetSelectedIndex(2);
  EXPECT_EQ(c.SelectedIndex(), 2);
  c.SetSelectedIndex(0);
  EXPECT_EQ(c.SelectedIndex(), 0);
  EXPECT_EQ(selections, 0);
  c.Clear();
  EXPECT_EQ(c.ItemCount(), 0);
}

// A tool's list keeps the columns it was given, and a choice outside it
// leaves no row current.
TEST(ListViewControl, AToolListKeepsItsOwnColumns) {
  QTreeWidget view;
  view.setColumnCount(3);
  ListViewControl c(&view, 0);
  EXPECT_EQ(view.columnCount(), 3);
  c.AddItem("Iron", {"7.87", "g/cm3"});
  EXPECT_EQ(c.SubItem(1, 2), "g/cm3");
  EXPECT_EQ(c.SubItem(1, 3), "");
  c.SetSubItem(1, 3, "beyond");
  EXPECT_EQ(view.topLevelItem(0)->text(3), "");
  c.SetSelectedIndex(1);
  EXPECT_EQ(view.currentItem(), view.topLevelItem(0));
  c.SetSelectedIndex(2);
  EXPECT_EQ(c.SelectedIndex(), 0);
  EXPECT_EQ(view.currentItem(), nullptr);
}

TEST(TextControl, LabelsShowLineBreaksAndEditsKeepTheirText) {
  QLabel label;
  TextControl l(&label);
  // CR LF breaks a line; a lone CR lets the text flow on.
  l.SetText("First\r\nSecond\rThird");
  EXPECT_EQ(label.text(), QStringLiteral("First\nSecond Third"));
  EXPECT_EQ(l.Text(), "First\r\nSecond\rThird");
  QLineEdit edit;
  int edits = 0;
  QObject::connect(&edit, &QLineEdit::textChanged, [&] { ++edits; });
  TextControl e(&edit);
  e.SetText("0.400");
  EXPECT_EQ(e.Text(), "0.400");
  EXPECT_EQ(edits, 0);
}

TEST(ToggleControl, OptionButtonsOfOneGroupCanBothBeCleared) {
  QWidget group;
  auto* automatic = new QRadioButton(&group);
  auto* manual = new QRadioButton(&group);
  int toggles = 0;
  QObject::connect(automatic, &QRadioButton::toggled, [&] { ++toggles; });
  ToggleControl a(automatic), m(manual);
  a.SetValue(1);
  EXPECT_EQ(a.Value(), 1);
  m.SetValue(1);  // the group takes the other one out
  EXPECT_EQ(a.Value(), 0);
  m.SetValue(0);
  EXPECT_EQ(m.Value(), 0);
  EXPECT_EQ(a.Value(), 0);
  EXPECT_EQ(toggles, 0);
  QCheckBox box;
  ToggleControl b(&box);
  b.SetValue(1);
  EXPECT_EQ(b.Value(), 1);
  b.SetEnabled(false);
  EXPECT_FALSE(b.Enabled());
}

// The setup panel of the main window as real widgets.
class SetupPanel : public testing_support::SetupEnv {
 protected:
  void SetUp() override {
    SetupEnv::SetUp();
    auto* grid = new QGridLayout(&panel);
    grid->addWidget(machBox, 0, 0, 1, 2);
    grid->addWidget(cupGenBox, 1, 0);
    grid->addWidget(ctrlModeBox, 1, 1);
    grid->addWidget(autoButton, 2, 0);
    grid->addWidget(manButton, 2, 1);
    grid->addWidget(outputBox, 3, 0);
    grid->addWidget(ddBox, 3, 1);
    grid->addWidget(listView, 4, 0, 1, 2);
    autoButton->setText(QStringLiteral("Automatic"));
    manButton->setText(QStringLiteral("Chosen output"));
    ddBox->setText(QStringLiteral("Direct drive"));
    panel.resize(520, 420);
  }

  QWidget panel;
  QComboBox* machBox = new QComboBox(&panel);
  QComboBox* cupGenBox = new QComboBox(&panel);
  QComboBox* ctrlModeBox = new QComboBox(&panel);
  QRadioButton* autoButton = new QRadioButton(&panel);
  QRadioButton* manButton = new QRadioButton(&panel);
  QComboBox* outputBox = new QComboBox(&panel);
  QCheckBox* ddBox = new QCheckBox(&panel);
  QTreeWidget* listView = new QTreeWidget(&panel);
};

std::vector<std::string> Lines(const controls::ComboPort& c) {
  std::vector<std::string> out;
  for (int32_t i = 0; i < c.ListCount(); ++i)
    out.push_back(c.ItemText(i) + "#" + std::to_string(c.ItemData(i)));
  return out;
}

TEST_F(SetupPanel, TheRecordsManagerFillsRealWidgetsAsItFillsTheStandIns) {
  ComboBoxControl mach2(machBox), cupGen2(cupGenBox), ctrlMode2(ctrlModeBox), output2(outputBox);
  ToggleControl auto2(autoButton), man2(manButton), dd2(ddBox);
  ListViewControl list2(listView);
  // The main window's rebuild of its setup choices, into either set of
  // controls.
  auto fill = [this](int16_t machine, controls::ComboPort& m, controls::ComboPort& cg,
                     controls::ComboPort& cm, controls::ComboPort& out,
                     controls::ToggleControlPort& a, controls::ToggleControlPort& man,
                     controls::ToggleControlPort& d) {
    User().UpdateMachineList(machine, m);
    User().UpdateCupGenList(machine, cg);
    User().UpdateCtrlModeList(machine, cm);
    out.Clear();
    manager->MotIndex().SetOutPowerList(out, " W", " kW", 0);
    User().UpdateMotorOutPower(machine, a, man, out, d);
  };
  for (int16_t machine : {0, 8, 11}) {
    SCOPED_TRACE(machine);
    Show(machine);  // the take-over makes the machine current
    // The parameter list as the take-over leaves it.
    User().SetMechListView(list);
    User().SetMechListView(list2);
    fill(machine, mach, cupGen, ctrlMode, output, autoOpt, manOpt, dd);
    fill(machine, mach2, cupGen2, ctrlMode2, output2, auto2, man2, dd2);

    EXPECT_EQ(Lines(mach2), Lines(mach));
    EXPECT_EQ(mach2.ListIndex(), mach.ListIndex());
    EXPECT_EQ(Lines(cupGen2), Lines(cupGen));
    EXPECT_EQ(cupGen2.Enabled(), cupGen.Enabled());
    EXPECT_EQ(Lines(ctrlMode2), Lines(ctrlMode));
    EXPECT_EQ(Lines(output2), Lines(output));
    EXPECT_EQ(output2.ListIndex(), output.ListIndex());
    EXPECT_EQ(output2.Enabled(), output.Enabled());
    EXPECT_EQ(auto2.Value(), autoOpt.Value());
    EXPECT_EQ(man2.Value(), manOpt.Value());
    EXPECT_EQ(dd2.Value(), dd.Value());
    EXPECT_GT(list.ItemCount(), 0);
    ASSERT_EQ(list2.ItemCount(), list.ItemCount());
    for (int32_t i = 1; i <= list.ItemCount(); ++i)
      for (int32_t c = 0; c <= 3; ++c) EXPECT_EQ(list2.SubItem(i, c), list.SubItem(i, c));
    if (machine == 0) {
      panel.show();
      SaveGrab(panel, "setup_panel_adapters");
      panel.hide();
    }
  }
}

}  // namespace

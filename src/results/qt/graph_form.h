#pragma once
// The graph window: speed and motor torque of the last result against time.
// Its rules live in results::GraphWindow; this class holds the controls and
// forwards their events.
#include <QWidget>
#include <array>
#include <string>
#include <vector>

#include "app/qt/owned_dialog.h"
#include "platform/display_list.h"
#include "results/graph_window.h"
#include "runtime/colour.h"

class QComboBox;
class QLabel;
class QPushButton;
class QScrollBar;

namespace resultsqt {
class GraphView;
}

namespace app {
class StatusLine;
}

namespace results {

// A legend line: a horizontal line in the colour of its curve.
class LegendLine final : public QWidget {
 public:
  LegendLine(QWidget* parent, rt::Colour colour, int width);
  void SetColour(rt::Colour colour);
  rt::Colour Colour() const { return colour_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  rt::Colour colour_;
  int width_;
};

class frmTRGRA : public app::OwnedDialog, public GraphWindowPort {
  Q_OBJECT
 public:
  explicit frmTRGRA(QWidget* parent = nullptr);

  // The Load: font, texts, the speed-axis list, the pattern's working data
  // and the times per division.
  void Load();

  GraphWindow logic;

  std::array<QLabel*, 11> lblGRA{};
  QComboBox* cmbTRGRA = nullptr;
  std::array<QLabel*, 15> lblHSCAL{};
  std::array<QLabel*, 6> lblWSCAL{};
  resultsqt::GraphView* PicGra = nullptr;
  LegendLine* Line1 = nullptr;
  LegendLine* Line2 = nullptr;
  QPushButton* cmdQUIT = nullptr;
  QScrollBar* HScroll1 = nullptr;
  QComboBox* CmbXDiv = nullptr;
  // Shows the status texts while the window covers the main window's bar.
  app::StatusLine* statusLine = nullptr;

  const gfx::DisplayList& Drawing() const { return list_; }

  // The graph host and the window's controls as the rules see them.
  GRAPH::GraphCanvas& Canvas() override { return canvas_; }
  void SetTimeLabel(int index, const std::string& text) override;
  void SetValueLabel(int index, const std::string& text) override;
  void SetScrollEnabled(bool enabled) override;
  std::string StepText() const override;
  void SetStepText(const std::string& text) override;
  void SetLegendColour(rt::Colour colour) override;
  void SetCaption(const std::string& text) override;
  void SetLabel(int index, const std::string& text) override;
  void ClearAxisItems() override;
  void AddAxisItem(const std::string& text) override;
  void SetAxisIndex(int index) override;
  int AxisIndex() const override;
  void SetStepItems(const std::vector<std::string>& items) override;
  std::vector<std::string> StepItems() const override;
  int ScrollValue() const override;
  void SetScrollValue(int value) override;
  void SetScrollMax(int max) override;
  int ScrollMax() const override;
  void CentreOverOwner() override;

 protected:
  void Activated() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The drawing area's canvas: the display list, repainted on every change.
  class ViewCanvas final : public GRAPH::GraphCanvas {
   public:
    ViewCanvas(gfx::DisplayList& list, frmTRGRA& form) : list_(list), form_(form) {}
    double ScaleWidth() const override { return list_.Width(); }
    double ScaleHeight() const override { return list_.Height(); }
    void Clear() override;
    void Line(double x1, double y1, double x2, double y2, rt::Colour colour, gfx::LineStyle style,
              int width) override;

   private:
    gfx::DisplayList& list_;
    frmTRGRA& form_;
  };

  void Repaint();
  // Places the headings over the torque and percent scales for their texts.
  void LayHeadings();
  // The step box shows `text`, its list at the item of that value.
  void ShowStep(const QString& text);

  gfx::DisplayList list_;
  ViewCanvas canvas_;
};

}  // namespace results

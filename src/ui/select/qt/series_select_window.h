/*
 * Declares the series selection window. DescriptionBox adapts one read-only QPlainTextEdit to the
 * TextBoxPort that catalog previews write to. frmAMSELECT is both the dialog and the
 * SeriesSelectView of the SeriesSelectForm it holds. Its widgets are public fields, while the
 * per-slot adapters and the frame's recorded slot are private and reached only through the view
 * methods. The form calls the window through those methods, and the window forwards its widgets'
 * signals to the form.
 */
#pragma once
// The series selection dialog: five picture buttons with their descriptions
// in a white box, the red frame around the chosen series, the scroll bar, the
// hidden page buttons, Clear and Cancel. Its rules are SeriesSelectForm's.
#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QWidget>
#include <array>
#include <memory>

#include "app/qt/owned_dialog.h"
#include "app/qt/control_adapters.h"
#include "ui/select/series_select_form.h"

namespace uiselect {

// A locked description box as the preview setters fill it.
class DescriptionBox final : public controls::TextBoxPort {
 public:
  explicit DescriptionBox(QPlainTextEdit* box) : box_(box) {}
  void SetText(const std::string& text) override;
  void SetSelStart(int32_t position) override;

 private:
  // Not owned: the panel, a Qt child of the dialog, deletes the box after the dialog's members,
  // this adapter among them, are destroyed.
  QPlainTextEdit* box_;
};

class frmAMSELECT final : public app::OwnedDialog, public SeriesSelectView {
  Q_OBJECT
 public:
  explicit frmAMSELECT(QWidget* parent = nullptr);
  ~frmAMSELECT() override;

  QWidget* pnlSCRBOX = nullptr;
  std::array<QPushButton*, kSlots> cmdIMAGE{};
  std::array<QPlainTextEdit*, kSlots> capDESC{};
  uiqt::ColourFrame* shpSELBOX = nullptr;
  QScrollBar* scrPAGE = nullptr;
  QPushButton* cmdCLEAR = nullptr;
  std::array<QPushButton*, 2> cmdPAGE{};
  QPushButton* cmdCANCEL = nullptr;
  QFrame* frmBOX = nullptr;
  QLabel* lblCURPAGE = nullptr;

 private:
  // One adapter per slot, made in the constructor; SlotButton and SlotText hand out references to
  // them.
  std::array<std::unique_ptr<uiqt::ButtonControl>, kSlots> slotButtons_;
  std::array<std::unique_ptr<DescriptionBox>, kSlots> slotTexts_;
  // The slot last given to SetFrameSlot, kept even when it lies outside 0 to 4.
  int frameSlot_ = 0;

 public:
  // Built with the window as its view; its constructor only stores the reference, so the widgets
  // can be made in the constructor body before Load calls back.
  SeriesSelectForm logic;

  // SeriesSelectView
  platform::WindowRef Window() override;
  void SetCaption(const std::string& text) override;
  std::string Caption() const override;
  void ApplyFormFont() override;
  void SetButtonCaption(Button button, int32_t textNo, const std::string& picture,
                        const std::string& disabledPicture) override;
  void SetButtonEnabled(Button button, bool enabled) override;
  bool ButtonEnabled(Button button) const override;
  controls::PictureButtonPort& SlotButton(int k) override;
  controls::TextBoxPort& SlotText(int k) override;
  void SetSlotVisible(int k, bool visible) override;
  bool SlotVisible(int k) const override;
  void SetFrameSlot(int k) override;
  int FrameSlot() const override { return frameSlot_; }
  void SetFrameColor(rt::Colour colour) override;
  rt::Colour FrameColor() const override;
  rt::Colour BoxBackColor() const override;
  void SetScrollRange(int32_t minimum, int32_t maximum, int32_t largeChange,
                      int32_t smallChange) override;
  void SetScrollEnabled(bool enabled) override;
  bool ScrollEnabled() const override;
  void SetScrollValue(int32_t value) override;
  int32_t ScrollValue() const override;
  void SetPageLabel(const std::string& text) override;
  void PlaceAtOwnerBottomRight() override;
  void Repaint() override;
  bool ShowMotOptionForm(SeriesSelection& selection) override;
  void Unload() override;

 protected:
  void Activated() override;
  void done(int result) override;

 private:
  QPushButton* ButtonOf(Button button) const;
};

}  // namespace uiselect

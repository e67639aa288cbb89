/*
 * Stands in for the catalog viewer's window, so a test can run the form's rules without a screen.
 * Each setter stores its argument in a public field, and each getter the form calls returns that
 * field, so the rules read back what they or the test last put there. The series methods work on
 * the FakeList in `list`, reading and writing its lines and index.
 */
#pragma once
// A catalog viewer window that records what its rules set, and a grid.
#include <array>
#include <string>

#include "support/fake_controls.h"
#include "support/fake_grid.h"
#include "support/fake_owner.h"
#include "ui/select/catalog_form.h"

namespace testing_support {

// The two-entry arrays hold one slot for each of the two Button or ViewMode values, indexed by the
// value itself, so only 0 and 1 fit them.
class FakeCatalogView final : public uiselect::CatalogFormView {
 public:
  platform::WindowRef Window() override { return AnOwner(); }
  void SetCaption(const std::string& t) override { caption = t; }
  void ApplyFormFont() override { fontApplied = true; }
  void SetButtonCaption(Button b, int32_t textNo, const std::string& picture) override {
    buttonText[b] = textNo;
    buttonPicture[b] = picture;
  }
  void SetButtonEnabled(Button b, bool e) override { buttonEnabled[b] = e; }
  void SetViewCaption(ViewMode m, const std::string& t) override { viewCaption[m] = t; }
  void SetViewEnabled(ViewMode m, bool e) override { viewEnabled[m] = e; }
  bool ViewEnabled(ViewMode m) const override { return viewEnabled[m]; }
  ViewMode SelectedView() const override { return view; }
  controls::ListPort& SeriesList() override { return list; }
  int32_t SeriesIndex() const override { return list.index; }
  int32_t SeriesCount() const override { return list.ListCount(); }
  // An index outside the list, such as the -1 of a list with no selection, gives an empty text
  // instead of reading past the lines.
  std::string SeriesText(int32_t i) const override {
    return i >= 0 && i < list.ListCount() ? list.lines[static_cast<std::size_t>(i)] : "";
  }
  // Writes the same index field that SetListIndex writes, so SeriesIndex returns the new selection
  // at once.
  void SelectSeries(int32_t i) override { list.index = i; }
  void SetSeriesListUsable(bool u) override { listUsable = u; }
  bool SeriesListUsable() const override { return listUsable; }
  void SetTitle(const std::string& t) override { title = t; }
  std::string Title() const override { return title; }
  void SetNote(const std::string& t) override { note = t; }
  void SetNoteVisible(bool v) override { noteVisible = v; }
  std::string Note() const override { return note; }
  bool NoteVisible() const override { return noteVisible; }
  void SetStatusText(const std::string& t) override { status = t; }
  std::string StatusText() const override { return status; }
  // Both only count calls, so a test can check how often the form centred itself and let a pending
  // paint through.
  void CentreOnOwner() override { ++centred; }
  void LetPendingPaint() override { ++paints; }

  std::string caption;
  bool fontApplied = false;
  std::array<int32_t, 2> buttonText{};
  std::array<std::string, 2> buttonPicture{};
  // Buttons and views start enabled, so a test sees false only where the rules disabled one.
  std::array<bool, 2> buttonEnabled{true, true};
  std::array<std::string, 2> viewCaption{};
  std::array<bool, 2> viewEnabled{true, true};
  // The view that the form reads as selected; a test assigns it to put the form in the other view.
  ViewMode view = kMotorView;
  FakeList list;
  bool listUsable = true;
  std::string title;
  std::string note;
  bool noteVisible = false;
  std::string status;
  int centred = 0;
  int paints = 0;
};

}  // namespace testing_support

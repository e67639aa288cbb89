/*
 * Recording fakes stand in for each kind of control and menu entry that the main window's model
 * drives. Each setter stores its value in a public field and each getter reads it back, so tests
 * assert on the fields. FakeMainView stands in for the window itself: it counts layout and unload
 * calls and answers popup menus through a callback. FakeMainControls owns one fake per control and
 * menu entry, and its constructor points every slot of the model's MainControls and MainMenus
 * tables at them, so the model and the test work on the same objects. That constructor also gives
 * a few frames and the unit panel their start states before any test runs.
 */
#pragma once
// Recording controls and a recording window for the main window's model:
// every control of the window by its name, filled into the model's control
// and menu tables. Tests read the fakes' fields; later issues add their
// controls here as the window grows.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/controls.h"
#include "runtime/fault.h"
#include "support/fake_setup_controls.h"
#include "ui/main/main_form.h"

namespace testing_support {

class FakeCommandButton final : public controls::ButtonPort {
 public:
  // The caption and both image names are stored together, so one call replaces all three at once.
  void SetTextButtonCaption(const std::string& c, const std::string& up,
                            const std::string& disabled) override {
    caption = c;
    upImage = up;
    disabledImage = disabled;
  }
  void SetEnabled(bool e) override { enabled = e; }
  bool Enabled() const override { return enabled; }
  void SetVisible(bool v) override { visible = v; }
  bool Visible() const override { return visible; }
  // Focus requests are counted rather than held as a flag, so a test sees how many times focus was
  // asked for.
  void SetFocus() override { ++focused; }

  std::string caption, upImage, disabledImage;
  bool enabled = true;
  bool visible = true;
  int focused = 0;
};

class FakeLabel final : public controls::LabelPort {
 public:
  void SetText(const std::string& t) override { text = t; }
  std::string Text() const override { return text; }
  void SetVisible(bool v) override { visible = v; }
  bool Visible() const override { return visible; }
  void SetForeColor(rt::Colour c) override { foreColor = c; }
  rt::Colour ForeColor() const override { return foreColor; }
  // The size is stored and every call is counted, even one that repeats the current size, so a
  // test can tell a rewrite of 9 from no call at all.
  void SetFontSize(int p) override {
    fontSize = p;
    ++fontSizeSets;
  }
  int FontSize() const override { return fontSize; }
  void SetBold(bool b) override { bold = b; }
  void SetTop(int t) override { top = t; }
  int Top() const override { return top; }

  std::string text;
  bool visible = true;
  // These are the fake's start values: the system button-text colour and 9 points.
  rt::Colour foreColor = rt::kSysButtonText;
  int fontSize = 9;
  int fontSizeSets = 0;
  bool bold = false;
  int top = 0;
};

class FakeCheck final : public controls::CheckPort {
 public:
  void SetValue(int16_t v) override { value = v; }
  int16_t Value() const override { return value; }
  void SetEnabled(bool e) override { enabled = e; }
  bool Enabled() const override { return enabled; }
  void SetCaption(const std::string& c) override { caption = c; }
  std::string Caption() const override { return caption; }
  void SetVisible(bool v) override { visible = v; }
  bool Visible() const override { return visible; }
  void SetForeColor(rt::Colour c) override { foreColor = c; }
  void SetFocus() override { ++focused; }

  int16_t value = 0;
  bool enabled = true;
  bool visible = true;
  std::string caption;
  rt::Colour foreColor = rt::kSysButtonText;
  int focused = 0;
};

class FakeEdit final : public controls::ValueBoxPort {
 public:
  // Setting text also moves the caret to its end and drops any select-all. For example,
  // SetText("abc") leaves selStart 3 and selectedAll false, so a test can tell whether SelectAll
  // came after the last text change.
  void SetText(const std::string& t) override {
    text = t;
    selStart = static_cast<int32_t>(t.size());
    selectedAll = false;
  }
  std::string Text() const override { return text; }
  void SetVisible(bool v) override { visible = v; }
  bool Visible() const override { return visible; }
  void SetEnabled(bool e) override { enabled = e; }
  bool Enabled() const override { return enabled; }
  void SetFocus() override { ++focused; }
  // selectedAll gives the state now, while selections counts every call, so a select-all that
  // SetText or SetSelStart later undid still shows in the count.
  void SelectAll() override {
    selectedAll = true;
    ++selections;
  }
  void SetSelStart(int32_t p) override {
    selStart = p;
    selectedAll = false;
  }

  std::string text;
  bool visible = true;
  bool enabled = true;
  int focused = 0;
  // The caret's place, and whether the whole text is selected.
  int32_t selStart = 0;
  bool selectedAll = false;
  int selections = 0;
};

class FakeUpDown final : public controls::UpDownPort {
 public:
  // The bounds are stored as given, and value is not pulled into them, so a test sees exactly what
  // the model set.
  void SetRange(int32_t lo, int32_t hi) override {
    minimum = lo;
    maximum = hi;
  }
  void SetValue(int32_t v) override { value = v; }
  int32_t Value() const override { return value; }
  void SetEnabled(bool e) override { enabled = e; }
  bool Enabled() const override { return enabled; }

  int32_t minimum = 0, maximum = 0, value = 0;
  bool enabled = true;
};

class FakeFrame final : public controls::PanelPort {
 public:
  void SetVisible(bool v) override { visible = v; }
  bool Visible() const override { return visible; }
  void SetBackColor(rt::Colour c) override { backColor = c; }
  rt::Colour BackColor() const override { return backColor; }
  void SetBorderColor(rt::Colour c) override { borderColor = c; }
  rt::Colour BorderColor() const override { return borderColor; }
  void SetEnabled(bool e) override { enabled = e; }
  bool Enabled() const override { return enabled; }
  // Only counts repaints; nothing is drawn.
  void Refresh() override { ++refreshed; }

  // A frame starts white with a 0 border; FakeMainControls then changes some frames' start
  // colours.
  rt::Colour backColor = rt::RGB(255, 255, 255);
  rt::Colour borderColor = 0;
  bool enabled = true;
  bool visible = true;
  int refreshed = 0;
};

class FakePicture final : public controls::PicturePort {
 public:
  // Every path is recorded in order, repeats included, and the last one becomes the current
  // picture. Only an empty path reports failure; no file is opened.
  bool LoadPicture(const std::string& path) override {
    loads.push_back(path);
    picture = path;
    return !path.empty();
  }
  void SetVisible(bool v) override { visible = v; }
  bool Visible() const override { return visible; }

  std::vector<std::string> loads;
  std::string picture;
  bool visible = true;
};

class FakeMenuEntry final : public controls::MenuEntryPort {
 public:
  std::string Caption() const override { return caption; }
  void SetCaption(const std::string& c) override { caption = c; }
  void SetEnabled(bool e) override { enabled = e; }
  bool Enabled() const override { return enabled; }
  void SetVisible(bool v) override {
    // A fault injected into the window's refresh: the n-th change of the
    // entry's visibility raises a run-time fault.
    if (faultAfter > 0 && --faultAfter == 0) rt::Raise(rt::kOverflow, "injected");
    visible = v;
  }
  bool Visible() const override { return visible; }
  void SetChecked(bool c) override { checked = c; }
  bool Checked() const override { return checked; }

  std::string caption;
  bool enabled = true;
  bool visible = true;
  bool checked = false;
  int faultAfter = 0;
};

class FakeMainView final : public uimain::MainWindowView {
 public:
  // The fake's own address serves as the window handle, so each FakeMainView has a distinct handle
  // that tests can compare with what a box was given.
  platform::WindowRef Ref() override { return reinterpret_cast<platform::WindowRef>(this); }
  void SetCaption(const std::string& c) override { caption = c; }
  std::string Caption() const override { return caption; }
  void MoveOffScreen() override { offScreen = true; }
  // Clears the flag that MoveOffScreen set and counts centrings, so a test can check the window
  // was brought back after being moved off.
  void CentreOnScreen() override {
    offScreen = false;
    ++centred;
  }
  void ApplyFormFont() override { ++fontApplied; }
  void FitToPanels() override { ++fitted; }
  // index is used directly as one of the four tooltip slots, 0 to 3.
  void SetListToolTip(int index, const std::string& text) override {
    toolTips[static_cast<std::size_t>(index)] = text;
  }
  void FocusParameterList() override { ++listFocused; }
  // The menu is recorded before the callback runs, so an onPopup that inspects popups already
  // finds its own menu there. With no callback set, the caller gets -1.
  int PopupMenu(uimain::MainPopup menu) override {
    popups.push_back(menu);
    if (onPopup) return onPopup(menu);
    return -1;
  }
  void SetDropTarget(bool on) override { dropTarget = on; }
  void Unload() override { ++unloads; }
  void UnloadOtherWindows() override { ++othersUnloaded; }
  void LetPendingPaint() override { ++paints; }

  std::string caption;
  bool offScreen = false;
  int centred = 0;
  int fontApplied = 0;
  int fitted = 0;
  std::array<std::string, 4> toolTips{};
  bool dropTarget = false;
  int listFocused = 0;
  int unloads = 0;
  int othersUnloaded = 0;
  int paints = 0;
  // The popups shown; the entry chosen is what `onPopup` answers (none when
  // it is not set).
  std::vector<uimain::MainPopup> popups;
  std::function<int(uimain::MainPopup)> onPopup;
};

// Every control and menu entry of the main window as a recording fake.
struct FakeMainControls {
  // The body runs after every member fake has been constructed, so their addresses are already
  // valid here.
  FakeMainControls() {
    auto& c = controls;
    // Each loop bound equals the size of the fake array it walks, so fake i backs table slot i.
    for (std::size_t i = 0; i < 4; ++i) c.lstMODE[i] = &lstMODE[i];
    c.optAUTO = &optAUTO;
    c.optMAN = &optMAN;
    c.chkDD = &chkDD;
    c.cmdAMP = &cmdAMP;
    c.cmdMOT = &cmdMOT;
    c.cmdICHI = &cmdICHI;
    c.cmdRES = &cmdRES;
    c.shpICHI = &shpICHI;
    for (std::size_t i = 0; i < 10; ++i) c.lblSERIES[i] = &lblSERIES[i];
    c.lblMESSET = &lblMESSET;
    c.chkICHI = &chkICHI;
    c.txtICHI = &txtICHI;
    c.lblIchi = {&lblIchi[0], &lblIchi[1]};
    c.lstDAT = &lstDAT;
    c.lblDAT = &lblDAT;
    c.txtDATSET = &txtDATSET;
    c.cmbSETU = &cmbSETU;
    c.pnlIMGVIEW = &pnlIMGVIEW;
    c.lblIMGMSG = &lblIMGMSG;
    for (std::size_t i = 0; i < 25; ++i) c.lblRESULT[i] = &lblRESULT[i];
    c.lblAmpCmt = &lblAmpCmt;
    c.lblMotCmt = &lblMotCmt;
    c.lblWARN = &lblWARN;
    c.cmdGRAPH = &cmdGRAPH;
    c.cmdPROCS = &cmdPROCS;
    c.ChkIrms = &ChkIrms;
    for (std::size_t i = 0; i < 3; ++i) c.lblMAIN[i] = &lblMAIN[i];
    c.lblLMShw = &lblLMShw;
    for (std::size_t i = 0; i < 7; ++i) c.pnlFRAME[i] = &pnlFRAME[i];
    c.pnlUCALPANEL = &pnlUCALPANEL;
    // The unit panel starts hidden while every other fake starts visible. The pointer is already
    // stored, so the model sees this start state.
    pnlUCALPANEL.visible = false;
    c.lblUCAL = &lblUCAL;
    for (std::size_t i = 0; i < 2; ++i) {
      c.cmbUCNV[i] = &cmbUCNV[i];
      c.spnUCNV[i] = &spnUCNV[i];
      c.txtUDAT[i] = &txtUDAT[i];
    }
    c.lblUCNV = {&lblUCNV[0], &lblUCNV[1]};
    for (std::size_t i = 0; i < 3; ++i) c.cmdUCNV[i] = &cmdUCNV[i];
    c.pnlSTATUS = &pnlSTATUS;
    c.lblSTARTUS = &lblSTARTUS;
    // Frames 0, 2 and 6 start mid grey, frame 4 starts at 0, and the rest stay white. Code that
    // reads a frame's colour back therefore begins from these values.
    pnlFRAME[0].backColor = pnlFRAME[2].backColor = pnlFRAME[6].backColor = rt::RGB(128, 128, 128);
    pnlFRAME[4].backColor = 0;

    // The menu table is filled the same way, one fake entry per slot.
    auto& m = menus;
    m.mnuFILE = &mnuFILE;
    m.mnuNEWKDF = &mnuNEWKDF;
    m.mnuTITLE = &mnuTITLE;
    m.mnuLOADKDF = &mnuLOADKDF;
    m.mnuSAVEKDF = &mnuSAVEKDF;
    m.mnuINITKDF = &mnuINITKDF;
    m.mnuPRINT = &mnuPRINT;
    m.mnuPRIMENU = &mnuPRIMENU;
    m.mnuFAX = &mnuFAX;
    m.mnuQUIT = &mnuQUIT;
    m.mnuBAR = &mnuBAR;
    m.mnuLASTMENU = &mnuLASTMENU;
    for (std::size_t i = 0; i < 4; ++i) m.mnuLAST[i] = &mnuLAST[i];
    m.mnuUnit = &mnuUnit;
    for (std::size_t i = 0; i < 3; ++i) m.mnuSIInch[i] = &mnuSIInch[i];
    m.mnuSIMULATOR = &mnuSIMULATOR;
    m.mnuSIMSTART = &mnuSIMSTART;
    m.mnuTOOLS = &mnuTOOLS;
    m.mnuCALINERTIA = &mnuCALINERTIA;
    for (std::size_t i = 0; i < 7; ++i) m.mnuINERTIA[i] = &mnuINERTIA[i];
    m.mnuINERTIAE = {&mnuINERTIAE[0], &mnuINERTIAE[1]};
    m.mnuINERTIAS = {&mnuINERTIAS[0], &mnuINERTIAS[1]};
    m.mnuWEIGHT = &mnuWEIGHT;
    m.mnuEFFICIENCY = &mnuEFFICIENCY;
    m.mnuFRICTION = &mnuFRICTION;
    m.mnuDECELERATE = &mnuDECELERATE;
    m.mnuUNITEX = &mnuUNITEX;
    for (std::size_t i = 0; i < 6; ++i) m.mnuUnits[i] = &mnuUnits[i];
    m.mnuQSOPTION = &mnuQSOPTION;
    for (std::size_t i = 0; i < 3; ++i) m.mnuROPTION[i] = &mnuROPTION[i];
    m.mnuROPTION3 = {&mnuROPTION3[0], &mnuROPTION3[1]};
    m.mnuROPTION4 = {&mnuROPTION4[0], &mnuROPTION4[1]};
    m.mnuCATALOG = &mnuCATALOG;
    m.mnuMIKI = &mnuMIKI;
    m.mnuDISTANCE = &mnuDISTANCE;
    m.mnuRESULTCOPY = &mnuRESULTCOPY;
    m.mnuHELP = &mnuHELP;
    m.mnuSHOWHELP = &mnuSHOWHELP;
    m.mnuWEBCONNECT = &mnuWEBCONNECT;
    m.mnuABOUT = &mnuABOUT;
  }
  // Copying is barred because controls and menus hold addresses of this object's own members, so a
  // copy would still point at the original's fakes.
  FakeMainControls(const FakeMainControls&) = delete;
  FakeMainControls& operator=(const FakeMainControls&) = delete;

  // These tables are what the model is handed. Each entry points at a fake below, so a change made
  // through a table shows in the matching field.
  uimain::MainControls controls;
  uimain::MainMenus menus;

  // The fakes below must outlive any model that holds controls or menus, because those tables keep
  // only their addresses.
  std::array<FakeCombo, 4> lstMODE;
  FakeCheck optAUTO, optMAN, chkDD, chkICHI, ChkIrms;
  FakeCommandButton cmdAMP, cmdMOT, cmdICHI, cmdRES, cmdGRAPH, cmdPROCS;
  std::array<FakeCommandButton, 3> cmdUCNV;
  FakeFrame shpICHI, pnlSTATUS, pnlUCALPANEL;
  std::array<FakeCombo, 2> cmbUCNV;
  std::array<FakeUpDown, 2> spnUCNV;
  std::array<FakeEdit, 2> txtUDAT;
  std::array<FakeFrame, 7> pnlFRAME;
  std::array<FakeLabel, 10> lblSERIES;
  std::array<FakeLabel, 25> lblRESULT;
  std::array<FakeLabel, 3> lblMAIN;
  std::array<FakeLabel, 2> lblIchi, lblUCNV;
  FakeLabel lblMESSET, lblDAT, lblIMGMSG, lblAmpCmt, lblMotCmt, lblWARN, lblLMShw, lblUCAL,
      lblSTARTUS;
  FakeEdit txtICHI, txtDATSET;
  FakeListView lstDAT;
  FakeCombo cmbSETU;
  FakePicture pnlIMGVIEW;

  FakeMenuEntry mnuFILE, mnuNEWKDF, mnuTITLE, mnuLOADKDF, mnuSAVEKDF, mnuINITKDF, mnuPRINT,
      mnuPRIMENU, mnuFAX, mnuQUIT, mnuBAR, mnuLASTMENU, mnuUnit, mnuSIMULATOR, mnuSIMSTART,
      mnuTOOLS, mnuCALINERTIA, mnuWEIGHT, mnuEFFICIENCY, mnuFRICTION, mnuDECELERATE, mnuUNITEX,
      mnuQSOPTION, mnuCATALOG, mnuMIKI, mnuDISTANCE, mnuRESULTCOPY, mnuHELP, mnuSHOWHELP,
      mnuWEBCONNECT, mnuABOUT;
  std::array<FakeMenuEntry, 4> mnuLAST;
  std::array<FakeMenuEntry, 3> mnuSIInch;
  std::array<FakeMenuEntry, 7> mnuINERTIA;
  std::array<FakeMenuEntry, 2> mnuINERTIAE, mnuINERTIAS, mnuROPTION3, mnuROPTION4;
  std::array<FakeMenuEntry, 3> mnuROPTION;
  std::array<FakeMenuEntry, 6> mnuUnits;
};

}  // namespace testing_support

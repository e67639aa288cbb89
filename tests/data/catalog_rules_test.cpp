// Every rule of the program that is keyed to particular catalog values (series
// Ids, file stems, comment types, names and name patterns, variants, markers),
// held against the shipped data folder: one row per rule. Each row asserts
// that the shipped files carry the rule's key; a rule whose code runs without
// a window is made to fire on the shipped data. A row whose rule lives in a
// window that is not built yet says so, and a row whose rule the program never
// reaches says why.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "calc/runs/runs_env.h"
#include "calc/state/calc_context.h"
#include "data/amp_master.h"
#include "data/catalog_files.h"
#include "data/catalog_links.h"
#include "data/catalog_names.h"
#include "data/code_tables.h"
#include "data/default_machines.h"
#include "data/kdf_file.h"
#include "data/mot_master.h"
#include "data/motor_options.h"
#include "data/qso_file.h"
#include "data/setup_state.h"
#include "results/advice_notes.h"
#include "results/result_comments.h"
#include "results/result_copy_xml.h"
#include "results/result_presentation.h"
#include "services/lang_texts.h"
#include "support/fake_catalog_view.h"
#include "support/fake_controls.h"
#include "support/fake_select_views.h"
#include "ui/main/calculate_checks.h"
#include "ui/main/main_state.h"
#include "ui/select/catalog_form.h"
#include "ui/select/mot_option_form.h"
#include "ui/select/multi_axis_regen.h"

namespace {

using testing_support::FakeButton;
using testing_support::FakeList;
using testing_support::FakeTextBox;

const std::string kData = std::string(KALVE_SYSDATA) + "/";

double R(int n) {
  return MSIZCAL::gCalcResults[static_cast<std::size_t>(n)];
}
double X(int n) {
  return MSIZCAL::gCalcRaw[static_cast<std::size_t>(n)];
}

bool EndsWith(const std::string& s, const std::string& tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}
bool Has(const std::string& s, const std::string& part) {
  return s.find(part) != std::string::npos;
}
// The 1-based substring of the runtime's Mid, which the file-name rules use.
std::string Mid(const std::string& s, std::size_t from, std::size_t n = std::string::npos) {
  return from - 1 < s.size() ? s.substr(from - 1, n) : std::string();
}

class CatalogRules;
struct Line;
using Check = std::function<void(CatalogRules&)>;

enum class Reach {
  Fires,        // the rule runs here on the shipped data
  NotBuiltYet,  // the rule lives in a window that is not built yet: the key is checked
  NeverReached  // the program never reaches the rule: the key is checked
};

struct Rule {
  const char* id;
  Reach reach;
  const char* reason;  // why the rule is not made to fire here
  Check check;
};

class CatalogRules : public testing_support::RunsEnv, public ::testing::WithParamInterface<Rule> {
 public:
  using RunsEnv::MakeCurrent;
  using RunsEnv::OutputChosenAutomatically;
  using RunsEnv::Overlay;
  using RunsEnv::RunAuto;
  using RunsEnv::RunManual;
  using RunsEnv::Start;
  using RunsEnv::ui;
  void SetUp() override {
    RunsEnv::SetUp();
    Start(KALVE_SYSDATA);
    app::InstallMainWindow(&rules);
    QTNMAIN::gMechKind = 0;
    OutputChosenAutomatically(false);
  }

  CAmpMaster& Amp() { return manager->AmpIndex(); }
  CMotMaster& Mot() { return manager->MotIndex(); }
  std::string Text(int32_t n) { return manager->Langs(n); }

  const AmpSeriesRecord& AmpSeries(int16_t id) {
    EXPECT_TRUE(Amp().ChkAmpIdIn(id)) << "amplifier Id " << id;
    return Amp().IndexRows()[static_cast<std::size_t>(Amp().GetAmpIdToDsp(id))];
  }
  int16_t AmpDsp(int16_t id) { return Amp().GetAmpIdToDsp(id); }
  const MotSeriesRecord& MotSeries(int16_t id) {
    EXPECT_TRUE(Mot().ChkMotIdIn(id)) << "motor Id " << id;
    return Mot().IndexRows()[static_cast<std::size_t>(Mot().GetMotIdToDsp(id))];
  }
  int16_t MotDsp(int16_t id) { return Mot().GetMotIdToDsp(id); }
  // The current machine without an amplifier and with its output chosen
  // automatically, and the motor series selected as the series dialog
  // selects it before the option dialog opens.
  SeriesSelection OptionDialogOn(int16_t motId) {
    MechRecord& r = QTNMAIN::gMechData[static_cast<std::size_t>(QTNMAIN::gMechKind)];
    r.OutPowerMode = 1;
    r.OutPowerIndex = -1;
    r.TorqueUp = 0;
    QTNMAIN::gOutPowerAuto = 1;
    QTNMAIN::gSelMotPower = 0;
    Mot().InitSelectMotor(0, -1, -1);
    Mot().ListIndex(MotDsp(motId));
    SeriesSelection s;
    s.MotId = motId;
    return s;
  }
  int16_t MotIdOf(const std::string& name) {
    for (const MotSeriesRecord& s : Mot().IndexRows())
      if (s.SeriesName == name) return s.Id;
    ADD_FAILURE() << "no motor series " << name;
    return -1;
  }

  static std::vector<CombRecord> AmpFile(const std::string& name) {
    std::vector<CombRecord> rows;
    FileCtrls::ReadAmpDataFile(kData + name, rows);
    rows.pop_back();  // the empty last element
    return rows;
  }
  static std::vector<MotorRecord> MotFile(const std::string& name, bool linear = false) {
    const int16_t kind = QTNMAIN::gMechKind;
    if (linear) QTNMAIN::gMechKind = 11;
    std::vector<MotorRecord> rows;
    FileCtrls::ReadMotDataFile(kData + name, rows, QTNMAIN::gMechKind);
    QTNMAIN::gMechKind = kind;
    rows.pop_back();
    return rows;
  }
  static std::vector<AmpSeriesRecord> LinearAmpIndex() {
    std::vector<AmpSeriesRecord> rows;
    FileCtrls::ReadAmpIndexFile(kData + "AMPINDX_LM.ADT", rows);
    rows.pop_back();
    return rows;
  }
  static std::vector<MotSeriesRecord> LinearMotIndex() {
    std::vector<MotSeriesRecord> rows;
    FileCtrls::ReadMotIndexFile(kData + "MOTINDX_LM.MDT", rows);
    rows.pop_back();
    return rows;
  }

  // The data-file stem of one rated-speed entry without an amplifier.
  static std::string Stem(const MotSeriesRecord& s, std::size_t entry,
                          const std::string& amp = "") {
    std::string type;
    return MSIZCAL::GetMotListFileName(type, s, s.RpmEntries[entry], amp);
  }
  // Every model of a motor series, from the data files of all its entries.
  std::vector<MotorRecord> Models(const MotSeriesRecord& s) {
    std::vector<MotorRecord> all;
    for (std::size_t e = 0; e < 6 && !s.RpmEntries[e].empty(); ++e)
      for (const MotorRecord& m : MotFile(Stem(s, e) + ".MDT")) all.push_back(m);
    return all;
  }
  std::vector<MotorRecord> AllModels() {
    std::vector<MotorRecord> all;
    for (const MotSeriesRecord& s : Mot().IndexRows())
      if (!s.SeriesName.empty())
        for (const MotorRecord& m : Models(s)) all.push_back(m);
    return all;
  }

  // The record source of the catalog while a record is current; torque-up and
  // output position as given.
  void CurrentRecord(int16_t torqueUp, int16_t outPowerIndex = 0) {
    catalog::CurrentRecordSource source;
    source.torqueUp = [torqueUp] { return torqueUp; };
    source.ampSeriesText = [] { return std::string(); };
    source.outPowerIndex = [outPowerIndex] { return outPowerIndex; };
    catalog::InstallCurrentRecordSource(source);
  }

  // The example drive of kind 10, given by its torques, on an amplifier and a
  // motor series at a rated-speed entry (from 1), with a base torque [N m].
  MechRecord TorqueDrive(int16_t ampId, int16_t motId, int16_t entry, double torque) {
    MechRecord r = testing_support::DefaultRecord(10);
    r.AmpCode = static_cast<int16_t>((1 << 8) + ampId + 1);
    r.MotorCode = static_cast<int16_t>((entry << 8) + motId + 1);
    r.ParamText[0] = rt::Format(torque, "0.000");
    return r;
  }
  // A manual check of the output with the base torque at which the load
  // ratio R[14] comes to the target, found by halving; the run state is that
  // of the last check.
  void ManualAtLoadRatio(MechRecord r, double output, double target) {
    double low = 0, high = 2000;
    for (int i = 0; i < 40; ++i) {
      const double mid = (low + high) / 2;
      r.ParamText[0] = rt::Format(mid, "0.000");
      MakeCurrent(r);
      RunManual(output);
      ASSERT_EQ(MSIZCAL::gCalcError, 0) << MSIZCAL::gCalcMessages[0];
      if (R(14) < target)
        low = mid;
      else
        high = mid;
    }
    EXPECT_NEAR(R(14), target, 0.5);
  }
  // The result comment of an amplifier model of series `id` at an effective
  // load, for the current record of kind 0.
  std::string Comment(int16_t id, const std::string& amp, const std::string& eff,
                      const std::string& motor = "") {
    QTNMAIN::gMechKind = 0;
    QTNMAIN::gMechData[0].AmpCode = static_cast<int16_t>((1 << 8) + id + 1);
    QTNMAIN::gMechData[0].ResultMotor = motor;
    return QTNMAIN::ResultComent(amp, eff, 1);
  }
  std::string Lines(int32_t a, int32_t b) { return Text(a) + "\r\n" + Text(b); }
  // The series note under the series panel for the amplifier series `id`.
  std::string SeriesNote(int16_t id) {
    QTNMAIN::gMechKind = 0;
    QTNMAIN::gMechData[0] = testing_support::DefaultRecord(0);
    QTNMAIN::gMechData[0].AmpCode = static_cast<int16_t>((1 << 8) + id + 1);
    rules.seriesNote = "untouched";
    manager->User().UpdateSeriesStatus(true, 0);
    return rules.seriesNote;
  }

  // Catalog text k of the motors names the model of amplifier series `id`
  // that serves the motor's output, and some motor has one.
  void CatalogTextNamesModelsOf(std::size_t k, int16_t id) {
    std::vector<CombRecord> rows = AmpFile(AmpSeries(id).DatFil + ".ADT");
    int named = 0;
    for (const MotorRecord& m : AllModels()) {
      if (m.CatalogText[k].empty()) continue;
      ++named;
      bool found = false;
      for (const CombRecord& c : rows) found = found || c.Model == m.CatalogText[k];
      EXPECT_TRUE(found) << m.ModelName << " text " << k << " " << m.CatalogText[k];
    }
    EXPECT_GT(named, 0) << "catalog text " << k;
  }

  // The catalog viewer's motor view of a series type, as the user opens it.
  struct Viewer {
    testing_support::FakeCatalogView view;
    testing_support::FakeGrid grid;
    uiselect::CatalogForm form{view, grid};
    int32_t Column(const std::string& model) const {
      for (int32_t c = 1; c < grid.Cols(); ++c)
        if (grid.TextMatrix(0, c) == model) return c;
      ADD_FAILURE() << "no column " << model;
      return 0;
    }
  };
  void Show(Viewer& v, const std::string& series, const std::string& rpm = "") {
    v.form.Load();
    for (int16_t i = 0; i < Mot().CatalogTypeCount(); ++i) {
      const CatalogTypeRecord& t = Mot().CatalogTypes()[static_cast<std::size_t>(i)];
      if (t.SeriesName == series && (rpm.empty() || t.RpmText == rpm)) {
        v.view.SelectSeries(i);
        v.form.SeriesClicked();
        return;
      }
    }
    ADD_FAILURE() << "no catalog type " << series << " " << rpm;
  }
  // The viewer on the linear catalog: the linear indexes are loaded while
  // kind 11 is current, and the rotary ones again afterwards.
  void ShowLinear(Viewer& v) {
    QTNMAIN::gAmpIndexFileName = "AMPINDX_LM.ADT";
    QTNMAIN::gMotIndexFileName = "MOTINDX_LM.MDT";
    QTNMAIN::gMechKind = 11;
    ASSERT_TRUE(manager->IdxFlLdCl(0));
    Show(v, "LM-RG", "2 m/s");
    QTNMAIN::gAmpIndexFileName = "AMPINDX.ADT";
    QTNMAIN::gMotIndexFileName = "MOTINDX.MDT";
    QTNMAIN::gMechKind = 0;
    ASSERT_TRUE(manager->IdxFlLdCl(0));
  }
  // The viewer's row of an amplifier series shows, for every model, the
  // model's catalog text k, and its title names the series.
  void RowShowsModelsOf(const Viewer& v, int32_t row, std::size_t k, int16_t id,
                        const std::vector<MotorRecord>& models) {
    EXPECT_EQ(v.grid.TextMatrix(row, 0), Amp().GetCATLDispName(Text(1394), id));
    EXPECT_FALSE(v.grid.Hidden(row)) << row;
    for (const MotorRecord& m : models) {
      const std::string text = m.CatalogText[k].empty() ? "---" : m.CatalogText[k];
      EXPECT_EQ(v.grid.TextMatrix(row, v.Column(m.ModelName)), text) << m.ModelName;
    }
  }
  // Loads a multi-axis line as the option calculator does.
  bool LoadLine(const Line& l);
  // The motor and amplifier lines the result panel shows for a chosen motor
  // and amplifier model on a kind-0 record of these series, written into the
  // record as the result presentation keeps them.
  const MechRecord& Present(int16_t ampId, int16_t motId, const std::string& motor, double output,
                            const std::string& amp = "QS-V8-40A", int16_t brake = 0) {
    QTNMAIN::gMechKind = 0;
    MechRecord& r = QTNMAIN::gMechData[0];
    r = testing_support::DefaultRecord(0);
    r.AmpCode = static_cast<int16_t>((1 << 8) + ampId + 1);
    r.MotorCode = static_cast<int16_t>((1 << 8) + motId + 1);
    r.GearCode = 0;
    r.BrakeOpt = brake;
    QTNMAIN::gMotIndexRec = MotSeries(motId);
    QTNMAIN::gAmpSeries = AmpSeries(ampId);
    QTNMAIN::gPowerUnitSmall = " W";
    QTNMAIN::gPowerUnitLarge = " kW";
    MSIZCAL::gCalcError = 0;
    MSIZCAL::gCalcStage = 7;
    MSIZCAL::gSelMotorName = motor;
    MSIZCAL::gSelAmpName = amp;
    MSIZCAL::gSelOutput = output;
    MSIZCAL::gRegenOptionUsed = 0;
    QTNMAIN::ShowResults("on");
    return r;
  }
  // The boxes a note procedure shows.
  std::vector<testing_support::FakeUi::Box> Notes(void (*note)()) {
    ui.boxes.clear();
    note();
    return ui.boxes;
  }

  testing_support::RecordingMainWindow rules;
};

// The texts of the AC multi-axis lines' motor-list entries: the drive-unit
// data files by the loader's rule (characters 1-2, then from the 4th on).
std::string EntryFile(const std::string& entry, const std::string& suffix = "") {
  const std::string e = entry.substr(0, entry.find('['));
  return e.substr(0, 2) + Mid(e, 4) + suffix + ".MDT";
}

// The multi-axis lines as the option calculator loads them.
struct Line {
  const char* name;
  const char* unitFile;
  const char* suffix;  // "T", "F" for the DC models
  const char* linearUnits;
};
const Line kLines[] = {{"QS-V6W-B", "QSV6W.ADT", "", "QSV6WLM.ADT"},
                       {"QS-V8W2-B", "QSV8W2.ADT", "", "QSV8W2LM.ADT"},
                       {"QS-V8W3-B", "QSV8W3.ADT", "", "QSV8W3LM.ADT"},
                       {"QS-V6W-0202KR4(DC24V)", "QSV6WT.ADT", "T", ""},
                       {"QS-V6W-0202KR4(DC48V)", "QSV6WF.ADT", "F", ""},
                       {"QS-V8W2-0202K4(DC24V)", "QSV8W2T.ADT", "T", ""},
                       {"QS-V8W2-0202K4(DC48V)", "QSV8W2F.ADT", "F", ""}};

bool CatalogRules::LoadLine(const Line& l) {
  const std::string name = l.name;
  QTNMAIN::gOptionToolMode = Has(name, "QS-V8W") ? 2 : 0;
  QTNMAIN::gOptionToolIndex = Has(name, "(DC") ? 1 : 0;
  const bool loaded =
      Amp().InitMultiAxisAmp(Has(name, "QS-V8W3") ? "3" : "2", Has(name, "DC48V") ? 1 : 0);
  QTNMAIN::gOptionToolMode = 0;
  QTNMAIN::gOptionToolIndex = 0;
  return loaded;
}

const AmpSeriesRecord* Named(const std::vector<AmpSeriesRecord>& rows, const std::string& name) {
  for (const AmpSeriesRecord& r : rows)
    if (r.SeriesName == name) return &r;
  return nullptr;
}

// Every model of a line's rotary motor files that the line serves, with the
// file's suffix.
std::vector<MotorRecord> LineModels(const AmpSeriesRecord& a, const std::string& suffix) {
  std::vector<MotorRecord> out;
  for (std::size_t k = 0; k < 14 && !a.MotorSeries[k].empty(); ++k)
    for (const MotorRecord& m : CatalogRules::MotFile(EntryFile(a.MotorSeries[k], suffix)))
      for (int i = 0; i <= a.OutLast; ++i)
        if (a.Outputs[static_cast<std::size_t>(i)] == m.RatedOutput) out.push_back(m);
  return out;
}

// The file-name rules of the option calculator's regenerative calculation,
// as the calculation applies them.
std::string FileOfModel(const std::string& line, const std::string& m, const std::string& dc) {
  const uiselect::AxisLine l = line == "QS-V5M"      ? uiselect::AxisLine::V5M
                               : Has(line, "QS-V8W") ? uiselect::AxisLine::V8W
                                                     : uiselect::AxisLine::V6W;
  const uiselect::MotorFile f = uiselect::MotorFileOf(l, !dc.empty(), dc == "F" ? 1 : 0, m);
  EXPECT_TRUE(f.ok) << m;
  return f.stem;
}

void ModelsFindTheirFiles(CatalogRules& t, const std::vector<std::string>& lines,
                          const std::function<bool(const std::string&)>& which) {
  int checked = 0;
  for (const std::string& name : lines) {
    const AmpSeriesRecord* a = nullptr;
    for (const AmpSeriesRecord& r : t.Amp().IndexRows())
      if (r.SeriesName == name) a = &r;
    ASSERT_NE(a, nullptr) << name;
    const std::string dc = Has(name, "DC24V") ? "T" : Has(name, "DC48V") ? "F" : "";
    for (const MotorRecord& m : LineModels(*a, dc)) {
      if (!which(m.ModelName)) continue;
      ++checked;
      const std::string file = FileOfModel(name, m.ModelName, dc) + ".MDT";
      bool found = false;
      for (const MotorRecord& f : CatalogRules::MotFile(file))
        found = found || f.ModelName == m.ModelName;
      EXPECT_TRUE(found) << name << ": " << m.ModelName << " is not in " << file;
    }
  }
  EXPECT_GT(checked, 0);
}

const char* const kResults = "the result presentation is not built yet";
const char* const kNotes = "the advice notes after a result are not built yet";
const char* const kViewer = "the catalog viewer is not built yet";
const char* const kFiles = "the main window's file commands are not built yet";

const Rule kRules[] = {
    // ---------------------------------------------------------------- A
    {"A1", Reach::Fires, "",
     [](CatalogRules& t) {
       // Rows 1 to 3 of the motor grid: the series Ids 15, 16, 17 and their
       // models in catalog texts 0 to 2.
       for (int16_t id : {15, 16, 17}) {
         EXPECT_EQ(t.Amp().GetCATLDispName("Amplifier ", id),
                   "Amplifier " + t.AmpSeries(id).CatalogName);
         t.CatalogTextNamesModelsOf(static_cast<std::size_t>(id - 15), id);
       }
       CatalogRules::Viewer v;
       t.Show(v, "RW-ZL", "3000");
       const auto models = CatalogRules::MotFile("RWZL3.MDT");
       t.RowShowsModelsOf(v, 1, 0, 15, models);
       t.RowShowsModelsOf(v, 2, 1, 16, models);
       CatalogRules::Viewer large;
       t.Show(large, "RJ-XGD", "1000");
       t.RowShowsModelsOf(large, 3, 2, 17, CatalogRules::MotFile("RJXGD1.MDT"));
     }},
    {"A2", Reach::Fires, "",
     [](CatalogRules& t) {
       t.CatalogTextNamesModelsOf(4, 14);
       t.CatalogTextNamesModelsOf(5, 11);
       CatalogRules::Viewer v;
       t.Show(v, "RW-ZL", "3000");
       const auto models = CatalogRules::MotFile("RWZL3.MDT");
       t.RowShowsModelsOf(v, 5, 4, 14, models);
       t.RowShowsModelsOf(v, 6, 5, 11, models);
       CatalogRules::Viewer linear;
       t.ShowLinear(linear);
       t.RowShowsModelsOf(linear, 5, 5, 11, CatalogRules::MotFile("LMRG2.MDT", true));
       // Id 11 titles a row of the linear layout too, over catalog text 5.
       const auto lm = CatalogRules::LinearAmpIndex();
       bool linear11 = false;
       for (const AmpSeriesRecord& a : lm) linear11 = linear11 || a.Id == 11;
       EXPECT_TRUE(linear11);
       int named = 0;
       for (const MotorRecord& m : CatalogRules::MotFile("LMRG2.MDT", true))
         named += m.CatalogText[5].empty() ? 0 : 1;
       EXPECT_GT(named, 0);
     }},
    {"A3", Reach::Fires, "",
     [](CatalogRules& t) {
       EXPECT_EQ(t.AmpSeries(12).SeriesName, "QS-VR-A");
       EXPECT_EQ(t.Amp().GetVRSeriesName(), t.AmpSeries(12).CatalogName);
       t.CatalogTextNamesModelsOf(6, 12);
       CatalogRules::Viewer v;
       t.Show(v, "RW-ZG", "3000");
       t.RowShowsModelsOf(v, 7, 6, 12, CatalogRules::MotFile("RWZG3.MDT"));
     }},
    {"A4", Reach::Fires, "",
     [](CatalogRules& t) {
       // The DC windows take imports of these Ids only: 48 V 18 and 25, 24 V
       // 19 and 26.
       for (int16_t id : {18, 25}) EXPECT_TRUE(Has(t.AmpSeries(id).SeriesName, "(DC48V)"));
       for (int16_t id : {19, 26}) EXPECT_TRUE(Has(t.AmpSeries(id).SeriesName, "(DC24V)"));
       for (const AmpSeriesRecord& a : t.Amp().IndexRows())
         if (Has(a.SeriesName, "(DC")) {
           EXPECT_TRUE(a.Id == 18 || a.Id == 19 || a.Id == 25 || a.Id == 26) << a.SeriesName;
         }
     }},
    {"A5", Reach::Fires, "",
     [](CatalogRules& t) {
       const AmpSeriesRecord& a = t.AmpSeries(20);
       for (const CombRecord& c : CatalogRules::AmpFile(a.DatFil + ".ADT"))
         EXPECT_TRUE(EndsWith(c.Model, "/B/C")) << c.Model;
       for (int16_t id : {32, 33}) {
         const MotSeriesRecord& m = t.MotSeries(id);
         std::string type;
         MSIZCAL::GetMotListFileName(type, m, m.RpmEntries[0], "");
         EXPECT_TRUE(t.Amp().CheckMotSelect("", 0, t.AmpDsp(20), type, -1)) << type;
       }
       // With the motors Ids 32 and 33 the result shows the plain model and a
       // note asks for the encoder's type; other motors keep "/B/C".
       for (const CombRecord& c : CatalogRules::AmpFile(a.DatFil + ".ADT")) {
         const std::string plain = c.Model.substr(0, c.Model.size() - 4);
         for (int16_t id : {32, 33})
           EXPECT_EQ(t.Present(20, id, "M", c.Output, c.Model).ResultAmp,
                     plain + " " + QTNMAIN::GetMsgText(105));
         EXPECT_EQ(t.Present(20, 0, "M", c.Output, c.Model).ResultAmp,
                   c.Model + " " + QTNMAIN::GetMsgText(105));
       }
       t.Present(20, 32, "M", 0.1);
       const auto notes = t.Notes(QTNMAIN::ShowAdviceNotes);
       ASSERT_EQ(notes.size(), 1u);
       EXPECT_EQ(notes[0].text, t.Text(3123));
       EXPECT_EQ(notes[0].title, t.Text(3037));
     }},
    {"A6", Reach::Fires, "",
     [](CatalogRules& t) {
       // AmpCode 259 is series Id 2 in its normal variant: a positioning
       // amplifier that winding machines cannot use (error 2191); its other
       // variants pass.
       EXPECT_TRUE(Has(t.AmpSeries(2).Preview[1], "no torque control"));
       EXPECT_FALSE(t.Text(2191).empty());
       for (int16_t k : {8, 9}) {
         MechRecord r = testing_support::DefaultRecord(k);
         EXPECT_NE(r.AmpCode, 259);
         EXPECT_EQ(uimain::CheckCalculateInputs(r, k).number, 0) << k;
         r.AmpCode = 259;
         EXPECT_EQ(uimain::CheckCalculateInputs(r, k).number, 2191) << k;
         r.AmpCode = 2 * 256 + 3;
         EXPECT_EQ(uimain::CheckCalculateInputs(r, k).number, 0) << k;
       }
     }},
    {"A7", Reach::NotBuiltYet, kFiles,
     [](CatalogRules& t) {
       // A "C3" file's code 270 (Id 13, variant 1) becomes 271 (Id 14): the
       // two-axis line that such files stored under Id 13.
       EXPECT_EQ(t.AmpSeries(13).SeriesName, "QS-V8W3-B");
       EXPECT_EQ(t.AmpSeries(14).SeriesName, "QS-V8W2-B");
     }},
    {"A8", Reach::Fires, "",
     [](CatalogRules& t) {
       // Variant 1 is normal: no "()" follows the amplifier of a default machine.
       for (int k = 0; k < 12; ++k) {
         MechRecord r = FileCtrls::NewMechRecord();
         ASSERT_EQ(FileCtrls::ReadKdfFile(kData + "INIDT" + std::to_string(k) + ".KDF", 0, r), 0);
         EXPECT_EQ(r.AmpCode >> 8, 1) << k;
       }
       // The automatic run of the default machine shows its amplifier model
       // as the run chose it, followed by its regenerative device only.
       t.OutputChosenAutomatically(true);
       t.MakeCurrent(testing_support::DefaultRecord(0));
       t.RunAuto();
       ASSERT_EQ(MSIZCAL::gCalcError, 0) << MSIZCAL::gCalcMessages[0];
       const std::string model = MSIZCAL::gSelAmpName;
       QTNMAIN::gAmpSeries =
           t.AmpSeries(static_cast<int16_t>((QTNMAIN::gMechData[0].AmpCode & 255) - 1));
       QTNMAIN::gPowerUnitSmall = " W";
       QTNMAIN::gPowerUnitLarge = " kW";
       const bool option = MSIZCAL::gRegenOptionUsed == 1;
       const std::string device =
           option ? MSIZCAL::gSelRegenOption
                  : QTNMAIN::GetMsgText(MSIZCAL::gRegenOptionUsed == 2 ? 118 : 105);
       QTNMAIN::ShowResults("on");
       EXPECT_EQ(QTNMAIN::gMechData[0].ResultAmp, model + " " + device);
       EXPECT_EQ(QTNMAIN::gMechData[0].ResultAmp.find("()"), std::string::npos);
       // Another variant (written by no part of the program) adds no empty pair.
       EXPECT_EQ(t.Present(0, 0, "M", 0.4, "QS-V8-40A", 0).ResultAmp.find("()"), std::string::npos);
       QTNMAIN::gMechData[0].AmpCode = static_cast<int16_t>((2 << 8) + 1);
       MSIZCAL::gSelAmpName = "QS-V8-40A";
       QTNMAIN::ShowResults("on");
       EXPECT_EQ(QTNMAIN::gMechData[0].ResultAmp, "QS-V8-40A " + QTNMAIN::GetMsgText(105));
     }},
    {"A9", Reach::NeverReached,
     "nothing in the program sets amplifier variant 2; only a data file written elsewhere "
     "carries it, and a shipped machine in it would show \"()\" after its amplifier",
     [](CatalogRules&) {
       for (int k = 0; k < 12; ++k)
         EXPECT_NE(testing_support::DefaultRecord(k).AmpCode >> 8, 2) << k;
     }},
    {"A10", Reach::Fires, "",
     [](CatalogRules&) {
       // The linear amplifier is missing from the code table on purpose and
       // takes the first row's flags, those of the "QS-V8" family.
       const auto lm = CatalogRules::LinearAmpIndex();
       const AmpSeriesRecord* vl = Named(lm, "QS-VL");
       ASSERT_NE(vl, nullptr);
       for (int i = 0; i < QTNMAIN::gAmpCompCount; ++i)
         EXPECT_NE(QTNMAIN::gAmpCompTable[static_cast<std::size_t>(i)].MemCode, vl->Id);
       EXPECT_EQ(QTNMAIN::FindAmpCompRow(vl->Id), 0);
       EXPECT_EQ(QTNMAIN::gAmpCompTable[0].Name, "QS-V8");
       EXPECT_EQ(QTNMAIN::gAmpCompTable[0].Flag, 1);
     }},
    // ---------------------------------------------------------------- B
    {"B1", Reach::Fires, "",
     [](CatalogRules& t) {
       for (int16_t id : {47, 48})
         for (const MotorRecord& m : t.Models(t.MotSeries(id))) {
           EXPECT_TRUE(EndsWith(m.ModelName, "J")) << m.ModelName;
           EXPECT_NE(m.BrakeAvail[0] * m.BrakeAvail[1], 0) << m.ModelName;
           // With brake the last "J" becomes "BJ".
           const std::string braked = m.ModelName.substr(0, m.ModelName.size() - 1) + "BJ [";
           EXPECT_EQ(t.Present(0, id, m.ModelName, m.RatedOutput, "QS-V8-40A", 1)
                         .ResultMotor.rfind(braked, 0),
                     0u)
               << m.ModelName;
         }
     }},
    {"B2", Reach::Fires, "",
     [](CatalogRules& t) {
       for (int16_t id : {47, 48}) EXPECT_FALSE(t.Models(t.MotSeries(id)).empty());
       for (int n = 3129; n <= 3135; ++n) EXPECT_FALSE(t.Text(n).empty()) << n;
       // Automatic output: the five lines ending 3132, 3133; a checked output
       // only when its effective load is over the limit, ending 3134, 3135.
       for (int16_t id : {47, 48}) {
         const MotorRecord m = t.Models(t.MotSeries(id)).front();
         t.Present(0, id, m.ModelName, m.RatedOutput);
         QTNMAIN::gOutPowerAuto = 1;
         MSIZCAL::gJudgeWarn = 0;
         auto notes = t.Notes(QTNMAIN::ShowOutputPowerNote);
         ASSERT_EQ(notes.size(), 1u) << id;
         EXPECT_TRUE(EndsWith(notes[0].text, t.Lines(3132, 3133))) << notes[0].text;
         QTNMAIN::gOutPowerAuto = 0;
         EXPECT_TRUE(t.Notes(QTNMAIN::ShowOutputPowerNote).empty());
         MSIZCAL::gJudgeWarn = 1;
         notes = t.Notes(QTNMAIN::ShowOutputPowerNote);
         ASSERT_EQ(notes.size(), 1u) << id;
         EXPECT_TRUE(EndsWith(notes[0].text, t.Lines(3134, 3135))) << notes[0].text;
         MSIZCAL::gJudgeWarn = 0;
       }
     }},
    {"B3", Reach::Fires, "",
     [](CatalogRules& t) {
       t.CurrentRecord(1);
       for (int16_t id : {51, 52}) {
         const MotSeriesRecord& s = t.MotSeries(id);
         EXPECT_NE(s.UpFlag, "0");
         for (std::size_t e = 0; e < s.UpFlag.size(); ++e)
           if (s.UpFlag[e] == '1') {
             EXPECT_TRUE(EndsWith(CatalogRules::Stem(s, e, "UP"), "UP"));
           }
       }
       EXPECT_FALSE(t.Text(3136).empty());
       // The torque-up motors of these series come with their note.
       for (int16_t id : {51, 52, 0})
         for (int16_t up : {0, 1, 2}) {
           t.Present(0, id, "M", 1);
           QTNMAIN::gMechData[0].TorqueUp = up;
           const auto notes = t.Notes(QTNMAIN::ShowMotorCodeNote);
           ASSERT_EQ(notes.size(), up == 1 && id != 0 ? 1u : 0u) << id << " " << up;
           if (!notes.empty()) {
             EXPECT_EQ(notes[0].text, t.Text(3136));
           }
         }
     }},
    // ---------------------------------------------------------------- C
    {"C1", Reach::Fires, "",
     [](CatalogRules& t) {
       const struct {
         int16_t id;
         const char* stem;
         std::string note;
       } notes[] = {{17, "QSV5SA", QTNMAIN::GetMsgText(1454)},
                    {16, "QSV6A", t.Text(1524)},
                    {9, "QSV6A4", t.Text(1525)},
                    {15, "QSV8A", t.Text(1553)},
                    {8, "QSV8A4", t.Text(1554)},
                    {10, "QSVT", t.Text(1555)},
                    {0, "QSV8", ""}};
       for (const auto& n : notes) {
         EXPECT_EQ(t.AmpSeries(n.id).DatFil, n.stem);
         EXPECT_EQ(t.SeriesNote(n.id), n.note) << n.stem;
         if (n.id != 0) {
           EXPECT_FALSE(n.note.empty()) << n.stem;
         }
       }
     }},
    {"C2", Reach::Fires, "",
     [](CatalogRules& t) {
       // "RY-XLD" models of 1000 r/min end in "10": 90 % load ratio at most.
       const int16_t ryxld = t.MotIdOf("RY-XLD");
       EXPECT_EQ(t.MotSeries(ryxld).DatFil, "RYXLD");
       t.ManualAtLoadRatio(t.TorqueDrive(6, ryxld, 1, 0), 5.5, 95);
       EXPECT_TRUE(EndsWith(MSIZCAL::gSelMotorName, "10")) << MSIZCAL::gSelMotorName;
       EXPECT_EQ(MSIZCAL::gJudgeWarn, 4);
       // The same load on a 2000 r/min model is within its limit.
       t.ManualAtLoadRatio(t.TorqueDrive(6, ryxld, 2, 0), 7.5, 95);
       EXPECT_EQ(MSIZCAL::gJudgeWarn, 0);
     }},
    {"C3", Reach::Fires, "",
     [](CatalogRules& t) {
       // The 37 kW "RJ-XGD" model takes at most 75 % of its rated torque in
       // the motoring parts.
       EXPECT_EQ(t.MotSeries(6).DatFil, "RJXGD");
       t.ManualAtLoadRatio(t.TorqueDrive(6, 6, 3, 0), 37, 85);
       EXPECT_GT(X(309) / R(61) * 100, 75);
       EXPECT_EQ(MSIZCAL::gJudgeWarn, 3);
       t.ManualAtLoadRatio(t.TorqueDrive(6, 6, 3, 0), 30, 85);
       EXPECT_EQ(MSIZCAL::gJudgeWarn, 0);
     }},
    {"C4", Reach::Fires, "",
     [](CatalogRules&) {
       for (const char* f : {"RMZWV6.MDT", "RMZWV5.MDT", "RMPWV6.MDT"})
         for (const MotorRecord& m : CatalogRules::MotFile(f)) EXPECT_LT(m.EffLoadLimit, 100) << f;
       for (const MotorRecord& m : CatalogRules::MotFile("RWZL3.MDT"))
         EXPECT_EQ(m.EffLoadLimit, 100);
     }},
    {"C5", Reach::Fires, "",
     [](CatalogRules& t) {
       t.CurrentRecord(1);
       const struct {
         const char* series;
         std::size_t entry;
         const char* amp;
         int16_t amp100V;
         const char* stem;
       } cases[] = {{"RW-ZM", 1, "", 0, "RWZM1M"},
                    {"RW-ZH", 1, "", 0, "RWZH10"},
                    {"RW-ZT4", 0, "", 0, "RWZT34"},
                    {"RW-ZT4", 1, "", 0, "RWZT24"},
                    {"RW-ZL", 0, "QS-V8 (100V)", 1, "RWZL31"},
                    {"RW-ZL", 0, "QS-V6W-0202KR4(DC48V)", 0, "RWZL3F"},
                    {"RW-ZL", 0, "QS-V8W2-0202K4(DC24V)", 0, "RWZL3T"},
                    {"RW-ZL", 0, "QS-VR-A", 0, "RWZLVR3"},
                    {"RW-ZG", 0, "QS-VR-A", 0, "RWZGVR3"},
                    {"RW-ZS", 0, "QS-VR-A", 0, "RWZS3"},  // no "VR" file: the plain one
                    {"RN-YU", 0, "QS-V8", 0, "RNYU3UP"},
                    {"RN-YU", 1, "", 0, "RNYU3UP"},
                    {"DQ-NGW", 0, "UP", 0, "DQNGW3UP"}};
       for (const auto& c : cases) {
         QTNMAIN::gAmp100V = c.amp100V;
         const std::string stem =
             CatalogRules::Stem(t.MotSeries(t.MotIdOf(c.series)), c.entry, c.amp);
         EXPECT_EQ(stem, c.stem) << c.series << " " << c.amp;
         EXPECT_FALSE(CatalogRules::MotFile(stem + ".MDT").empty()) << stem;
       }
     }},
    {"C6", Reach::Fires, "",
     [](CatalogRules& t) {
       const struct {
         int16_t amp;
         const char* motor;
         int16_t entry;
         int16_t torqueUp;
         const char* file;
       } cases[] = {{0, "RW-ZL", 1, 0, "QSV8RWZL3.ADT"},    {0, "RW-ZM", 2, 0, "QSV8RWZM1m.ADT"},
                    {4, "RW-ZT4", 1, 0, "QSV8RWZT34.ADT"},  {3, "RW-ZL", 1, 0, "QSV8RWZL31.ADT"},
                    {19, "RW-ZL", 1, 0, "QSV6WRWZL3T.ADT"}, {0, "RN-YU", 1, 1, "QSV8RNYU3UP.ADT"},
                    {10, "RW-ZM", 1, 0, "QSVT.ADT"}};  // no pair file: the series' own
       for (const auto& c : cases) {
         t.CurrentRecord(c.torqueUp);
         QTNMAIN::gAmpSeries = t.AmpSeries(c.amp);
         QTNMAIN::gMotSeries = t.MotSeries(t.MotIdOf(c.motor));
         const std::string file =
             MSIZCAL::GetCombFileName(QTNMAIN::gAmpSeries.DatFil, c.motor, 3, c.entry);
         EXPECT_EQ(file, c.file);
         EXPECT_FALSE(CatalogRules::AmpFile(file).empty()) << file;
       }
       // Kind 11: the entry "2 m/s" gives the code 2.
       QTNMAIN::gMechKind = 11;
       QTNMAIN::gAmpSeries = *Named(CatalogRules::LinearAmpIndex(), "QS-VL");
       QTNMAIN::gMotSeries = CatalogRules::LinearMotIndex()[0];
       EXPECT_EQ(MSIZCAL::GetCombFileName("QSVL", "LM-RG", 3, 1), "QSVLLMRG2.ADT");
       EXPECT_FALSE(CatalogRules::AmpFile("QSVLLMRG2.ADT").empty());
     }},
    {"C7", Reach::Fires, "",
     [](CatalogRules& t) {
       // The torque-up pair files, named alike by the three rules: the whole
       // amplifier stem with the torque-up motor stem, the stem less a last
       // "1" or "4" with the motor stem and "UP", and the pair rule.
       t.CurrentRecord(1);
       const struct {
         int16_t amp;
         const char* motor;
         int16_t entry;
       } pairs[] = {{0, "RN-YU", 1}, {0, "RN-YZ", 1}, {1, "RN-YW", 2}};
       for (const auto& p : pairs) {
         QTNMAIN::gAmpSeries = t.AmpSeries(p.amp);
         QTNMAIN::gMotSeries = t.MotSeries(t.MotIdOf(p.motor));
         const std::string stem = QTNMAIN::gAmpSeries.DatFil;
         const std::string up =
             CatalogRules::Stem(QTNMAIN::gMotSeries, static_cast<std::size_t>(p.entry - 1), "UP");
         const std::string file = MSIZCAL::GetCombFileName(stem, p.motor, 3, p.entry);
         EXPECT_EQ(file, stem + up + ".ADT");
         const std::string base =
             EndsWith(stem, "1") || EndsWith(stem, "4") ? stem.substr(0, stem.size() - 1) : stem;
         EXPECT_EQ(file, base + up.substr(0, up.size() - 2) + "UP.ADT");
         EXPECT_FALSE(CatalogRules::AmpFile(file).empty()) << file;
       }
     }},
    {"C8", Reach::Fires, "",
     [](CatalogRules& t) {
       // The loaders of the option calculator load every shipped line.
       QTNMAIN::gMechKind = 4;
       EXPECT_TRUE(t.Amp().InitQSV5M());
       for (const Line& l : kLines) EXPECT_TRUE(t.LoadLine(l)) << l.name;
       EXPECT_EQ(QTNMAIN::gMechKind, 4);
       const auto lm = CatalogRules::LinearAmpIndex();
       const AmpSeriesRecord& v5m = t.AmpSeries(7);
       EXPECT_EQ(v5m.SeriesName, "QS-V5M");
       EXPECT_GE(CatalogRules::AmpFile("QSV5M.ADT").size(), 2u);
       EXPECT_FALSE(LineModels(v5m, "").empty());
       for (const Line& l : kLines) {
         SCOPED_TRACE(l.name);
         const AmpSeriesRecord* a = Named(t.Amp().IndexRows(), l.name);
         ASSERT_NE(a, nullptr);
         EXPECT_GE(CatalogRules::AmpFile(l.unitFile).size(), 2u);
         for (std::size_t k = 0; k < 14 && !a->MotorSeries[k].empty(); ++k)
           EXPECT_FALSE(CatalogRules::MotFile(EntryFile(a->MotorSeries[k], l.suffix)).empty())
               << a->MotorSeries[k];
         if (*l.linearUnits) {
           const AmpSeriesRecord* linear = Named(lm, l.name);
           ASSERT_NE(linear, nullptr);
           EXPECT_FALSE(CatalogRules::AmpFile(l.linearUnits).empty());
           for (std::size_t k = 0; k < 14 && !linear->MotorSeries[k].empty(); ++k)
             EXPECT_FALSE(CatalogRules::MotFile(EntryFile(linear->MotorSeries[k]), true).empty());
         }
       }
     }},
    {"C9", Reach::Fires, "",
     [](CatalogRules& t) {
       ModelsFindTheirFiles(t, {"QS-V5M"}, [](const std::string&) { return true; });
     }},
    {"C10", Reach::Fires, "",
     [](CatalogRules& t) {
       ModelsFindTheirFiles(t, {"QS-V6W-B", "QS-V8W2-B", "QS-V8W3-B"},
                            [](const std::string& m) { return !Has(m, "DQ-N"); });
     }},
    {"C11", Reach::Fires, "",
     [](CatalogRules& t) {
       ModelsFindTheirFiles(t,
                            {"QS-V6W-0202KR4(DC24V)", "QS-V6W-0202KR4(DC48V)",
                             "QS-V8W2-0202K4(DC24V)", "QS-V8W2-0202K4(DC48V)"},
                            [](const std::string&) { return true; });
     }},
    {"C12", Reach::Fires, "",
     [](CatalogRules& t) {
       ModelsFindTheirFiles(t, {"QS-V6W-B", "QS-V8W2-B", "QS-V8W3-B"},
                            [](const std::string& m) { return Has(m, "DQ-N"); });
       // Both kinds of direct-drive name are served.
       bool ngw = false, other = false;
       for (const MotorRecord& m : LineModels(*Named(t.Amp().IndexRows(), "QS-V8W2-B"), "")) {
         ngw = ngw || Has(m.ModelName, "DQ-NGW");
         other = other || (Has(m.ModelName, "DQ-N") && !Has(m.ModelName, "DQ-NGW"));
       }
       EXPECT_TRUE(ngw && other);
     }},
    {"C13", Reach::Fires, "",
     [](CatalogRules&) {
       std::set<char> ends;
       for (const char* file : {"LMRG2.MDT", "LMRG3.MDT"})
         for (const MotorRecord& m : CatalogRules::MotFile(file, true)) {
           const std::string name = FileOfModel("QS-V6W-B", m.ModelName, "") + ".MDT";
           EXPECT_EQ(name, file) << m.ModelName;
           ends.insert(m.ModelName.back());
         }
       EXPECT_EQ(ends, (std::set<char>{'M', 'P'}));
     }},
    {"C14", Reach::Fires, "",
     [](CatalogRules&) {
       std::vector<RegenOptionRecord> options;
       EXPECT_GE(FileCtrls::ReadRegenOptionFile(kData + "QSZCV5M.RDT", options), 2);
       ASSERT_GE(FileCtrls::ReadRegenOptionFile(kData + "QSZC.RDT", options), 2);
       std::set<std::string> names;
       for (const RegenOptionRecord& o : options) names.insert(o.Name);
       for (const Line& l : kLines)
         for (const CombRecord& u : CatalogRules::AmpFile(l.unitFile))
           for (int16_t k = 0; k < u.OptionCount; ++k)
             EXPECT_TRUE(names.count(u.Options[static_cast<std::size_t>(k)])) << u.Model;
     }},
    // ---------------------------------------------------------------- D
    {"D1", Reach::Fires, "",
     [](CatalogRules& t) {
       // Type 1 on "QS-V6", whose models carry their capacity after "QS-V6-".
       EXPECT_EQ(
           QTNMAIN::gAmpCompTable[static_cast<std::size_t>(QTNMAIN::FindAmpCompRow(1))].CommentType,
           1);
       EXPECT_EQ(t.Comment(1, "QS-V6-200A", "80.000%"), t.Text(129));
       EXPECT_EQ(t.Comment(1, "QS-V6-200A", "60.000%"), t.Text(128));
       EXPECT_EQ(t.Comment(1, "QS-V6-500A", "80.000%"), "");
       // No multi-axis line has the type.
       for (int16_t id : {7, 11, 13, 14, 18, 19, 25, 26})
         EXPECT_NE(QTNMAIN::gAmpCompTable[static_cast<std::size_t>(QTNMAIN::FindAmpCompRow(id))]
                       .CommentType,
                   1)
             << id;
     }},
    {"D2", Reach::Fires, "",
     [](CatalogRules& t) {
       bool units444 = false;
       for (const CombRecord& c : CatalogRules::AmpFile("QSV8W3.ADT"))
         units444 = units444 || c.Model == "QS-V8W3-444B";
       EXPECT_TRUE(units444);
       EXPECT_EQ(t.Comment(13, "QS-V8W3-444B", "91.000%"), "");
       EXPECT_EQ(t.Comment(13, "QS-V8W3-444B", "90.000%"), t.Text(128));
       EXPECT_EQ(t.Comment(14, "QS-V8W2-44B", "91.000%"), "");
       EXPECT_EQ(t.Comment(14, "QS-V8W2-77B", "91.000%"), t.Text(128));
     }},
    {"D3", Reach::Fires, "",
     [](CatalogRules& t) {
       // Type 6 on "QS-V8-A", which drives the flat motors named in the rule.
       std::set<std::string> names;
       for (const MotorRecord& m : t.Models(t.MotSeries(5))) names.insert(m.ModelName);
       EXPECT_TRUE(names.count("RN-YU0136") && names.count("RN-YU0236"));
       EXPECT_TRUE(t.Amp().CheckMotSelect("", 0.1, t.AmpDsp(15), "RN-YU3", -1));
       EXPECT_EQ(t.Comment(15, "QS-V8-10AN", "99.000%", "RN-YU0136"), t.Text(128));
       EXPECT_EQ(t.Comment(15, "QS-V8-20AN", "76.000%", "RN-YU0236"), t.Lines(158, 159));
       EXPECT_EQ(t.Comment(15, "QS-V8-40AN", "51.000%", "RN-YU0436"), t.Lines(158, 159));
     }},
    {"D4", Reach::Fires, "",
     [](CatalogRules& t) {
       EXPECT_EQ(t.Comment(0, "QS-V8-100A", "80.000%"), t.Lines(160, 161));
       EXPECT_EQ(t.Comment(0, "QS-V8-200A", "60.000%"), t.Lines(128, 161));
       EXPECT_EQ(t.Comment(0, "QS-V8-40A", "80.000%"), t.Text(129));
     }},
    {"D5", Reach::Fires, "",
     [](CatalogRules& t) {
       EXPECT_EQ(t.Comment(8, "QS-V8-100AN4", "76.000%"), t.Text(129));  // type 2
       EXPECT_EQ(t.Comment(16, "QS-V6-100AN", "75.000%"), t.Text(129));  // type 4
       EXPECT_EQ(t.Comment(16, "QS-V6-100AN", "76.000%"), "");
       EXPECT_EQ(t.Comment(9, "QS-V6-100AN4", "10.000%"), t.Text(129));  // type 5
     }},
    {"D6", Reach::Fires, "",
     [](CatalogRules& t) {
       // The single-axis "QS-V8" family gets the current and power checks.
       for (int i = 0; i < QTNMAIN::gAmpCompCount; ++i) {
         const QTNMAIN::CompRow& row = QTNMAIN::gAmpCompTable[static_cast<std::size_t>(i)];
         const bool family = row.Name.rfind("QS-V8", 0) == 0 && row.Name.rfind("QS-V8W", 0) != 0;
         EXPECT_EQ(row.Flag, family ? 1 : 0) << row.Name;
       }
       MSIZCAL::gJudgeCurrentNG = 1;
       EXPECT_EQ(t.Comment(0, "QS-V8-40A", "80.000%"), t.Text(2246));
       EXPECT_EQ(t.Comment(14, "QS-V8W2-77B", "80.000%"), t.Text(128));
       MSIZCAL::gJudgeCurrentNG = 0;
     }},
    // ---------------------------------------------------------------- E
    {"E1", Reach::Fires, "",
     [](CatalogRules& t) {
       for (const CombRecord& c : CatalogRules::AmpFile(t.AmpSeries(0).DatFil + ".ADT")) {
         EXPECT_TRUE(Has(c.Model, "QS-V8")) << c.Model;
         // The result copy cuts the series and the capacity off the model.
         QTNMAIN::AmpParts parts{};
         ASSERT_TRUE(QTNMAIN::ParseAmpModel(c.Model, parts)) << c.Model;
         EXPECT_EQ(parts[0], "QS-V8") << c.Model;
         EXPECT_FALSE(parts[1].empty()) << c.Model;
       }
     }},
    {"E2", Reach::Fires, "",
     [](CatalogRules& t) {
       int above = 0;
       for (const CombRecord& c : CatalogRules::AmpFile(t.AmpSeries(6).DatFil + ".ADT")) {
         EXPECT_TRUE(c.Model.rfind("QS-V5S", 0) == 0 && EndsWith(c.Model, "CP")) << c.Model;
         above += c.Output > 7 ? 1 : 0;
         // Above 7 kW the result shows the model without its "-CP".
         const std::string shown = c.Output > 7 ? c.Model.substr(0, c.Model.size() - 3) : c.Model;
         EXPECT_EQ(t.Present(6, 6, "M", c.Output, c.Model).ResultAmp,
                   shown + " " + QTNMAIN::GetMsgText(105));
       }
       EXPECT_GT(above, 0);
     }},
    {"E3", Reach::Fires, "",
     [](CatalogRules& t) {
       // The "QS-V5M" line: 80 % load ratio at most.
       QTNMAIN::gMultiAxisV5M[10] = -1;
       t.ManualAtLoadRatio(t.TorqueDrive(7, t.MotIdOf("RW-ZLA"), 1, 0), 0.4, 85);
       EXPECT_EQ(MSIZCAL::gJudgeWarn, 2);
       EXPECT_EQ(MSIZCAL::gSelAmpName.rfind("QS-V5M", 0), 0u);
     }},
    {"E4", Reach::Fires, "",
     [](CatalogRules& t) {
       // A multi-axis line takes its regenerative option from the calculator.
       QTNMAIN::gMultiAxisV6W[10] = -1;
       t.MakeCurrent(t.TorqueDrive(11, 0, 1, 0.2));
       t.RunManual(0.2);
       ASSERT_EQ(MSIZCAL::gCalcError, 0) << MSIZCAL::gCalcMessages[0];
       EXPECT_EQ(MSIZCAL::gSelAmpName, "QS-V6W-22B");
       EXPECT_EQ(MSIZCAL::gRegenOptionUsed, 0);
       EXPECT_TRUE(MSIZCAL::gSelRegenOption.empty());
     }},
    {"E5", Reach::Fires, "",
     [](CatalogRules& t) {
       EXPECT_EQ(t.SeriesNote(3), "");
       EXPECT_EQ(QTNMAIN::gAmp100V, 1);
       EXPECT_TRUE(Has(t.AmpSeries(3).SeriesName, "(100V)"));
     }},
    {"E6", Reach::Fires, "",
     [](CatalogRules& t) {
       // The compact line drives its own motor series first, so the catalog
       // viewer titles it with its catalog name.
       EXPECT_EQ(t.Amp().MotSerchAmp("RW-ZLA"), t.Amp().GetVRSeriesName());
       t.Amp().InitSelectAmp(0, -1, 0);
       FakeButton button;
       FakeTextBox box;
       const int16_t geared = t.MotDsp(4);
       t.Amp().SetSelectPreview(t.AmpDsp(12), button, box, geared, 0, "General-purpose 03");
       EXPECT_FALSE(button.enabled);
       t.Amp().SetSelectPreview(t.AmpDsp(12), button, box, geared, 1, "General-purpose 03");
       EXPECT_TRUE(button.enabled);
     }},
    {"E7", Reach::Fires, "",
     [](CatalogRules& t) {
       // A "W" line lists the torque-up flat motors of 0.75 kW and 1 kW; their
       // torque-up data is too much for one axis.
       const int16_t rnyw = t.MotIdOf("RN-YW");
       EXPECT_TRUE(t.Amp().CheckMotSelect("", 0.75, t.AmpDsp(14), "RN-YW2", -1));
       EXPECT_TRUE(t.Amp().CheckMotSelect("", 1.0, t.AmpDsp(14), "RN-YW2", -1));
       t.Amp().InitSelectAmp(0, -1, 0);
       FakeButton button;
       FakeTextBox box;
       for (double output : {0.75, 1.0, 0.4}) {
         t.CurrentRecord(1, t.Mot().GetMotOutPowerIndex(output));
         t.Amp().SetSelectPreview(t.AmpDsp(14), button, box, t.MotDsp(rnyw), 0, "");
         EXPECT_EQ(button.enabled, output == 0.4) << output;
         t.Amp().SetSelectPreview(t.AmpDsp(1), button, box, t.MotDsp(rnyw), 0, "");
         EXPECT_TRUE(button.enabled) << output;
       }
     }},
    {"E8", Reach::Fires, "",
     [](CatalogRules& t) {
       CatalogRules::Viewer v;
       t.Show(v, "RW-ZL", "3000");
       EXPECT_EQ(v.grid.TextMatrix(4, 0), t.Text(1394) + "QS-V6 series (200 V)");
       EXPECT_EQ(v.grid.TextMatrix(9, 0), t.Text(1390) + "  " + t.Text(1552));
       EXPECT_TRUE(Has(t.Amp().MotSerchAmp("RW-ZL"), "QS-V8"));
       EXPECT_EQ(t.Amp().MotSerchAmp("RW-ZJ").rfind("QS-V6", 0), 0u);
       EXPECT_FALSE(Has(t.Amp().MotSerchAmp("RW-ZLA"), "QS-V8"));
       int driving = 0;
       for (const MotorRecord& m : t.AllModels()) {
         EXPECT_FALSE(m.CatalogText[8].empty()) << m.ModelName;
         driving += m.CatalogText[3].empty() ? 0 : 1;
       }
       EXPECT_GT(driving, 0);
     }},
    {"E9", Reach::Fires, "",
     [](CatalogRules& t) {
       for (const Line& l : kLines) {
         EXPECT_TRUE(t.LoadLine(l)) << l.name;
         EXPECT_EQ(
             *l.linearUnits != 0,
             t.Amp().QsDrvUnits()[static_cast<std::size_t>(t.Amp().QsDrvUnitCount() - 1)].Output >=
                 100)
             << l.name;
       }
       for (const Line& l : kLines)
         EXPECT_NE(Named(t.Amp().IndexRows(), l.name), nullptr) << l.name;
       const auto lm = CatalogRules::LinearAmpIndex();
       for (const char* n : {"QS-V6W-B", "QS-V8W2-B", "QS-V8W3-B"})
         EXPECT_NE(Named(lm, n), nullptr);
     }},
    {"E10", Reach::Fires, "",
     [](CatalogRules& t) {
       // The sizing's amplifier line of an AC multi-axis line begins with the
       // line and names one of its drive units.
       const struct {
         int16_t id;
         const char* pair;
         const char* line;
       } lines[] = {{11, "QSV6WRWZL3.ADT", "QS-V6W"},
                    {14, "QSV8W2RWZL3.ADT", "QS-V8W"},
                    {13, "QSV8W3RWZS3.ADT", "QS-V8W"}};
       for (const auto& l : lines) {
         std::set<std::string> units;
         for (const CombRecord& u : CatalogRules::AmpFile(t.AmpSeries(l.id).DatFil + ".ADT"))
           units.insert(u.Model);
         for (const CombRecord& c : CatalogRules::AmpFile(l.pair)) {
           EXPECT_EQ(c.Model.rfind(l.line, 0), 0u) << c.Model;
           EXPECT_TRUE(units.count(c.Model)) << c.Model;
         }
       }
     }},
    {"E11", Reach::Fires, "",
     [](CatalogRules& t) {
       ASSERT_TRUE(t.LoadLine(kLines[0]));
       int served = 0;
       for (int16_t i = 0; i < t.Amp().QsMotorCount(); ++i) {
         const MotorRecord& m = t.Amp().QsMotors()[static_cast<std::size_t>(i)].Motor;
         if (m.PrimaryCode == 0) continue;
         EXPECT_TRUE(t.Amp().IsQSV5MMotDrvUnit(i, m.CatalogText[5])) << m.ModelName;
         EXPECT_FALSE(t.Amp().IsQSV5MMotDrvUnit(i, "QS-V6W-L-44") && m.RatedOutput != 400);
         ++served;
       }
       EXPECT_GT(served, 0);
       // The third-generation linear drive units are spelt as every other
       // amplifier, "QS-V6W-L-" and the capacity, which stands in catalog
       // text 5 of the motors they drive.
       const auto units = CatalogRules::AmpFile("QSV6WLM.ADT");
       ASSERT_FALSE(units.empty());
       int matched = 0;
       for (const MotorRecord& m : CatalogRules::MotFile("LMRG2.MDT", true))
         for (const CombRecord& u : units) {
           if (u.Output != m.RatedOutput || u.PrimaryCode != m.PrimaryCode) continue;
           EXPECT_EQ(u.Model.rfind("QS-V6W-L-", 0), 0u) << u.Model;
           const std::string part = u.Model.substr(u.Model.find('-', u.Model.find('-') + 1) + 1);
           EXPECT_TRUE(Has(m.CatalogText[5], part)) << m.ModelName << " " << u.Model;
           ++matched;
         }
       EXPECT_GT(matched, 0);
     }},
    {"E12", Reach::Fires, "",
     [](CatalogRules& t) {
       ASSERT_TRUE(t.LoadLine(kLines[0]));
       int small = 0;
       for (int16_t i = 0; i < t.Amp().QsMotorCount(); ++i)
         if (t.Amp().QsMotors()[static_cast<std::size_t>(i)].Motor.RatedOutput == 0.05) {
           EXPECT_TRUE(t.Amp().IsQSV5MMotDrvUnit(i, "QS-V6W-22B"));
           ++small;
         }
       EXPECT_GT(small, 0);
       // The units list 0.1 kW per axis; a 50 W motor runs on such an axis.
       bool tenth = false, fifty = false;
       for (const CombRecord& u : CatalogRules::AmpFile("QSV6W.ADT")) {
         tenth = tenth || u.Output == 0.1;
         fifty = fifty || u.Output == 0.05;
       }
       EXPECT_TRUE(tenth);
       EXPECT_FALSE(fifty);
       EXPECT_TRUE(t.Amp().IsSeriesAmpOutSupport(11, 0.05));
     }},
    {"E13", Reach::Fires, "",
     [](CatalogRules& t) {
       // The large amplifiers list the supply unit "NL-PW" last; an option
       // "NL-GK" that works on it comes with a note.
       for (const CombRecord& c : CatalogRules::AmpFile("QSV8.ADT"))
         if (c.Output >= 11) {
           EXPECT_EQ(c.Options[static_cast<std::size_t>(c.OptionCount - 1)], "NL-PW") << c.Model;
         }
       // The load inertia at which the regenerative power needs "NL-GK1200",
       // found by halving.
       MechRecord r = t.TorqueDrive(0, 6, 1, 20);
       double low = 0, high = 5000;
       for (int i = 0; i < 40; ++i) {
         const double mid = (low + high) / 2;
         r.ParamText[3] = rt::Format(mid, "0.000");
         t.MakeCurrent(r);
         t.ui.boxes.clear();
         t.RunManual(12);
         ASSERT_EQ(MSIZCAL::gCalcError, 0) << MSIZCAL::gCalcMessages[0];
         if (MSIZCAL::gRegenOptionUsed == 1 && MSIZCAL::gSelRegenOption == "NL-GK1200") break;
         if (MSIZCAL::gRegenOptionUsed == 2 || MSIZCAL::gSelRegenOption == "NL-GK3000")
           high = mid;
         else
           low = mid;
       }
       ASSERT_EQ(MSIZCAL::gSelRegenOption, "NL-GK1200");
       bool noted = false;
       for (const auto& b : t.ui.boxes) noted = noted || Has(b.text, QTNMAIN::GetMsgText(441));
       EXPECT_TRUE(noted);
     }},
    {"E14", Reach::Fires, "",
     [](CatalogRules& t) {
       std::vector<RegenOptionRecord> options;
       ASSERT_GT(FileCtrls::ReadRegenOptionFile(kData + "QSZC4.RDT", options), 0);
       std::set<std::string> tvxb;
       for (const RegenOptionRecord& o : options)
         if (Has(o.Name, "TVXB400")) tvxb.insert(o.Name);
       EXPECT_FALSE(tvxb.empty());
       for (const std::string& name : tvxb) {
         QTNMAIN::OptionParts parts{};
         QTNMAIN::ParseRegenOption(name, parts);
         EXPECT_EQ(parts[0], "TVXB400") << name;
         EXPECT_NE(parts[1], "None") << name;
       }
       int listed = 0;
       for (const CombRecord& c : CatalogRules::AmpFile(t.AmpSeries(4).DatFil + ".ADT"))
         for (int16_t k = 0; k < c.OptionCount; ++k)
           listed += tvxb.count(c.Options[static_cast<std::size_t>(k)]) ? 1 : 0;
       EXPECT_GT(listed, 0);
     }},
    {"E15", Reach::Fires, "",
     [](CatalogRules& t) {
       bool large = false;
       for (const MotorRecord& m : LineModels(t.AmpSeries(7), ""))
         large = large || m.RatedOutput >= 7.5;
       EXPECT_TRUE(large);
     }},
    // ---------------------------------------------------------------- F
    {"F1", Reach::Fires, "",
     [](CatalogRules& t) {
       // With brake the automatic run passes over the "RJ-XGD" motors below
       // 11 kW and stops at one above 22 kW.
       t.OutputChosenAutomatically(true);
       MechRecord light = t.TorqueDrive(6, 6, 1, 1);
       light.BrakeOpt = 1;
       t.MakeCurrent(light);
       t.RunAuto();
       ASSERT_EQ(MSIZCAL::gCalcError, 0) << MSIZCAL::gCalcMessages[0];
       EXPECT_EQ(MSIZCAL::gSelOutput, 12);
       MechRecord heavy = t.TorqueDrive(6, 6, 3, 300);
       heavy.BrakeOpt = 1;
       t.MakeCurrent(heavy);
       t.RunAuto();
       // The catalog lists no braked model above 22 kW (the option dialog
       // refuses the brake there): none is found.
       EXPECT_EQ(MSIZCAL::gCalcError, 1);
       EXPECT_EQ(MSIZCAL::gSelOutput, 0);
       // A catalog that gives the 1000 r/min models above 22 kW a brake
       // stops at the first of them.
       t.Start(t.Overlay("runs/braked_large_motor"));
       app::InstallMainWindow(&t.rules);
       t.OutputChosenAutomatically(true);
       t.MakeCurrent(heavy);
       t.RunAuto();
       EXPECT_EQ(MSIZCAL::gCalcError, 99);
       EXPECT_EQ(t.rules.status, QTNMAIN::GetMsgText(900 + 221));
       // Without brake the same load takes a motor above 22 kW.
       heavy.BrakeOpt = 0;
       t.MakeCurrent(heavy);
       t.RunAuto();
       ASSERT_EQ(MSIZCAL::gCalcError, 0) << MSIZCAL::gCalcMessages[0];
       EXPECT_GT(MSIZCAL::gSelOutput, 22);
     }},
    {"F2", Reach::Fires, "",
     [](CatalogRules& t) {
       // The braked outputs of the first three rated speeds are catalog rows,
       // and the option dialog's brake rule lets each of them pass.
       const MotSeriesRecord& s = t.MotSeries(6);
       const std::vector<std::set<double>> braked = {{6, 8, 12}, {7, 11, 15}, {11, 15, 22}};
       for (std::size_t e = 0; e < 3; ++e) {
         std::set<double> outputs;
         for (const MotorRecord& m : CatalogRules::MotFile(CatalogRules::Stem(s, e) + ".MDT"))
           outputs.insert(m.RatedOutput);
         for (double o : braked[e]) {
           EXPECT_TRUE(outputs.count(o)) << e << " " << o;
           EXPECT_EQ(uiselect::BrakeOutputError(static_cast<int16_t>(e), o), 0) << e << " " << o;
         }
       }
       EXPECT_FALSE(s.RpmEntries[3].empty());
       EXPECT_EQ(uiselect::BrakeOutputError(3, 0), 220);
     }},
    {"F3", Reach::Fires, "",
     [](CatalogRules&) {
       int found = 0;
       for (const MotorRecord& m : CatalogRules::MotFile("DQNGW3UP.MDT"))
         if (Has(m.ModelName, "W004E30")) {
           ++found;
           EXPECT_DOUBLE_EQ(CMotMaster::OutputChangeForTorqueUpDDM(m.ModelName, m.RatedOutput, 1),
                            0.188);
         }
       EXPECT_EQ(found, 1);
     }},
    {"F4", Reach::Fires, "",
     [](CatalogRules& t) {
       // The direct-drive names keep their prefix: 6 characters for "DQ-NGW",
       // 7 for the others.
       for (const MotSeriesRecord& s : t.Mot().IndexRows()) {
         if (s.DDFlag != 1) continue;
         const std::size_t prefix = Has(s.SeriesName, "DQ-NGW") ? 6 : 7;
         EXPECT_EQ(s.SeriesName.size(), prefix) << s.SeriesName;
         for (const MotorRecord& m : t.Models(s)) {
           EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(m.ModelName[prefix])))
               << m.ModelName;
           QTNMAIN::MotorParts parts{};
           QTNMAIN::ParseDDMotModel(m.ModelName, parts);
           EXPECT_EQ(parts[0], s.SeriesName) << m.ModelName;
         }
       }
     }},
    {"F5", Reach::Fires, "",
     [](CatalogRules& t) {
       for (const MotorRecord& m : t.Models(t.MotSeries(5))) {
         EXPECT_EQ(m.ModelName.rfind("RN-YU", 0), 0u);
         // Each model's result comes with the made-to-order note.
         t.Present(0, 5, m.ModelName, m.RatedOutput);
         const auto notes = t.Notes(QTNMAIN::ShowMotorFamilyNote);
         ASSERT_EQ(notes.size(), 1u) << m.ModelName;
         EXPECT_EQ(notes[0].text, t.Lines(3119, 3127));
       }
       t.Present(0, 0, "RW-ZL0430", 0.4);
       EXPECT_TRUE(t.Notes(QTNMAIN::ShowMotorFamilyNote).empty());
     }},
    {"F6", Reach::Fires, "",
     [](CatalogRules& t) {
       EXPECT_EQ(t.MotSeries(0).SeriesName, "RW-ZL");
       EXPECT_EQ(t.MotSeries(2).SeriesName, "RW-ZT4");
       CatalogRules::Viewer v;
       t.Show(v, "RW-ZL", "3000");
       EXPECT_EQ(v.view.status, t.Text(1529));
       EXPECT_TRUE(v.view.noteVisible);
       t.Show(v, "RW-ZT4", "3000");
       EXPECT_EQ(v.grid.widths[1], 1650);
       t.Show(v, "RN-YU", "3000U");
       EXPECT_EQ(v.view.status, t.Text(1547));
       EXPECT_EQ(v.grid.TextMatrix(10, 0), t.Text(1548));
     }},
    {"F7", Reach::Fires, "",
     [](CatalogRules& t) {
       int shaftJ = 0;
       for (const MotorRecord& m : t.AllModels())
         if (Has(m.ModelName, "(J)")) {
           ++shaftJ;
           EXPECT_NE(m.BrakeAvail[0] * m.BrakeAvail[1], 0) << m.ModelName;
           // With brake the mark goes before "(J)".
           std::string braked = m.ModelName;
           braked.replace(braked.find("(J)"), 3, "B(J)");
           EXPECT_EQ(t.Present(0, 0, m.ModelName, m.RatedOutput, "QS-V8-40A", 1)
                         .ResultMotor.rfind(braked + " [", 0),
                     0u)
               << m.ModelName;
         }
       EXPECT_GT(shaftJ, 0);
     }},
    {"F8", Reach::Fires, "",
     [](CatalogRules& t) {
       EXPECT_EQ(CatalogRules::Stem(t.MotSeries(2), 0), "RWZT34");
       EXPECT_TRUE(t.Amp().CompareAmpSeriesRpm(t.AmpDsp(4), 0, "RW-ZT4", "3"));
       EXPECT_FALSE(t.Amp().CompareAmpSeriesRpm(t.AmpDsp(0), 0, "RW-ZT4", "3"));
       EXPECT_EQ(t.Amp().MotSerchAmp("RW-ZT4"), t.AmpSeries(4).CatalogName);
     }},
    {"F9", Reach::Fires, "",
     [](CatalogRules& t) {
       // Every rotary series that a "QS-V8" amplifier drives has rated speeds
       // the result copy knows; the torque-up entry "3000U" is the exception
       // that the torque-up file rule asks for.
       const std::set<std::string> known = {"1000", "1500", "2000", "3000", "6000", "10000"};
       for (const MotSeriesRecord& s : t.Mot().IndexRows()) {
         if (s.SeriesName.empty() || s.DDFlag == 1) continue;
         bool byV8 = false;
         for (std::size_t e = 0; e < 6 && !s.RpmEntries[e].empty(); ++e) {
           std::string type;
           MSIZCAL::GetMotListFileName(type, s, s.RpmEntries[e], "");
           for (const AmpSeriesRecord& a : t.Amp().IndexRows())
             if (Has(a.SeriesName, "QS-V8"))
               byV8 = byV8 || t.Amp().CheckMotSelect("", 0, a.Dsp, type, -1);
         }
         if (!byV8) continue;
         for (std::size_t e = 0; e < 6 && !s.RpmEntries[e].empty(); ++e) {
           EXPECT_TRUE(known.count(s.RpmEntries[e]) || s.RpmEntries[e] == "3000U")
               << s.SeriesName << " " << s.RpmEntries[e];
           // The copy gives the entry's speed code.
           QTNMAIN::gMechKind = 0;
           MechRecord& r = QTNMAIN::gMechData[0];
           r = testing_support::DefaultRecord(0);
           r.MotorCode = static_cast<int16_t>(((e + 1) << 8) + s.Id + 1);
           r.GearCode = 0;
           r.BrakeOpt = 0;
           QTNMAIN::MotorParts parts{};
           ASSERT_TRUE(QTNMAIN::ParseRotaryMotModel(s.SeriesName + "0053", parts));
           EXPECT_EQ(parts[2] == "None", s.RpmEntries[e] == "3000U")
               << s.SeriesName << " " << s.RpmEntries[e];
         }
       }
     }},
    {"F10", Reach::Fires, "",
     [](CatalogRules& t) {
       // One digit per rated speed: torque-up data at 2000 r/min only, which
       // the option dialog offers for that rated speed alone.
       const MotSeriesRecord& s = t.MotSeries(t.MotIdOf("RN-YW"));
       EXPECT_EQ(s.UpFlag, "01");
       EXPECT_TRUE(CatalogRules::MotFile("RNYW3UP.MDT").empty());
       EXPECT_FALSE(CatalogRules::MotFile("RNYW2UP.MDT").empty());
       SeriesSelection sel = t.OptionDialogOn(t.MotIdOf("RN-YW"));
       testing_support::RunOptionDialog(sel, [](testing_support::FakeOptionView& v) {
         EXPECT_EQ(v.L(0).ListCount(), 2);
         v.Choose(0, 0);
         EXPECT_EQ(v.L(6).ListCount(), 0);
         v.Choose(0, 1);
         EXPECT_EQ(v.L(6).ListCount(), 2);
       });
     }},
    {"F11", Reach::Fires, "",
     [](CatalogRules& t) {
       EXPECT_EQ(t.MotSeries(5).RpmEntries[1], "3000U");
       EXPECT_EQ(CatalogRules::Stem(t.MotSeries(5), 1), "RNYU3UP");
     }},
    {"F12", Reach::Fires, "",
     [](CatalogRules& t) {
       QTNMAIN::gSpeedCode.clear();
       EXPECT_TRUE(t.Mot().CheckAmpSelect("", 0.85, t.MotDsp(1), "RW-ZM1M", 1));
       EXPECT_EQ(QTNMAIN::gSpeedCode, "15");
     }},
    {"F13", Reach::NeverReached,
     "the precision-word search runs only for a record without a gear kind, and the results "
     "ask for the word only when the record has one",
     [](CatalogRules& t) {
       const MotSeriesRecord& px = t.MotSeries(11);
       EXPECT_TRUE(Has(px.GearNames[0], QTNMAIN::GetMsgText(1223)));
       QTNMAIN::gMechData[0].GearCode = 0;
       EXPECT_EQ(QTNMAIN::GetGearDNo(t.Mot(), "RG-PX0103"), 1);
     }},
    {"F14", Reach::Fires, "",
     [](CatalogRules& t) {
       EXPECT_EQ(t.Mot().GetMotGearKindnum(), 4);
       EXPECT_EQ(t.Mot().GetMotSeriesGearD(t.MotDsp(4), 0, 4), "Rotary-table gear head");
       for (int n = 135; n <= 138; ++n) EXPECT_FALSE(t.Text(n).empty()) << n;
     }},
    {"F15", Reach::Fires, "",
     [](CatalogRules& t) {
       // A rotary-table gear head of the fourth kind with a ratio 3/35: the
       // option dialog of a rotary table asks before it applies it.
       t.Mot().ListIndex(t.MotDsp(4));
       FakeList ratios;
       ASSERT_GT(t.Mot().SetGearRateList(0.4, 0, 4, ratios), 0);
       bool threeOver = false;
       for (const std::string& code : QTNMAIN::gGearRateCodes)
         threeOver = threeOver || code == "3/35";
       EXPECT_TRUE(threeOver);
       QTNMAIN::gMechKind = 4;
       SeriesSelection sel = t.OptionDialogOn(4);
       t.ui.boxes.clear();
       t.ui.Answer(platform::IDNO);
       testing_support::RunOptionDialog(sel, [](testing_support::FakeOptionView& v) {
         v.Choose(1, 4);
         v.Choose(2, 2);
         EXPECT_EQ(v.L(2).lines[2], "3/35");
         v.form->ApplyClick();
         EXPECT_FALSE(v.closed);
       });
       ASSERT_EQ(t.ui.boxes.size(), 1u);
       EXPECT_EQ(t.ui.boxes[0].text, t.Text(3096));
     }},
    {"F16", Reach::Fires, "",
     [](CatalogRules& t) {
       // "RG-PX": a kind for every speed ("A"), a kind for 1000 r/min only
       // ("04"), and a note whose "*" is a word of the language file.
       const int16_t px = t.MotDsp(11);
       t.Mot().ListIndex(px);
       FakeList ratios;
       ASSERT_GT(t.Mot().SetGearRateList(0, 0, 1, ratios), 0);
       bool worded = false;
       for (const std::string& line : ratios.lines) worded = worded || Has(line, t.Text(1544));
       EXPECT_TRUE(worded);
       EXPECT_EQ(t.Mot().GetMotSeriesGearD(px, 0, 2), "");
       EXPECT_EQ(t.Mot().GetMotSeriesGearD(px, 2, 2), "Hollow-shaft gear head");
     }},
};

TEST_P(CatalogRules, KeyIsShippedAndTheRuleFiresWhereItRuns) {
  const Rule& rule = GetParam();
  if (rule.reach != Reach::Fires) {
    EXPECT_STRNE(rule.reason, "") << rule.id;
  }
  rule.check(*this);
}

INSTANTIATE_TEST_SUITE_P(Shipped, CatalogRules, ::testing::ValuesIn(kRules),
                         [](const ::testing::TestParamInfo<Rule>& p) {
                           return std::string(p.param.id);
                         });

TEST(CatalogRuleTable, HasOneRowPerRule) {
  std::set<std::string> ids;
  for (const Rule& r : kRules) EXPECT_TRUE(ids.insert(r.id).second) << r.id;
  std::set<std::string> expected;
  for (const auto& [group, count] : std::vector<std::pair<char, int>>{
           {'A', 10}, {'B', 3}, {'C', 14}, {'D', 6}, {'E', 15}, {'F', 16}})
    for (int n = 1; n <= count; ++n) expected.insert(group + std::to_string(n));
  EXPECT_EQ(ids, expected);
}

}  // namespace

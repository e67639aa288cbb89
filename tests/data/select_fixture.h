/*
 * Builds comma-joined catalog rows from small spec structs: one amplifier index line, one motor
 * index line, or motor model lines. Columns a spec leaves out become empty quoted texts or fixed
 * fillers, so each row keeps a fixed column count for its layout. MotorFile concatenates MotorRow
 * lines, and every row ends in CRLF. The linear flag adds or drops the columns in which the linear
 * layout differs.
 */
#pragma once
// Catalog rows for the compatibility and option-list tests, written from
// small specs: only what a case looks at is given, the rest is empty or 0.
#include <string>
#include <vector>

#include "data/catalog_fixture.h"

namespace select_fixture {

using catalog_fixture::Join;
using catalog_fixture::Q;

// Gives the shortest decimal text of v. std::to_string writes six decimals; trailing zeros are
// then cut, and a bare point is dropped. For example, 0.75 gives "0.750000" and then "0.75", and 0
// gives "0.000000", then "0.", then "0".
inline std::string Num(double v) {
  std::string t = std::to_string(v);
  t.erase(t.find_last_not_of('0') + 1);
  if (!t.empty() && t.back() == '.') t.pop_back();
  return t;
}

// An index out of range yields an empty text, so short spec lists pad out to the fixed column
// counts.
inline std::string At(const std::vector<std::string>& v, std::size_t i) {
  return i < v.size() ? v[i] : std::string();
}

struct AmpSpec {
  int dsp = 0;
  int id = 0;
  std::string name = {};
  std::vector<double> outputs = {};
  std::vector<std::string> motors = {};
  std::vector<std::string> preview = {};
  std::string datfil = "0";
  std::string picture = "PIC";
};

// The eighth column is the output count minus one: five outputs give "4", and an empty list gives
// "-1". After it come 50 output columns padded with "0", 14 quoted motor entries, the picture and
// 20 quoted preview lines.
inline std::string AmpIndexRow(const AmpSpec& a) {
  std::vector<std::string> it = {std::to_string(a.dsp),
                                 std::to_string(a.id),
                                 Q(a.name),
                                 Q(a.name + " catalog"),
                                 Q(""),
                                 Q(""),
                                 Q(a.datfil),
                                 std::to_string(static_cast<int>(a.outputs.size()) - 1)};
  for (std::size_t i = 0; i < 50; ++i) it.push_back(i < a.outputs.size() ? Num(a.outputs[i]) : "0");
  for (auto s : {"30", "50", "80", "0", "0", "0"}) it.push_back(s);
  for (std::size_t i = 0; i < 14; ++i) it.push_back(Q(At(a.motors, i)));
  it.push_back(Q(a.picture));
  for (std::size_t i = 0; i < 20; ++i) it.push_back(Q(At(a.preview, i)));
  return Join(it) + "\r\n";
}

struct MotSpec {
  int dsp = 0;
  int id = 0;
  std::string name = {};
  std::string datfil = {};
  std::vector<std::string> entries = {};
  int defaultRpm = 1;
  std::vector<std::string> gears = {};
  int brake = 0;
  std::vector<std::string> preview = {};
  std::vector<std::string> cooling = {};  // linear layout only
  std::string picture = "PIC";
  int dd = 0;
};

// The linear layout inserts a 0 and four cooling texts after the name, and omits the two columns
// before the picture.
inline std::string MotIndexRow(const MotSpec& m, bool linear = false) {
  std::vector<std::string> it = {std::to_string(m.dsp), std::to_string(m.id), Q(m.name)};
  if (linear) {
    it.push_back("0");
    for (std::size_t i = 0; i < 4; ++i) it.push_back(Q(At(m.cooling, i)));
  }
  it.push_back("0");
  it.push_back(Q(m.datfil));
  for (std::size_t i = 0; i < 6; ++i) it.push_back(Q(At(m.entries, i)));
  for (int i = 0; i < 6; ++i) it.push_back(std::to_string(i));
  it.push_back(std::to_string(m.defaultRpm));
  for (std::size_t g = 0; g < 5; ++g) {
    it.push_back(Q(At(m.gears, g)));
    it.push_back("10");
  }
  for (auto s : {std::to_string(m.brake), std::string("131072"), std::string("15")})
    it.push_back(s);
  if (!linear) {
    it.push_back(Q("0"));
    it.push_back(std::to_string(m.dd));
  }
  it.push_back(Q(m.picture));
  for (std::size_t i = 0; i < 20; ++i) it.push_back(Q(At(m.preview, i)));
  return Join(it) + "\r\n";
}

struct Rate {
  std::string text = {};
  int maxRpm = 3000;
  double allow = 0;
  std::string note = {};
};

struct ModelSpec {
  std::string name = {};
  double output = 0;
  int cooling = 0;
  int code = 0;
  std::string gearText = "0";
  std::vector<Rate> rates = {};
  double torque = 1;
};

// One motor row; linear drops the five items absent while kind 11 is current.
inline std::string MotorRow(const ModelSpec& m, bool linear = false) {
  // Six leading columns. The linear layout omits the "1.5" column here and four zero columns
  // further on, the five in all.
  std::vector<std::string> it = {
      std::to_string(m.cooling), std::to_string(m.code), Q(m.name), Num(m.output), "2.5", "0"};
  if (!linear) it.push_back("1.5");
  for (const std::string& s :
       {std::string("3000"), std::string("6000"), Num(m.torque), Num(3 * m.torque)})
    it.push_back(s);
  for (int i = 0; i < 12; ++i) it.push_back("0");
  if (!linear)
    for (int i = 0; i < 4; ++i) it.push_back("0");
  for (auto s : {"0", "0.42", "15", "0", "0"}) it.push_back(s);
  it.push_back(Q(m.gearText));
  // Thirty rate slots of six columns each. Slots without a Rate get empty texts and zeros, so a
  // row always carries 180 rate columns.
  for (std::size_t g = 0; g < 30; ++g) {
    if (g < m.rates.size()) {
      const Rate& r = m.rates[g];
      for (const std::string& s : {Q(r.text), std::string("0.1"), Num(r.allow), std::string("0.9"),
                                   std::to_string(r.maxRpm), Q(r.note)})
        it.push_back(s);
    } else {
      for (auto s : {"\"\"", "0", "0", "0", "0", "\"\""}) it.push_back(s);
    }
  }
  it.push_back("85");
  for (int i = 0; i < 9; ++i) it.push_back(Q(""));
  for (auto s : {"1", "2", "3", "4", "1", "1"}) it.push_back(s);
  return Join(it) + "\r\n";
}

inline std::string MotorFile(const std::vector<ModelSpec>& models, bool linear = false) {
  std::string out;
  for (const ModelSpec& m : models) out += MotorRow(m, linear);
  return out;
}

}  // namespace select_fixture

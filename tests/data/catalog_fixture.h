/*
 * Builds the comma-joined, CRLF-terminated lines of the catalog files that tests write into a
 * temporary folder: motor data rows, rotary motor index rows, amplifier index rows and amplifier
 * data rows. Each builder collects its fields in file order in a std::vector<std::string>, quotes
 * text fields with Q, and pads the fields a case ignores with repeated blanks, zeros or fixed
 * numbers. Join then turns the fields into one line. Callers concatenate rows to make a whole
 * file, so the field count and positions must match what the loaders read.
 */
#pragma once
// Builds catalog file texts for tests: index rows and motor rows with only the
// fields a case cares about, everything else empty or 0.
#include <string>
#include <vector>

namespace catalog_fixture {

// Every builder's first field is a non-empty number, so commas fall only between fields and none
// trails the last.
inline std::string Join(const std::vector<std::string>& items) {
  std::string out;
  for (const auto& i : items) {
    if (!out.empty()) out += ',';
    out += i;
  }
  return out;
}

// Q("") gives two quote characters, which is the empty text field used for padding.
inline std::string Q(const std::string& s) {
  return "\"" + s + "\"";
}

// Repeat(Q(""), 20) yields twenty empty quoted fields.
inline std::vector<std::string> Repeat(const std::string& item, int n) {
  return std::vector<std::string>(static_cast<std::size_t>(n), item);
}

// One motor row; linear drops the five items absent while kind 11 is current,
// effLimit adds the effective-load limit after the current constant.
inline std::string MotorRow(const std::string& name, double output, double torque,
                            bool linear = false, const std::string& effLimit = "") {
  // std::to_string writes six decimals, so an output of 0.4 becomes "0.400000".
  std::vector<std::string> it = {"0", "0", Q(name), std::to_string(output), "2.5", "0"};
  if (!linear) it.push_back("1.5");
  if (!effLimit.empty()) it.push_back(effLimit);
  for (auto s : {"3000", "6000"}) it.push_back(s);
  // The next field is three times the torque, so a torque of 0.32 writes "0.320000" and then
  // "0.960000".
  it.push_back(std::to_string(torque));
  it.push_back(std::to_string(torque * 3));
  for (int i = 0; i < 12; ++i) it.push_back("0");  // Spare2 .. Spare7 and the curve
  if (!linear)
    for (int i = 0; i < 4; ++i) it.push_back("7");  // limit line and torque constant
  for (auto s : {"0", "0.42", "15", "0", "0", "\"0\""}) it.push_back(s);
  // Thirty groups of six fields, each group two empty texts around four zeros.
  for (int g = 0; g < 30; ++g)
    for (auto s : {"\"\"", "0", "0", "0", "0", "\"\""}) it.push_back(s);
  it.push_back("85");
  for (int i = 0; i < 9; ++i) it.push_back(Q(""));
  for (auto s : {"1", "2", "3", "4", "1", "1"}) it.push_back(s);
  return Join(it) + "\r\n";
}

// One rotary motor index row.
inline std::string MotIndexRow(int dsp, int id, const std::string& name, const std::string& datfil,
                               const std::vector<std::string>& entries, int ddFlag = 0,
                               const std::string& upFlag = "0") {
  // The display position and the id come first, and the loaders key their translations on these
  // two numbers.
  std::vector<std::string> it = {std::to_string(dsp), std::to_string(id), Q(name), "0", Q(datfil)};
  // There are six entry slots, and unused ones are empty quoted texts. Any entries after the sixth
  // are dropped.
  for (int i = 0; i < 6; ++i)
    it.push_back(
        Q(i < static_cast<int>(entries.size()) ? entries[static_cast<std::size_t>(i)] : ""));
  for (int i = 0; i < 6; ++i) it.push_back(std::to_string(i));
  it.push_back("1");
  // Five pairs, each an empty text followed by 0.
  for (int g = 0; g < 5; ++g) {
    it.push_back(Q(""));
    it.push_back("0");
  }
  for (auto s : {"0", "131072", "15"}) it.push_back(s);
  it.push_back(Q(upFlag));
  it.push_back(std::to_string(ddFlag));
  it.push_back(Q("PIC"));
  for (auto& s : Repeat(Q(""), 20)) it.push_back(s);
  return Join(it) + "\r\n";
}

// One amplifier index row.
inline std::string AmpIndexRow(int dsp, int id, const std::string& name, const std::string& datfil,
                               const std::vector<std::string>& outputs = {"0.1", "0.2"}) {
  // The count field is outputs.size() - 1, so the default two outputs write 1.
  std::vector<std::string> it = {std::to_string(dsp),
                                 std::to_string(id),
                                 Q(name),
                                 Q(name + " series"),
                                 Q(""),
                                 Q(""),
                                 Q(datfil),
                                 std::to_string(outputs.size() - 1)};
  // There are fifty output slots, and slots past the given outputs get "0".
  for (int i = 0; i < 50; ++i)
    it.push_back(i < static_cast<int>(outputs.size()) ? outputs[static_cast<std::size_t>(i)] : "0");
  for (auto s : {"30", "50", "80", "0", "0", "0"}) it.push_back(s);
  for (auto& s : Repeat(Q(""), 14)) it.push_back(s);
  it.push_back(Q("PIC"));
  for (auto& s : Repeat(Q(""), 20)) it.push_back(s);
  return Join(it) + "\r\n";
}

// A fixed row of 23 fields, in which only the model name and the output vary.
inline std::string AmpRow(const std::string& model, double output) {
  return Join({"0",   "0",          Q(model), std::to_string(output),
               "0",   "0",          "0",      "1",
               "20",  "200",        "5",      Q("QSZC"),
               "1",   Q("QS-ZC30"), Q(""),    Q(""),
               Q(""), Q(""),        Q(""),    Q(""),
               Q(""), Q(""),        "0.00047"}) +
         "\r\n";
}

}  // namespace catalog_fixture

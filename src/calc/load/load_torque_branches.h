#pragma once
// The parts of the load-torque step that its source files share.
#include <array>
#include <string>

namespace MSIZCAL::load_torque {

// The torque divisor text and the abbreviations of the formula texts.
struct Texts {
  int unitSystem = 0;
  std::string D;  // "2000", "20", "24" by unit system
  std::string MU, W, WW, FX, FN, P, ETA, GE, GE0, RT, GT;
  bool SI() const { return unitSystem == 0; }
};

// The case torques in the order no load, force, workpiece, workpiece and force.
using CaseTorques = std::array<double, 4>;

// X[n] = value, R[n] = value rounded, then F[f] = text.
void Store(int n, double value, int f, const std::string& text);
std::string T(int n);  // R[n] as a torque text

// The branches of the vertical and inclined kinds.
void Kind1Or6(const Texts& t, bool kind6);
CaseTorques Kind7(const Texts& t);

}  // namespace MSIZCAL::load_torque

#pragma once
// The rules that the speed-pattern editor and the calculation's loader share:
// a record's speed text as the working value, and the split of one segment
// into its acceleration, constant-speed and deceleration parts.
#include <cstdint>
#include <string>

namespace QTNMAIN {

// The five texts of one segment; empty where the segment has no such part.
// Each is the plain number text of a value (zero or positive) with the
// user's decimal separator.
struct SpeedSegmentSplit {
  std::string rise;  // rise of the speed magnitude; a constant segment's magnitude
  std::string fall;  // fall of the speed magnitude
  std::string acc;   // acceleration time, s
  std::string dec;   // deceleration time, s
  std::string cons;  // constant-speed time, s
};

// Splits the segment from speed s to speed e in time t. A segment that
// raises the speed magnitude is all acceleration, one that lowers it all
// deceleration, one that keeps it all constant speed; a segment through
// standstill first slows down to 0 and then speeds up the other way, its
// time shared in proportion to the two magnitudes.
SpeedSegmentSplit SplitSpeedSegment(double s, double e, double t);

// A speed text of the record as the working value in the unit shown: 0 for
// an empty text or one that is not a number; when `inchShown`, the metric
// text of speed code `code` in inches or feet (codes 0 and 1 from mm, 2 and
// 3 from m; any other code unchanged). Not rounded.
double SpeedRecordValue(const std::string& text, bool inchShown, int16_t code);

}  // namespace QTNMAIN

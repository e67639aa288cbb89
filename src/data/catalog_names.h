#pragma once
// Names of the catalog files of one series variant: the motor data file of a
// rated-speed variant, and the combination file of an amplifier and motor
// series pair. Both look into the data folder and fall back to a plainer name
// when the specific file is missing. A name that catalog texts would make
// leave the data folder names no file: no motor data file, and the series'
// own amplifier data file in place of a combination file.
#include <cstdint>
#include <string>

#include "data/catalog_records.h"

namespace MSIZCAL {

// The stem of the motor data file of one rated-speed entry of a series (the
// caller adds ".MDT" and the data folder), or "" when the entry has no data
// file. typeName receives the series type as the amplifiers' motor lists name
// it. ampText is the selected amplifier series name, "" where no amplifier
// matters, or "UP" to ask for the torque-up variant.
std::string GetMotListFileName(std::string& typeName, const MotSeriesRecord& series,
                               const std::string& entryText, const std::string& ampText);

// The combination file name (with ".ADT", without folder) of the amplifier
// stem and the motor series; dashPos is the 1-based position of the first "-"
// in the motor series name and rpmEntry the rated-speed entry counted from 1
// in the selected motor series.
std::string GetCombFileName(const std::string& ampStem, const std::string& motSeriesName,
                            int16_t dashPos, int16_t rpmEntry);

// The speed code of an entry text as the motor data file names use it
// ("1500" gives "1M", "10000" gives "10", otherwise the first character).
std::string MotFileSpeedCode(const std::string& entryText);

}  // namespace MSIZCAL

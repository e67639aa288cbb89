#pragma once
// Readers of the catalog files. Each takes a full path and replaces the row
// array: the result is the number of rows read (the array then holds count + 1
// elements, the last one empty), or -1 for an empty path, -2 for a missing
// file, -3 when the file cannot be opened and -4 for a read error; after a
// failure the array holds exactly one empty element.
#include <cstdint>
#include <string>
#include <vector>

#include "data/catalog_records.h"

namespace FileCtrls {

// Amplifier series index; the rows come back ordered by display position.
int16_t ReadAmpIndexFile(const std::string& path, std::vector<AmpSeriesRecord>& rows);
// Amplifier series data file, combination file or multi-axis drive-unit file.
int16_t ReadAmpDataFile(const std::string& path, std::vector<CombRecord>& rows);
// Regenerative option table.
int16_t ReadRegenOptionFile(const std::string& path, std::vector<RegenOptionRecord>& rows);
// Reads an option table line by line up to the first line whose name equals
// `name` exactly: 1 found (into `found`), 0 not in the file, -1 an empty path,
// -2 no such file, -3 cannot open, -4 a line before it that does not hold one
// option. Lines after the match are not read.
int16_t FindRegenOption(const std::string& path, const std::string& name, RegenOptionRecord& found);
// Motor series index; a path ending in "LM.MDT" is read in the linear layout.
// The rows come back ordered by display position.
int16_t ReadMotIndexFile(const std::string& path, std::vector<MotSeriesRecord>& rows);
// Motor data file; the layout follows the mechanism kind the rows are read
// for (11, the linear motors, has its own) and the file name.
int16_t ReadMotDataFile(const std::string& path, std::vector<MotorRecord>& rows, int16_t mechKind);
// The same rows shared with the store of files read while the catalogs stand.
int16_t ReadMotDataFile(const std::string& path, SharedRows<MotorRecord>& rows, int16_t mechKind);
// Code migration table of old user files.
int16_t ReadMigrationTable(const std::string& path, std::vector<MigrationRow>& rows);

// True for the motor data files whose rows carry the effective-load limit.
bool MotDataFileHasEffLoadLimit(const std::string& path);

}  // namespace FileCtrls

namespace catalog {

// Maps a series code of an old user file through a migration table of count
// rows: the low byte is the series number that the table maps, the high byte
// (a variant) is kept; with no row for it the low byte becomes 0.
int16_t MapMigration(const std::vector<MigrationRow>& rows, int16_t count, int16_t code);

}  // namespace catalog

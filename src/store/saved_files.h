// The three saved files in the current directory: NIVELL (board settings),
// COLORS (colour scheme) and ALTES (best times). Each operation opens, uses and
// closes its file; only the opening is checked. A file that opens but is short
// or holds values that do not fit the game counts as missing.
#pragma once

#include <cstdio>

#include "records/colour_table.h"
#include "records/record_table.h"

// Reads GameSettings from NIVELL, or sets level J when it cannot be used.
void ReadSettings();
// Creates NIVELL and writes GameSettings; failures are silent.
void WriteSettings();

// The colour scheme, opened read-only at start-up and kept open until the
// player has answered whether to restore it. Its record is read on opening,
// so that a scheme that cannot be used is never offered.
struct ColourSchemeFile {
  std::FILE* file = nullptr;
  ColourEntry scheme[16] = {};
};
// True when COLORS opened and holds a usable scheme: exactly 48 bytes, each
// an intensity of 0 to 63. Otherwise the file is closed again.
bool OpenColourScheme(ColourSchemeFile& f);
// Puts the offered scheme into ColourTable (after a yes).
void ApplyOfferedColourScheme(ColourSchemeFile& f);
void CloseColourScheme(ColourSchemeFile& f);
// Creates COLORS and writes ColourTable; failures are silent.
void SaveColourScheme();

// The ten stored entries with names in stored (complemented) form; the
// default table when ALTES is missing or unusable. Never creates the file.
void ReadBestTimesForDisplay(RecordTable& table);
// The default table: time 9999 and the one-character placeholder everywhere.
void DefaultRecordTable(RecordTable& table);

// ALTES opened for reading and writing after a ranked win.
struct BestTimesFile {
  std::FILE* file = nullptr;
};
// Opens ALTES for update and reads its table, or creates it (empty) and gives
// the defaults. False when it can be neither opened nor created.
bool OpenBestTimesForUpdate(BestTimesFile& f, RecordTable& table);
// Writes the whole table (names in stored form) at the start of the file.
void StoreBestTimes(BestTimesFile& f, const RecordTable& table);
void CloseBestTimes(BestTimesFile& f);

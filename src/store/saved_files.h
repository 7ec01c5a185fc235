// The three saved files in the saved files' folder: NIVELL (board settings),
// COLORS (colour scheme) and ALTES (best times). Each operation opens, uses and
// closes its file; only the opening is checked. Each file is read as its one
// record from the start, and whatever follows the record is ignored. A file
// that is no regular file, is short, or holds values that do not fit the game
// counts as missing (for ALTES, an entry out of range counts as a default one).
// Every write replaces the whole file in one step, so a file is always either
// as it was or as the game meant it; a link in its place is replaced, never
// written through.
#pragma once

#include "records/colour_table.h"
#include "records/record_table.h"

// Reads GameSettings from NIVELL, or sets level J when it cannot be used.
void ReadSettings();
// Writes GameSettings as the whole of NIVELL; failures (a write-protected
// file among them) are silent.
void WriteSettings();

// The colour scheme, opened read-only at start-up and kept open until the
// player has answered whether to restore it. Its record is read on opening,
// so that a scheme that cannot be used is never offered.
struct ColourSchemeFile {
  int fd = -1;
  ColourEntry scheme[16] = {};
};
// True when COLORS opened and holds a usable scheme: 48 bytes at least, the
// first 48 each an intensity of 0 to 63. Otherwise the file is closed again.
bool OpenColourScheme(ColourSchemeFile& f);
// Puts the offered scheme into ColourTable (after a yes).
void ApplyOfferedColourScheme(ColourSchemeFile& f);
void CloseColourScheme(ColourSchemeFile& f);
// Writes ColourTable as the whole of COLORS; failures are silent.
void SaveColourScheme();

// The ten stored entries with names in stored (complemented) form; the
// default table when ALTES is missing or unusable. Never creates the file.
void ReadBestTimesForDisplay(RecordTable& table);
// The default table: time 9999 and the one-character placeholder everywhere.
void DefaultRecordTable(RecordTable& table);

// ALTES opened for reading and writing after a ranked win.
struct BestTimesFile {
  int fd = -1;
};
// Opens ALTES for update and reads its table, or creates it (empty) and gives
// the defaults. False when it can be neither opened nor created.
bool OpenBestTimesForUpdate(BestTimesFile& f, RecordTable& table);
// Writes the whole table (names in stored form) as the file's first 510
// bytes; whatever followed the old table stays after it.
void StoreBestTimes(BestTimesFile& f, const RecordTable& table);
void CloseBestTimes(BestTimesFile& f);

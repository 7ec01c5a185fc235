// The three saved files in the saved files' folder: NIVELL (board settings),
// COLORS (colour scheme) and ALTES (best times). Each operation opens, uses and
// closes its file; only the opening is checked. Each file is read as its one
// record from the start, and whatever follows the record is ignored. A file
// that is no regular file, is short, or holds values that do not fit the game
// counts as missing (for ALTES, an entry out of range counts as a default one);
// so does a link in a file's place, which is never read through.
// Every write takes the folder's lock, which all the editions share, and
// writes the record alone, replacing the whole file in one step so that it is
// always either as it was or as the game meant it; where no second copy fits
// on the disk the record is written over the start of the old file instead.
#pragma once

#include "pc/services/game_files.h"
#include "records/colour_table.h"
#include "records/record_table.h"

// Reads GameSettings from NIVELL, or sets level J when it cannot be used.
void ReadSettings();
// Writes GameSettings as NIVELL's record; failures (a write-protected file
// among them) are silent.
void WriteSettings();

// The colour scheme, opened read-only at start-up and kept open until the
// player has answered whether to restore it. Its record is read on opening,
// so that a scheme that cannot be used is never offered.
struct ColourSchemeFile {
  GameFile file;
  ColourEntry scheme[16] = {};
};
// True when COLORS opened and holds a usable scheme: 48 bytes at least, the
// first 48 each an intensity of 0 to 63. Otherwise the file is closed again.
bool OpenColourScheme(ColourSchemeFile& f);
// Puts the offered scheme into ColourTable (after a yes).
void ApplyOfferedColourScheme(ColourSchemeFile& f);
void CloseColourScheme(ColourSchemeFile& f);
// Writes ColourTable as COLORS' record; failures are silent.
void SaveColourScheme();

// The ten stored entries with names in stored (complemented) form; the
// default table when ALTES is missing or unusable. Never creates the file.
void ReadBestTimesForDisplay(RecordTable& table);
// The default table: time 9999 and the one-character placeholder everywhere.
void DefaultRecordTable(RecordTable& table);

// ALTES taken for update after a ranked win.
struct BestTimesFile {
  bool open = false;
};
// Reads ALTES's table when this game may rewrite the file, or creates it
// (empty, in place of nothing or of a link) and gives the defaults. False when
// it can be neither written nor created.
bool OpenBestTimesForUpdate(BestTimesFile& f, RecordTable& table);
// Stores one entry (name in stored form) of level 1 to 10, merged into ALTES
// as it stands at this moment under the folder's lock: the entry replaces the
// stored one only when its time is lower, so a faster time that another game
// stored meanwhile stays, as do the other levels' holders. The table becomes
// the merged one, as the file now holds it.
void StoreBestTime(BestTimesFile& f, int level, const BestTime& entry, RecordTable& table);
void CloseBestTimes(BestTimesFile& f);

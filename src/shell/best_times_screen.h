// The best-times screen (menu choice 4), and the row texts it shares with the
// new-record box.
#pragma once

#include <string>

#include "records/record_table.h"

// Lists the best time and holder of every level, from the best-times file or,
// without one, the defaults (the file is not created). Returns after a key or
// a click, once the buttons are up; the keys are taken. Runs in the 640 x 200
// mode of the title screen.
void BestTimesScreen();

// The holder's name of an entry whose name is in stored form, as text.
std::string ShownName(const BestTime& entry);
// "A: " to "J: " for entries 0 to 9.
std::string RowLabel(int entry);
// The time right-aligned in four characters.
std::string RowTime(const BestTime& entry);

// The screens the pictures show, each reached by playing the program from
// start-up with a player's input, the way a player reaches it.
#pragma once

#include <string>

// Writes every picture of one edition into outDir, named <edition>_<screen>.png.
// The current directory must hold the three image files; the saved files
// made there on the way are removed before every run. Prints a line for each
// picture and returns false when a screen did not come up as planned.
bool ShootEdition(const std::string& outDir, const char* edition);

// The program's spine: the start-up checks, the main loop and the shutdown.
#pragma once

// Runs the whole program and returns its exit code (0 after the menu's Exit).
// A failed start-up check ends the program with its own code and message.
int RunProgram();

// The colour-scheme questions: reads keys, upper-casing a to z, until one is
// the edition's yes letter (true) or N (false); all else is ignored.
bool AskYesOrNo();

// The two questions the command line may ask: --help prints a short usage and
// --version the game's version. Every other argument is ignored: the game
// itself reads none.
#pragma once

// True when an argument was --help or --version and its answer is printed
// (the program then ends with exit code 0 without opening its window).
bool AnswerCommandLine(int argc, const char* const* argv);

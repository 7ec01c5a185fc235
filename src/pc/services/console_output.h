// The standard output: start-up messages in text mode, the teletype of the
// title scroll in graphics mode, and the console bell.
#pragma once

#include <string_view>

void WriteConsole(std::string_view cp437Bytes);
void WriteConsoleLine(const char* cp437Text);  // the text (nothing if null), then a line end
void SoundBell();                              // character 7: a beep, nothing drawn
[[noreturn]] void EndProgram(int exitCode);
bool LargestFreeBlockAtLeast(unsigned long bytes);  // the free-memory check
// Whether a fatal start-up message needs the game's window to be seen: the
// standard output is no terminal (a launcher started the game) and there is a
// display to show the window on.
bool NobodyReadsTheMessage();
// Shows such a message in a box of the host's own (second may be null):
// false where the host has none.
bool ShowFatalMessageBox(const char* cp437Title, const char* cp437First, const char* cp437Second);

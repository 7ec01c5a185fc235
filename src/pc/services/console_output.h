// The standard output: start-up messages in text mode, the teletype of the
// title scroll in graphics mode, and the console bell.
#pragma once

#include <string_view>

void WriteConsole(std::string_view cp437Bytes);
void WriteConsoleLine(const char* cp437Text);  // the text (nothing if null), then a line end
void SoundBell();                              // character 7: a beep, nothing drawn
[[noreturn]] void EndProgram(int exitCode);
bool LargestFreeBlockAtLeast(unsigned long bytes);  // the free-memory check
// A fatal start-up message also shown in a box of the desktop's, for a player
// who sees no terminal (second may be null).
void ShowFatalMessageBox(const char* cp437Title, const char* cp437First, const char* cp437Second);

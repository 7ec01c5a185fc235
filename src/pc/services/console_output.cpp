/*
 * Passes text output, the bell, program exit and questions about the host to the console model or
 * the current backend, converting text to UTF-8 for the message box.
 */
#include "pc/services/console_output.h"

#include <cstdlib>
#include <string>

#include "pc/backend.h"
#include "pc/console.h"
#include "pc/cp437.h"

void WriteConsole(std::string_view bytes) {
  platform::ConsoleWrite(bytes);
}

void WriteConsoleLine(const char* text) {
  if (text) platform::ConsoleWrite(text);
  platform::ConsoleWrite("\r\n");
}

void SoundBell() {
  platform::ConsoleWrite("\a");
}

void EndProgram(int exitCode) {
  platform::CurrentBackend().Exit(exitCode);
  std::abort();  // a backend's Exit never returns
}

bool LargestFreeBlockAtLeast(unsigned long bytes) {
  return platform::CurrentBackend().CanAllocate(bytes);
}

bool ShowFatalMessageBox(const char* cp437Title, const char* cp437First, const char* cp437Second) {
  // A null title or first line becomes empty text, while a null second line adds no line break
  // either.
  std::string text = platform::Cp437ToUtf8(cp437First ? cp437First : "");
  if (cp437Second) text += "\n" + platform::Cp437ToUtf8(cp437Second);
  return platform::CurrentBackend().ShowFatalMessage(
      platform::Cp437ToUtf8(cp437Title ? cp437Title : "").c_str(), text.c_str());
}

bool NobodyReadsTheMessage() {
  platform::Backend& backend = platform::CurrentBackend();
  // The display is tried only when standard output is no terminal.
  return !backend.StdoutIsTerminal() && backend.CanOpenDisplay();
}

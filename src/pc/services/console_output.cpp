#include "pc/services/console_output.h"

#include <cstdlib>

#include "pc/backend.h"
#include "pc/console.h"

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

bool NobodyReadsTheMessage() {
  platform::Backend& backend = platform::CurrentBackend();
  return !backend.StdoutIsTerminal() && backend.CanOpenDisplay();
}

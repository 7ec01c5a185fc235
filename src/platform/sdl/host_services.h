// What both desktop backends (the SDL window and the Wayland window) take
// from the host the same way: its clocks, the standard output, memory, and
// where the installed pictures and the player's files are.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/backend.h"

namespace platform {

uint64_t HostNowNanos();  // the monotonic clock
TimeOfDay HostLocalTime();
void HostSleepUntil(uint64_t deadlineNanos);
void HostWriteStdout(const char* utf8, size_t size);
bool HostCanAllocate(size_t bytes);
// As Backend's InstalledPicturesFolder and PlayerFilesFolder.
bool HostInstalledPicturesFolder(char* path, size_t size);
bool HostPlayerFilesFolder(char* path, size_t size);
bool HostStdoutIsTerminal();

}  // namespace platform

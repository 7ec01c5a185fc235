#include "platform/sdl/host_services.h"

#include <SDL.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>

namespace platform {
namespace {

constexpr uint64_t kNanosPerSecond = 1000000000ull;

}  // namespace

uint64_t HostNowNanos() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<uint64_t>(ts.tv_sec) * kNanosPerSecond + static_cast<uint64_t>(ts.tv_nsec);
}

TimeOfDay HostLocalTime() {
  timespec ts{};
  clock_gettime(CLOCK_REALTIME, &ts);
  tm local{};
  localtime_r(&ts.tv_sec, &local);
  TimeOfDay t;
  t.hours = static_cast<uint8_t>(local.tm_hour);
  t.minutes = static_cast<uint8_t>(local.tm_min);
  t.seconds = static_cast<uint8_t>(std::min(local.tm_sec, 59));  // a leap second reads as 59
  t.hundredths = static_cast<uint8_t>(ts.tv_nsec / 10000000);
  return t;
}

void HostSleepUntil(uint64_t deadlineNanos) {
  timespec ts{};
  ts.tv_sec = static_cast<time_t>(deadlineNanos / kNanosPerSecond);
  ts.tv_nsec = static_cast<long>(deadlineNanos % kNanosPerSecond);
  while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &ts, nullptr) == EINTR) {
  }
}

void HostWriteStdout(const char* utf8, size_t size) {
  std::fwrite(utf8, 1, size, stdout);
  std::fflush(stdout);
}

bool HostCanAllocate(size_t bytes) {
  // Through a volatile pointer, so the compiler cannot drop the pair.
  void* volatile block = std::malloc(bytes);
  const bool ok = block != nullptr;
  std::free(block);
  return ok;
}

bool HostStdoutIsTerminal() {
  return isatty(STDOUT_FILENO) == 1;
}

#ifndef GAME_DATA_FROM_BIN
#define GAME_DATA_FROM_BIN "../share/zandovelix/"
#endif

// Installed beside the executable's folder, as the install step lays it out.
bool HostInstalledPicturesFolder(char* path, size_t size) {
  char* bin = SDL_GetBasePath();
  if (!bin) return false;
  const int length = std::snprintf(path, size, "%s%s", bin, GAME_DATA_FROM_BIN);
  SDL_free(bin);
  return length > 0 && static_cast<size_t>(length) < size;
}

// The folder that SDL_GetPrefPath("", "zandovelix") names, worked out
// without creating it: that happens when a file is first written there. A
// relative XDG_DATA_HOME is no data folder and is passed over.
bool HostPlayerFilesFolder(char* path, size_t size) {
  const char* data = std::getenv("XDG_DATA_HOME");
  const char* home = std::getenv("HOME");
  int length = -1;
  if (data && data[0] == '/') {
    length = std::snprintf(path, size, "%s/zandovelix/", data);
  } else if (home && home[0] != '\0') {
    length = std::snprintf(path, size, "%s/.local/share/zandovelix/", home);
  }
  return length > 0 && static_cast<size_t>(length) < size;
}

}  // namespace platform

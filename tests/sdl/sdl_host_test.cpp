// The SDL backend's host services that need no display: the missing display,
// the clock, standard output, the memory check and the bell's sound.
#include <gtest/gtest.h>
#include <time.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "host/sdl/beep_sound.h"
#include "host/sdl/sdl_backend.h"

namespace {

using platform::SdlBackend;

// Sets an environment variable for one test and puts the old value back.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    const char* old = std::getenv(name);
    had_ = old != nullptr;
    if (had_) old_ = old;
    if (value) {
      setenv(name, value, 1);
    } else {
      unsetenv(name);
    }
  }
  ~ScopedEnv() {
    if (had_) {
      setenv(name_.c_str(), old_.c_str(), 1);
    } else {
      unsetenv(name_.c_str());
    }
  }

 private:
  std::string name_;
  std::string old_;
  bool had_ = false;
};

// SDL on its own would settle for its offscreen driver and draw nowhere; an
// empty driver name is no choice, and the drivers that show nothing are no
// desktop even when named.
TEST(SdlHost, WithoutADisplayThereIsNoScreenAndNoPointer) {
  ScopedEnv display("DISPLAY", nullptr);
  ScopedEnv wayland("WAYLAND_DISPLAY", nullptr);
  for (const char* driver :
       {static_cast<const char*>(nullptr), "x11", "", "offscreen", "dummy", "offscreen,x11"}) {
    ScopedEnv named("SDL_VIDEODRIVER", driver);
    SdlBackend sdl;
    EXPECT_FALSE(sdl.CanOpenDisplay()) << (driver ? driver : "no driver named");
    EXPECT_FALSE(sdl.HasPointer());
    sdl.OpenScreen("Title");  // harmless: nothing opens
    EXPECT_FALSE(sdl.ScreenOpen());
  }
}

time_t RealTimeSeconds() {
  timespec ts{};
  clock_gettime(CLOCK_REALTIME, &ts);
  return ts.tv_sec;
}

TEST(SdlHost, TimeOfDayIsTheHostsLocalTime) {
  SdlBackend sdl;
  for (int attempt = 0; attempt < 3; ++attempt) {
    // The same clock as the backend's: time() may trail it by a few
    // milliseconds and read the second before.
    const time_t before = RealTimeSeconds();
    const platform::TimeOfDay t = sdl.LocalTime();
    if (RealTimeSeconds() != before) continue;  // a second turned over in between
    tm local{};
    localtime_r(&before, &local);
    EXPECT_EQ(t.hours, local.tm_hour);
    EXPECT_EQ(t.minutes, local.tm_min);
    EXPECT_EQ(t.seconds, local.tm_sec);
    EXPECT_LT(t.hundredths, 100);
    return;
  }
  FAIL() << "the second kept changing";
}

TEST(SdlHost, SleepingNeverEndsBeforeTheDeadline) {
  SdlBackend sdl;
  for (uint64_t delay : {0ull, 1000000ull, 15000000ull}) {
    const uint64_t deadline = sdl.NowNanos() + delay;
    sdl.SleepUntil(deadline);
    EXPECT_GE(sdl.NowNanos(), deadline) << delay;
  }
  platform::InputQueue q;
  const uint64_t deadline = sdl.NowNanos() + 5000000;
  sdl.WaitEvents(q, deadline);  // no display opened: a plain sleep
  EXPECT_GE(sdl.NowNanos(), deadline);
  EXPECT_TRUE(q.Empty());
}

TEST(SdlHost, StandardOutputIsWrittenAtOnce) {
  int pipeEnds[2];
  ASSERT_EQ(pipe(pipeEnds), 0);
  std::fflush(stdout);
  const int savedStdout = dup(STDOUT_FILENO);
  dup2(pipeEnds[1], STDOUT_FILENO);
  SdlBackend sdl;
  const std::string text = "Caf\xC3\xA9\n";
  sdl.WriteStdout(text.data(), text.size());
  dup2(savedStdout, STDOUT_FILENO);  // no flush in between: the write itself flushed
  close(savedStdout);
  close(pipeEnds[1]);
  char got[64] = {};
  const ssize_t n = read(pipeEnds[0], got, sizeof(got));
  close(pipeEnds[0]);
  EXPECT_EQ(std::string(got, n > 0 ? static_cast<size_t>(n) : 0), text);
}

TEST(SdlHost, AllocationCheckTriesTheSize) {
  SdlBackend sdl;
  EXPECT_TRUE(sdl.CanAllocate(64 * 1024));
  EXPECT_FALSE(sdl.CanAllocate(SIZE_MAX / 2)) << "no host has that much";
}

TEST(SdlHost, ExitEndsTheProcessWithTheCode) {
  EXPECT_EXIT(
      {
        SdlBackend sdl;
        sdl.Exit(3);
      },
      ::testing::ExitedWithCode(3), "");
}

TEST(SdlHost, BellIsSilentWithoutAnAudioDevice) {
  ScopedEnv driver("SDL_AUDIODRIVER", "no-such-audio");
  SdlBackend sdl;
  sdl.Beep();
  EXPECT_FALSE(sdl.BeepPlaying());
  sdl.Beep();
  EXPECT_FALSE(sdl.BeepPlaying());
}

// SDL's disk audio driver writes what the device would play to a file: the
// samples of what `ring` sounds, once the device has closed again.
template <class Ring>
std::vector<int16_t> PlayedSamples(Ring ring) {
  const std::string path = testing::TempDir() + "sdl_bell_" + std::to_string(getpid()) + ".raw";
  std::remove(path.c_str());
  ScopedEnv driver("SDL_AUDIODRIVER", "disk");
  ScopedEnv file("SDL_DISKAUDIOFILE", path.c_str());
  {
    SdlBackend sdl;
    ring(sdl);
    EXPECT_TRUE(sdl.BeepPlaying());
    platform::InputQueue q;
    const uint64_t giveUp = sdl.NowNanos() + 10000000000ull;
    while (sdl.BeepPlaying() && sdl.NowNanos() < giveUp) {
      sdl.SleepUntil(sdl.NowNanos() + 10000000);
      sdl.PollEvents(q);
    }
    EXPECT_FALSE(sdl.BeepPlaying()) << "the device closes once the beeps have played";
  }
  std::ifstream in(path, std::ios::binary);
  EXPECT_TRUE(in) << path;
  std::vector<int16_t> samples;
  int16_t s;
  while (in.read(reinterpret_cast<char*>(&s), sizeof(s))) samples.push_back(s);
  std::remove(path.c_str());
  return samples;
}

TEST(SdlHost, BellIsAQuarterSecondSquareWaveOfAbout900Hz) {
  const std::vector<int16_t> samples = PlayedSamples([](SdlBackend& sdl) { sdl.Beep(); });
  size_t first = 0;
  while (first < samples.size() && samples[first] == 0) ++first;
  size_t last = samples.size();
  while (last > first && samples[last - 1] == 0) --last;
  ASSERT_LT(first, last) << "nothing was played";
  int signChanges = 0;
  for (size_t i = first + 1; i < last; ++i) {
    ASSERT_NE(samples[i], 0) << "one unbroken tone";
    signChanges += (samples[i] > 0) != (samples[i - 1] > 0);
  }
  const double seconds = static_cast<double>(last - first) / platform::kBeepSampleRate;
  EXPECT_NEAR(seconds, 0.25, 0.02);
  EXPECT_NEAR(signChanges / 2.0 / seconds, 900, 30);
}

// Ten refused keys a tenth of a second apart: ten whole beeps, one after the
// other, each heard apart from the next.
TEST(SdlHost, EveryBeepIsHeardHoweverQuicklyTheyCome) {
  const std::vector<int16_t> samples = PlayedSamples([](SdlBackend& sdl) {
    platform::InputQueue q;
    for (int key = 0; key < 10; ++key) {
      sdl.Beep();
      sdl.SleepUntil(sdl.NowNanos() + 100000000);
      sdl.PollEvents(q);
    }
  });
  // A tone is an unbroken run of samples that are not zero.
  std::vector<double> tones;
  size_t run = 0;
  for (size_t i = 0; i <= samples.size(); ++i) {
    if (i < samples.size() && samples[i] != 0) {
      ++run;
      continue;
    }
    if (run > 0) tones.push_back(static_cast<double>(run) / platform::kBeepSampleRate);
    run = 0;
  }
  ASSERT_EQ(tones.size(), 10u);
  for (double seconds : tones) EXPECT_NEAR(seconds, 0.25, 0.02);
}

}  // namespace

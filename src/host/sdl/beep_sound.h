// The console bell through SDL audio: the square wave of pc/bell.h. The
// audio device opens on the first beep and closes again once the beep has
// played, so a quiet game keeps no audio thread running. Without an audio
// device the bell is silent, never an error.
#pragma once

#include <cstdint>

#include "pc/bell.h"

namespace platform {

constexpr int kBeepSampleRate = 48000;  // asked for; the device may choose another

class BeepSound {
 public:
  BeepSound() = default;
  ~BeepSound();
  BeepSound(const BeepSound&) = delete;
  BeepSound& operator=(const BeepSound&) = delete;

  // Queues one beep, after those still waiting (each ring is heard, one
  // after the other, as the console bell sounds them).
  void Ring(uint64_t nowNanos);
  // Closes the device once everything queued has played.
  void CloseWhenPlayed(uint64_t nowNanos);
  // When CloseWhenPlayed can close the open device; 0 when it is closed.
  uint64_t CloseDueAt() const { return device_ != 0 ? playedBy_ : 0; }
  void Close();  // stops at once
  bool DeviceOpen() const { return device_ != 0; }

 private:
  bool Open();

  uint32_t device_ = 0;  // SDL_AudioDeviceID, 0 when closed
  int sampleRate_ = 0;
  bool unavailable_ = false;  // opening failed once: stay silent
  uint64_t playedBy_ = 0;     // when the queued sound has surely played
};

}  // namespace platform

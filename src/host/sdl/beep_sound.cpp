/*
 * Plays a square-wave beep through SDL's audio queue, opening the device on the first ring and
 * reusing it while it stays open. Each ring appends a wave, after a silent gap if sound is still
 * queued, and moves the time by which everything should have played. The closing call has to be
 * repeated with the current time, since it does nothing until that moment has passed and the queue
 * is empty.
 */
#include "host/sdl/beep_sound.h"

#include <SDL.h>

#include <algorithm>
#include <vector>

namespace platform {
namespace {

constexpr int16_t kAmplitude = kBellLevel;
// The device's own buffer and the mixer's latency, past the end of the queue.
constexpr uint64_t kDrainMarginNanos = 200000000ull;

std::vector<int16_t> SquareWave(int sampleRate) {
  std::vector<int16_t> wave(static_cast<size_t>(sampleRate) * kBellMilliseconds / 1000);
  for (size_t i = 0; i < wave.size(); ++i) {
    // Two half periods per cycle: the sign flips kBellHertz * 2 times a second.
    const bool high = (i * 2 * kBellHertz / static_cast<size_t>(sampleRate)) % 2 == 0;
    wave[i] = high ? kAmplitude : static_cast<int16_t>(-kAmplitude);
  }
  return wave;
}

// Counts 16-bit mono samples: 88200 bytes at 44100 Hz are 44100 samples, or one second.
uint64_t WaveNanos(int sampleRate, uint32_t bytes) {
  return static_cast<uint64_t>(bytes) / sizeof(int16_t) * 1000000000ull /
         static_cast<uint64_t>(sampleRate);
}

}  // namespace

BeepSound::~BeepSound() {
  Close();
}

bool BeepSound::Open() {
  if (device_ != 0) return true;
  // A failed opening is remembered, so later rings return at once instead of trying the device
  // again.
  if (unavailable_) return false;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    unavailable_ = true;
    return false;
  }
  SDL_AudioSpec want{};
  want.freq = kBeepSampleRate;
  want.format = AUDIO_S16SYS;
  want.channels = 1;
  want.samples = 1024;
  SDL_AudioSpec have{};
  // Only the frequency may differ from the request, so the samples stay 16-bit mono and the wave
  // must be built from the rate obtained.
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
  if (device_ == 0) {
    // Balances the successful subsystem start above.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    unavailable_ = true;
    return false;
  }
  sampleRate_ = have.freq;
  // SDL opens a device paused; without this the queue would never drain.
  SDL_PauseAudioDevice(device_, 0);
  return true;
}

void BeepSound::Close() {
  if (device_ == 0) return;
  SDL_CloseAudioDevice(device_);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  device_ = 0;
}

void BeepSound::Ring(uint64_t nowNanos) {
  if (!Open()) return;
  const std::vector<int16_t> wave = SquareWave(sampleRate_);
  const uint32_t beepBytes = static_cast<uint32_t>(wave.size() * sizeof(int16_t));
  uint32_t queued = SDL_GetQueuedAudioSize(device_);
  if (queued > 0) {
    // Value-initialised samples are zero, hence silence; the gap keeps successive beeps from
    // merging into one tone.
    const std::vector<int16_t> gap(static_cast<size_t>(sampleRate_) * kBellGapMilliseconds / 1000);
    const uint32_t gapBytes = static_cast<uint32_t>(gap.size() * sizeof(int16_t));
    if (SDL_QueueAudio(device_, gap.data(), gapBytes) == 0) queued += gapBytes;
  }
  if (SDL_QueueAudio(device_, wave.data(), beepBytes) != 0) return;
  // Counts what was already waiting, the gap and the new wave, since the new beep sounds last.
  playedBy_ = nowNanos + WaveNanos(sampleRate_, queued + beepBytes) + kDrainMarginNanos;
}

void BeepSound::CloseWhenPlayed(uint64_t nowNanos) {
  if (device_ == 0 || nowNanos < playedBy_) return;
  if (SDL_GetQueuedAudioSize(device_) == 0) Close();
}

}  // namespace platform

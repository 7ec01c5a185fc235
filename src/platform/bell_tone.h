// The console bell as every backend sounds it: a square wave of 900 Hz for a
// quarter of a second at a fixed level; a ring while another still sounds
// follows it after a short silence, so each is heard.
#pragma once

namespace platform {

constexpr int kBellHertz = 900;
constexpr int kBellMilliseconds = 250;
constexpr int kBellGapMilliseconds = 50;
// The wave's height in 16-bit samples (of 32767).
constexpr int kBellAmplitude = 6000;

}  // namespace platform

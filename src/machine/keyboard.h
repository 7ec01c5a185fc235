// Keyboard services over the BIOS keyboard buffer.
#pragma once

#include <cstdint>

bool KeyWaiting();      // a keystroke is waiting; it stays queued
uint8_t ReadKeyChar();  // waits for a keystroke and takes it: its character code, 0 if none

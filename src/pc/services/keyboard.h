// Keyboard services over the BIOS keyboard buffer.
#pragma once

#include <cstdint>

bool KeyWaiting();  // a keystroke is waiting; it stays queued
// Waits for a keystroke and takes it: its character code, 0 for an extended
// key (an arrow, a function key).
uint8_t ReadKeyChar();

// Takes every keystroke already waiting, so that keys typed before a question
// do not answer it.
void DropWaitingKeys();

// The character code with a to z upper-cased; every other code as it is.
uint8_t UpperCaseKey(uint8_t key);

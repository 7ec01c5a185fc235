/*
 * Passes mouse requests to the driver model. Each reading polls first, so input already queued is
 * applied before the state is returned. The readings that report buttons also call
 * ButtonsObserved, which lets the poll apply the next button change it was holding back.
 */
#include "pc/services/mouse.h"

#include "pc/backend.h"
#include "pc/input_poll.h"
#include "pc/mouse_driver.h"

uint8_t MousePresent = 0;

void MouseReset() {
  // The driver must know whether the host has a pointer before it answers the reset.
  platform::MouseDriverSetInstalled(platform::CurrentBackend().HasPointer());
  MousePresent = platform::MouseDriverResetCall() ? 0xFF : 0;
}

void MouseShow() {
  platform::MouseDriverShow();
}

void MouseHide() {
  platform::MouseDriverHide();
}

uint8_t MouseRead(int16_t& x, int16_t& y) {
  platform::Poll();
  platform::ButtonsObserved();
  x = static_cast<int16_t>(platform::MouseModeX());
  y = static_cast<int16_t>(platform::MouseModeY());
  return platform::MouseDriver().buttons;
}

void MousePosition(int16_t& x, int16_t& y) {
  platform::Poll();
  x = static_cast<int16_t>(platform::MouseModeX());
  y = static_cast<int16_t>(platform::MouseModeY());
}

uint8_t MouseButtons() {
  platform::Poll();
  platform::ButtonsObserved();
  return platform::MouseDriver().buttons;
}

uint8_t MouseReleases(int button) {
  platform::Poll();
  platform::ButtonsObserved();
  return static_cast<uint8_t>(platform::MouseDriverReleases(button) & 0xFF);
}

void WaitForButtonsUp() {
  while (MouseButtons() != 0) {
  }
}

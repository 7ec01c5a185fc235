// The common ground of the shell's screen tests: a fresh machine and a fresh
// current directory per test, the drawing settings each screen starts from,
// and readings of the framebuffer.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/scripted/scripted_backend.h"
#include "support/editions.h"
#include "support/file_bytes.h"
#include "support/returns.h"
#include "support/scratch_directory.h"
#include "support/solid_block.h"

namespace shell_test {

namespace fs = std::filesystem;

using test_support::kEditionCodes;
inline constexpr const auto& kEditions = kEditionCodes;

// A rectangle of the screen, both corners included.
struct Rect {
  int left, top, right, bottom;
};

// The lit columns of a rectangle: the smallest and largest x of its pixels
// in a colour, or found false.
struct Extent {
  bool found = false;
  int left = 0, right = 0;
  int Middle() const { return (left + right) / 2; }
};

class ScreenTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Resets every record the shell reads or writes and selects an edition.
  static void FreshRecords(const char* edition);
  // The 640 x 200 screen as the title screen leaves it: blue background,
  // colour 15, small font at size 7, left and top, pointer shown.
  static void EnterTitleScreenState();

  // Runs a screen; false when it was still waiting for input as the script
  // ran out (its picture is then still on the screen).
  template <class Screen>
  static bool Returns(Screen screen) {
    return test_support::Returns(screen);
  }

  // Writes the screen as it is into the build's screens folder.
  void WritePicture(const std::string& name);

  platform::ScriptedMachine m;

 private:
  std::unique_ptr<test_support::ScratchDirectory> scratch_;
};

using test_support::ReadFile;
using test_support::WriteFile;

uint8_t Pixel(int x, int y);
std::vector<uint8_t> Pixels(const Rect& r);
Extent LitExtent(const Rect& r, uint8_t colour);
// How many pixels of the rectangle have the colour.
int CountColour(const Rect& r, uint8_t colour);

using test_support::SolidBlock;
// Tiles 1-14 each of the colour of its number, digits of colour 13 and a
// banner of colour 9.
void UseSolidImages();
// The game's own pictures, read from the image files of the build.
void UseGameImages();

// Types keys one after another from a moment on, 10 ms apart; returns the
// moment after the last.
double TypeKeys(platform::ScriptedBackend& b, double ms, std::string_view cp437Keys);

}  // namespace shell_test

// Pictures that tests write are also compared: the screen's hash against the
// one committed for the picture's name in tests/support/golden_pictures.txt.
#pragma once

#include <cstdint>
#include <string>

namespace test_support {

// A 64-bit FNV-1a hash of what the screen shows: the mode's size, every
// pixel's colour index, and the 6-bit colour each of the 16 indices shows.
uint64_t ScreenHash();

// Expects the screen to hash as the golden file says for name; pngPath is
// the picture of this run, named in the failure so that it can be looked
// at. With GAME_GOLDEN_REPORT naming a file, every picture's line
// "<name> <hash>" is appended there, to renew the golden file after a
// wanted change.
void ExpectGoldenPicture(const std::string& name, const std::string& pngPath);

}  // namespace test_support

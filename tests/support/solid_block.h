// Stand-in pictures for tests: a block of one colour in the stored image
// layout, so that a pixel on screen tells which picture was drawn there.
#pragma once

#include <cstdint>
#include <vector>

namespace test_support {

std::vector<uint8_t> SolidBlock(int width, int height, uint8_t colour);

// The game's pictures replaced by solid blocks: tiles 1-14 each of the colour
// of its number, the twelve digits in the colours given, and a banner of
// colour 9.
void UseSolidImages(const uint8_t (&digitColours)[12]);

}  // namespace test_support

// Stand-in pictures for tests: a block of one colour in the stored image
// layout, so that a pixel on screen tells which picture was drawn there.
#pragma once

#include <cstdint>
#include <vector>

namespace test_support {

std::vector<uint8_t> SolidBlock(int width, int height, uint8_t colour);

}  // namespace test_support

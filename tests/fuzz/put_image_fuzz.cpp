// Arbitrary bytes as a stored image, drawn at a position the first bytes
// choose: whatever the header declares, PutImage must read only the block's
// own bytes and write only the screen, and GetImage only its buffer.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "bgi/graphics.h"
#include "host/scripted/scripted_backend.h"

namespace {

constexpr size_t kControlBytes = 5;

int16_t Signed16(const uint8_t* bytes) {
  return static_cast<int16_t>(bytes[0] | (bytes[1] << 8));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static platform::ScriptedMachine machine;
  if (size < kControlBytes) return 0;
  const int x = Signed16(data);
  const int y = Signed16(data + 2);
  const uint8_t flags = data[4];
  graphics::SetGraphMode(flags & 1 ? graphics::kVgaHi : graphics::kVgaLo);
  graphics::SetViewPort(flags & 2 ? 8 : 0, flags & 4 ? 35 : 0, 639, 479, 0);

  // An exact-size copy, so that any read past the block's end is caught.
  const std::vector<uint8_t> block(data + kControlBytes, data + size);
  graphics::PutImage(x, y, block, flags & 8 ? graphics::kXorPut : graphics::kCopyPut);

  // Grab the declared rectangle back into a buffer of the block's own size.
  if (block.size() >= 4) {
    const int width = block[0] | (block[1] << 8);
    const int height = block[2] | (block[3] << 8);
    std::vector<uint8_t> buffer(block.size());
    graphics::GetImage(x, y, x + width, y + height, buffer);
  }
  return 0;
}

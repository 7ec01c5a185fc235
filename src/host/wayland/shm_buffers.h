// The window's two picture buffers in memory shared with the compositor: one
// is drawn while the compositor may still read the other. A buffer keeps the
// source rows that changed since it was last drawn, so each frame draws only
// what that buffer lacks.
#pragma once

#include <cstdint>

#include "host/player/picture_scaler.h"

struct wl_buffer;
struct wl_shm;

namespace platform {

struct ShmBuffer {
  wl_buffer* buffer = nullptr;
  uint32_t* pixels = nullptr;
  int width = 0;
  int height = 0;
  bool busy = false;   // attached and not yet released by the compositor
  bool drawn = false;  // holds a whole picture of its size
  // Source rows changed since it was last drawn; first > last when none.
  int staleFirst = 1;
  int staleLast = 0;

  Surface32 Target() const { return Surface32{pixels, width, height, width}; }
  void MarkStale(int first, int last);
};

class ShmBuffers {
 public:
  ShmBuffers() = default;
  ~ShmBuffers() { Release(); }
  ShmBuffers(const ShmBuffers&) = delete;
  ShmBuffers& operator=(const ShmBuffers&) = delete;

  // A buffer of this size the compositor is not reading, made anew when
  // needed; nullptr when both are busy or memory runs out.
  ShmBuffer* Free(wl_shm* shm, int width, int height);
  void MarkStale(int first, int last);  // in both buffers
  void ForgetDrawings();                // every buffer must be drawn whole again
  void Release();
  bool Owns(const wl_buffer* buffer) const;

 private:
  bool Make(ShmBuffer& b, wl_shm* shm, int width, int height);
  static void Destroy(ShmBuffer& b);

  ShmBuffer buffers_[2];
};

}  // namespace platform

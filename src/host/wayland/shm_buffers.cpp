/*
 * Keeps the window's pictures in memory that the compositor reads directly. Free hands out a
 * buffer to draw in, the caller sets busy once it has attached it, and the compositor's release
 * event clears it through OnRelease. That listener holds the address of the ShmBuffer, so the
 * slots must stay where they are. The stale rows and the drawn flag tell the caller how much to
 * draw, and the caller resets them.
 */
#include "host/wayland/shm_buffers.h"

#include <sys/mman.h>
#include <unistd.h>
#include <wayland-client.h>

#include <algorithm>

namespace platform {
namespace {

void OnRelease(void* data, wl_buffer*) {
  static_cast<ShmBuffer*>(data)->busy = false;
}

const wl_buffer_listener kBufferListener = {OnRelease};

}  // namespace

void ShmBuffer::MarkStale(int first, int last) {
  // One range is kept, so it may take in unchanged rows: 3-5 and then 20-22 give 3-22.
  if (staleFirst > staleLast) {
    staleFirst = first;
    staleLast = last;
    return;
  }
  staleFirst = std::min(staleFirst, first);
  staleLast = std::max(staleLast, last);
}

ShmBuffer* ShmBuffers::Free(wl_shm* shm, int width, int height) {
  for (ShmBuffer& b : buffers_) {
    if (b.buffer && !b.busy && b.width == width && b.height == height) return &b;
  }
  // One of the wrong size (or none yet) is made again at this size.
  for (ShmBuffer& b : buffers_) {
    if (b.busy) continue;
    Destroy(b);
    return Make(b, shm, width, height) ? &b : nullptr;
  }
  return nullptr;
}

void ShmBuffers::MarkStale(int first, int last) {
  for (ShmBuffer& b : buffers_) b.MarkStale(first, last);
}

void ShmBuffers::ForgetDrawings() {
  for (ShmBuffer& b : buffers_) b.drawn = false;
}

bool ShmBuffers::Owns(const wl_buffer* buffer) const {
  return std::any_of(std::begin(buffers_), std::end(buffers_),
                     [&](const ShmBuffer& b) { return b.buffer == buffer; });
}

void ShmBuffers::Release() {
  for (ShmBuffer& b : buffers_) Destroy(b);
}

bool ShmBuffers::Make(ShmBuffer& b, wl_shm* shm, int width, int height) {
  const int stride = width * 4;
  const size_t bytes = static_cast<size_t>(stride) * static_cast<size_t>(height);
  const int fd = memfd_create("picture", MFD_CLOEXEC | MFD_ALLOW_SEALING);
  if (fd < 0) return false;
  if (ftruncate(fd, static_cast<off_t>(bytes)) != 0) {
    close(fd);
    return false;
  }
  void* pixels = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
  if (pixels == MAP_FAILED) {
    close(fd);
    return false;
  }
  wl_shm_pool* pool = wl_shm_create_pool(shm, fd, static_cast<int32_t>(bytes));
  b.buffer = wl_shm_pool_create_buffer(pool, 0, width, height, stride, WL_SHM_FORMAT_XRGB8888);
  // The buffer outlives its pool, and the mapping and the compositor keep the memory once the
  // descriptor is closed.
  wl_shm_pool_destroy(pool);
  close(fd);
  wl_buffer_add_listener(b.buffer, &kBufferListener, &b);
  b.pixels = static_cast<uint32_t*>(pixels);
  b.width = width;
  b.height = height;
  b.busy = false;
  b.drawn = false;
  b.staleFirst = 1;
  b.staleLast = 0;
  return true;
}

void ShmBuffers::Destroy(ShmBuffer& b) {
  if (b.buffer) wl_buffer_destroy(b.buffer);
  // Unmapping needs the old size, so the slot is reset last; an empty slot frees nothing.
  if (b.pixels) munmap(b.pixels, static_cast<size_t>(b.width) * 4 * static_cast<size_t>(b.height));
  b = ShmBuffer{};
}

}  // namespace platform

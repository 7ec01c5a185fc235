/*
 * A function-local static, so even concurrent first calls construct it once.
 */
#include "host/sdl/make_sdl_backend.h"

#include "host/sdl/sdl_backend.h"

namespace platform {

Backend& MakeSdlBackend() {
  static SdlBackend backend;
  return backend;
}

}  // namespace platform

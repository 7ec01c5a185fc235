/*
 * Returns a function-local static, whose destructor shuts SDL down at normal exit.
 */
#include "platform/sdl/make_sdl_backend.h"

#include "platform/sdl/sdl_backend.h"

namespace platform {

Backend& MakeSdlBackend() {
  static SdlBackend backend;
  return backend;
}

}  // namespace platform

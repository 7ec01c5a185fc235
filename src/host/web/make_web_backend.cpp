/*
 * Keeps the backend in a function-local static, so callers share one object.
 */
#include "host/web/make_web_backend.h"

#include "host/web/web_backend.h"

namespace platform {

Backend& MakeWebBackend() {
  static WebBackend backend;
  return backend;
}

}  // namespace platform

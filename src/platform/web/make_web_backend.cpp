/*
 * Holds the web backend as a function-local static, constructed on demand.
 */
#include "platform/web/make_web_backend.h"

#include "platform/web/web_backend.h"

namespace platform {

Backend& MakeWebBackend() {
  static WebBackend backend;
  return backend;
}

}  // namespace platform

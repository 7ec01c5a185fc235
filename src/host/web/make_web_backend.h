// The players' backend for the browser, for the program's entry point: the
// one header of this folder that code outside it includes, so that emscripten
// and the backend's own parts stay out of sight.
#pragma once

#include "pc/backend.h"

namespace platform {

// The one web backend of the page, made at the first call and kept until the
// program ends (what WebBackend's own header describes).
Backend& MakeWebBackend();

}  // namespace platform

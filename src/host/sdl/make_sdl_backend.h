// The players' backend for desktops, for the program's entry point: the one
// header of this folder that code outside it includes, so that SDL and the
// backend's own parts stay out of sight.
#pragma once

#include "pc/backend.h"

namespace platform {

// The one SDL backend of the run, made at the first call and kept until the
// program ends (what SdlBackend's own header describes).
Backend& MakeSdlBackend();

}  // namespace platform

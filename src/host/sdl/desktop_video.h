// Starting SDL's video on the desktop the host has.
#pragma once

namespace platform {

// False when there is no desktop to show a window on, or SDL's video cannot
// start on it.
bool StartDesktopVideo();

}  // namespace platform

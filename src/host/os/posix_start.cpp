// The folder the game was started in decides: a game folder there is played.
#include "host/os/os_start.h"

namespace os {

void SettleStartFolder() {}

}  // namespace os

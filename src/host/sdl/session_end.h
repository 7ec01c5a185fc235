// The desktop session's end (log-off, shutdown) seen by the window: where
// the system tells the window rather than sending a signal, it ends the game
// as the power switch does.
#pragma once

struct SDL_Window;

namespace platform {

void EndWithTheSession(SDL_Window* window);

}  // namespace platform

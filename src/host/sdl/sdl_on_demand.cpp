// SDL is loaded the first time the game asks it for something: the Wayland
// window only wants its audio, at the first bell, and a game that never rings
// does without SDL and the dozen sound and X libraries it brings.
//
// Each SDL call the backends make is defined here with SDL's own declaration
// and forwards to the loaded library. Quitting what was never loaded loads
// nothing. When the library cannot be loaded, every call fails the way SDL
// reports a failure (-1, null, 0 or SDL_FALSE), so the window backend ends
// with its "no display" message and the bell stays silent.
#include <SDL.h>
#include <SDL_syswm.h>
#include <dlfcn.h>

namespace {

constexpr char kSdlLibrary[] = "libSDL2-2.0.so.0";

// The library, loaded once; the handle is never closed, since SDL's threads
// may outlive any owner here.
void* LoadedSdl(bool load) {
  static void* library = nullptr;
  static bool tried = false;
  if (!tried && load) {
    tried = true;
    library = dlopen(kSdlLibrary, RTLD_NOW | RTLD_LOCAL);
  }
  return library;
}

template <typename Function>
Function SdlFunction(const char* name, bool load = true) {
  void* library = LoadedSdl(load);
  return library ? reinterpret_cast<Function>(dlsym(library, name)) : nullptr;
}

}  // namespace

// A call that loads SDL; `fail` is what it answers when SDL is missing.
#define SDL_ON_DEMAND(name, fail, ...)                            \
  static const auto loaded = SdlFunction<decltype(&name)>(#name); \
  return loaded ? loaded(__VA_ARGS__) : fail

// A call that only makes sense once SDL is loaded: looked up once it is.
#define SDL_IF_LOADED(name, ...)                                             \
  static decltype(&name) loaded = nullptr;                                   \
  if (!loaded) loaded = SdlFunction<decltype(&name)>(#name, /*load=*/false); \
  if (loaded) loaded(__VA_ARGS__)

extern "C" {

// Start and end.
int SDLCALL SDL_InitSubSystem(Uint32 flags) {
  SDL_ON_DEMAND(SDL_InitSubSystem, -1, flags);
}
void SDLCALL SDL_QuitSubSystem(Uint32 flags) {
  SDL_IF_LOADED(SDL_QuitSubSystem, flags);
}
void SDLCALL SDL_Quit(void) {
  SDL_IF_LOADED(SDL_Quit);
}
SDL_bool SDLCALL SDL_SetHint(const char* name, const char* value) {
  SDL_ON_DEMAND(SDL_SetHint, SDL_FALSE, name, value);
}
SDL_bool SDLCALL SDL_SetHintWithPriority(const char* name, const char* value,
                                         SDL_HintPriority priority) {
  SDL_ON_DEMAND(SDL_SetHintWithPriority, SDL_FALSE, name, value, priority);
}
const char* SDLCALL SDL_GetCurrentVideoDriver(void) {
  SDL_ON_DEMAND(SDL_GetCurrentVideoDriver, nullptr);
}
int SDLCALL SDL_GetDesktopDisplayMode(int displayIndex, SDL_DisplayMode* mode) {
  SDL_ON_DEMAND(SDL_GetDesktopDisplayMode, -1, displayIndex, mode);
}

// The window.
SDL_Window* SDLCALL SDL_CreateWindow(const char* title, int x, int y, int w, int h, Uint32 flags) {
  SDL_ON_DEMAND(SDL_CreateWindow, nullptr, title, x, y, w, h, flags);
}
void SDLCALL SDL_DestroyWindow(SDL_Window* window) {
  SDL_IF_LOADED(SDL_DestroyWindow, window);
}
void SDLCALL SDL_SetWindowTitle(SDL_Window* window, const char* title) {
  SDL_IF_LOADED(SDL_SetWindowTitle, window, title);
}
void SDLCALL SDL_SetWindowIcon(SDL_Window* window, SDL_Surface* icon) {
  SDL_IF_LOADED(SDL_SetWindowIcon, window, icon);
}
void SDLCALL SDL_SetWindowMinimumSize(SDL_Window* window, int minW, int minH) {
  SDL_IF_LOADED(SDL_SetWindowMinimumSize, window, minW, minH);
}
int SDLCALL SDL_SetWindowFullscreen(SDL_Window* window, Uint32 flags) {
  SDL_ON_DEMAND(SDL_SetWindowFullscreen, -1, window, flags);
}
void SDLCALL SDL_GetWindowSize(SDL_Window* window, int* w, int* h) {
  SDL_IF_LOADED(SDL_GetWindowSize, window, w, h);
}
Uint32 SDLCALL SDL_GetWindowID(SDL_Window* window) {
  SDL_ON_DEMAND(SDL_GetWindowID, 0u, window);
}
Uint32 SDLCALL SDL_GetWindowFlags(SDL_Window* window) {
  SDL_ON_DEMAND(SDL_GetWindowFlags, 0u, window);
}
SDL_bool SDLCALL SDL_GetWindowWMInfo(SDL_Window* window, SDL_SysWMinfo* info) {
  SDL_ON_DEMAND(SDL_GetWindowWMInfo, SDL_FALSE, window, info);
}
int SDLCALL SDL_ShowCursor(int toggle) {
  SDL_ON_DEMAND(SDL_ShowCursor, -1, toggle);
}

// Pictures.
SDL_Surface* SDLCALL SDL_GetWindowSurface(SDL_Window* window) {
  SDL_ON_DEMAND(SDL_GetWindowSurface, nullptr, window);
}
int SDLCALL SDL_UpdateWindowSurface(SDL_Window* window) {
  SDL_ON_DEMAND(SDL_UpdateWindowSurface, -1, window);
}
int SDLCALL SDL_UpdateWindowSurfaceRects(SDL_Window* window, const SDL_Rect* rects, int numrects) {
  SDL_ON_DEMAND(SDL_UpdateWindowSurfaceRects, -1, window, rects, numrects);
}
SDL_Surface* SDLCALL SDL_CreateRGBSurfaceWithFormat(Uint32 flags, int width, int height, int depth,
                                                    Uint32 format) {
  SDL_ON_DEMAND(SDL_CreateRGBSurfaceWithFormat, nullptr, flags, width, height, depth, format);
}
SDL_Surface* SDLCALL SDL_CreateRGBSurfaceWithFormatFrom(void* pixels, int width, int height,
                                                        int depth, int pitch, Uint32 format) {
  SDL_ON_DEMAND(SDL_CreateRGBSurfaceWithFormatFrom, nullptr, pixels, width, height, depth, pitch,
                format);
}
void SDLCALL SDL_FreeSurface(SDL_Surface* surface) {
  SDL_IF_LOADED(SDL_FreeSurface, surface);
}
int SDLCALL SDL_LockSurface(SDL_Surface* surface) {
  SDL_ON_DEMAND(SDL_LockSurface, -1, surface);
}
void SDLCALL SDL_UnlockSurface(SDL_Surface* surface) {
  SDL_IF_LOADED(SDL_UnlockSurface, surface);
}
int SDLCALL SDL_UpperBlit(SDL_Surface* src, const SDL_Rect* srcrect, SDL_Surface* dst,
                          SDL_Rect* dstrect) {
  SDL_ON_DEMAND(SDL_UpperBlit, -1, src, srcrect, dst, dstrect);
}

// Input.
void SDLCALL SDL_PumpEvents(void) {
  SDL_IF_LOADED(SDL_PumpEvents);
}
int SDLCALL SDL_PeepEvents(SDL_Event* events, int numevents, SDL_eventaction action, Uint32 minType,
                           Uint32 maxType) {
  SDL_ON_DEMAND(SDL_PeepEvents, -1, events, numevents, action, minType, maxType);
}
int SDLCALL SDL_WaitEventTimeout(SDL_Event* event, int timeout) {
  SDL_ON_DEMAND(SDL_WaitEventTimeout, 0, event, timeout);
}
void SDLCALL SDL_StartTextInput(void) {
  SDL_IF_LOADED(SDL_StartTextInput);
}
void SDLCALL SDL_StopTextInput(void) {
  SDL_IF_LOADED(SDL_StopTextInput);
}

// The bell.
SDL_AudioDeviceID SDLCALL SDL_OpenAudioDevice(const char* device, int iscapture,
                                              const SDL_AudioSpec* desired, SDL_AudioSpec* obtained,
                                              int allowedChanges) {
  SDL_ON_DEMAND(SDL_OpenAudioDevice, 0u, device, iscapture, desired, obtained, allowedChanges);
}
void SDLCALL SDL_CloseAudioDevice(SDL_AudioDeviceID dev) {
  SDL_IF_LOADED(SDL_CloseAudioDevice, dev);
}
void SDLCALL SDL_PauseAudioDevice(SDL_AudioDeviceID dev, int pauseOn) {
  SDL_IF_LOADED(SDL_PauseAudioDevice, dev, pauseOn);
}
int SDLCALL SDL_QueueAudio(SDL_AudioDeviceID dev, const void* data, Uint32 len) {
  SDL_ON_DEMAND(SDL_QueueAudio, -1, dev, data, len);
}
Uint32 SDLCALL SDL_GetQueuedAudioSize(SDL_AudioDeviceID dev) {
  SDL_ON_DEMAND(SDL_GetQueuedAudioSize, 0u, dev);
}

}  // extern "C"

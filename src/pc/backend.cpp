/*
 * Holds one unowned pointer to the backend in use; SetBackend must run before CurrentBackend,
 * which asserts on null.
 */
#include "pc/backend.h"

#include <cassert>

namespace platform {
namespace {
Backend* g_backend = nullptr;
}

void SetBackend(Backend* backend) {
  g_backend = backend;
}

Backend& CurrentBackend() {
  assert(g_backend != nullptr && "no platform backend installed");
  return *g_backend;
}

bool HasBackend() {
  return g_backend != nullptr;
}

}  // namespace platform

// A read-only file binds every player on Windows: no account passes it by.
#include "scratch_directory.h"

int FailuresAsAPlayer(const std::function<int()>& failures) {
  return failures();
}

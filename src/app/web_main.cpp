// The program of one edition in the browser: the page's backend, then the game.
#include "host/web/make_web_backend.h"
#include "pc/backend.h"
#include "shell/start_up.h"

int main() {
  platform::Backend& page = platform::MakeWebBackend();
  platform::SetBackend(&page);
  // The game leaves through Exit(); should it return, the page ends it the same way.
  page.Exit(RunProgram());
}

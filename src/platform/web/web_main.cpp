// The program of one edition in the browser: the page's backend, then the game.
#include "platform/backend.h"
#include "platform/web/web_backend.h"
#include "shell/start_up.h"

int main() {
  static platform::WebBackend page;
  platform::SetBackend(&page);
  // The game leaves through Exit(); should it return, the page ends it the same way.
  page.Exit(RunProgram());
}

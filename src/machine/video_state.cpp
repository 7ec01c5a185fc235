#include "machine/video_state.h"

#include <termios.h>
#include <unistd.h>

#include "lang/message_id.h"
#include "machine/console_output.h"
#include "platform/backend.h"
#include "platform/console.h"

namespace {

// The terminal the program was started from. The graphics screen is a window
// of its own, so the terminal only has to be left exactly as it was.
struct RememberedTerminal {
  bool saved = false;
  termios attributes{};
};
RememberedTerminal g_terminal;

}  // namespace

void RequireProcessor() {
  if (platform::CurrentBackend().ProcessorAtLeast80286()) return;
  WriteConsoleLine(Text(MSG_NEED_286));
  EndProgram(4);
}

void SaveVideoState() {
  g_terminal.saved = isatty(STDIN_FILENO) && tcgetattr(STDIN_FILENO, &g_terminal.attributes) == 0;
}

void RestoreVideoState() {
  if (g_terminal.saved) tcsetattr(STDIN_FILENO, TCSANOW, &g_terminal.attributes);
  g_terminal.saved = false;
}

void SetCursorPosition(int column, int row) {
  platform::ConsoleSetCursor(column, row);
}

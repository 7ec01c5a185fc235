// A fatal start-up message shown in the game's own window, for a player who
// started the game from a launcher and sees no terminal: the lines in the
// game's small font, with the folders where the pictures were looked for,
// until a key, a click or the window's close button. Drawn by the game
// itself, it needs nothing of the desktop's (a dialog program) and ends with
// the message's exit code however it is closed, also when the display goes
// away under it.
#pragma once

#include "lang/message_id.h"

// second may be kMessageCount (one line); foldersTried adds the folders.
void ShowFatalMessageWindow(int exitCode, MessageId first, MessageId second, bool foldersTried);

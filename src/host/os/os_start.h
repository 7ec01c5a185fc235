// The folder the program starts in, where the host has a rule for it.
//
// Callers may rely on:
// - SettleStartFolder(), called once in main before the game's folders are
//   decided, leaves the current folder as the one those are decided from:
//   on POSIX the folder the program was started in; on Windows the
//   program's own folder for an unpacked game (a game folder, whatever
//   folder a shortcut names), and one without pictures for an installed game
//   (one with Uninstall.exe beside it), which then finds the pictures beside
//   itself and keeps the player's files in %APPDATA%.
#pragma once

namespace os {

void SettleStartFolder();

}  // namespace os

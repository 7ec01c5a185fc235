// The folders where the game looked for its pictures, named for a player who
// has to put them right.
#pragma once

#include "pc/services/game_files.h"

// The current folder's full path and the installed pictures' folder, each
// ending in '/', in code page 437 (a character the code page lacks reads as
// '?'); a folder that cannot be named is left empty.
void PictureFoldersTried(char (&current)[kFolderCapacity], char (&installed)[kFolderCapacity]);

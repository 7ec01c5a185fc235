#include "pc/services/folders_tried.h"

#include <cstring>
#include <string>
#include <string_view>

#include "host/os/os_folders.h"
#include "pc/backend.h"
#include "pc/cp437.h"

namespace {

// A folder path (UTF-8, as the file system has it) as the game's text.
void KeepAsText(std::string_view utf8, char (&folder)[kFolderCapacity]) {
  std::string text;
  for (size_t pos = 0; pos < utf8.size();) {
    const int byte = platform::NextCp437Byte(utf8, pos);
    text += byte < 0 ? '?' : static_cast<char>(byte);
  }
  if (text.empty() || text.back() != '/') text += '/';
  if (text.size() >= kFolderCapacity) return;
  std::memcpy(folder, text.c_str(), text.size() + 1);
}

}  // namespace

void PictureFoldersTried(char (&current)[kFolderCapacity], char (&installed)[kFolderCapacity]) {
  char path[kFolderCapacity];
  current[0] = installed[0] = '\0';
  if (os::CurrentFolder(path, sizeof path)) KeepAsText(path, current);
  char folder[kFolderCapacity];
  if (!platform::CurrentBackend().InstalledPicturesFolder(folder, sizeof folder)) return;
  // Without its "..", as a player would type it; as given when it is missing.
  char resolved[kFolderCapacity];
  KeepAsText(os::ResolvedPath(folder, resolved, sizeof resolved) ? resolved : folder, installed);
}

// The player's folder for the saved files, named by the base directory
// rules: XDG_DATA_HOME, else HOME, else the password database's home
// folder, each only when absolute and when the whole path fits.
#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "host/os/os_files.h"

namespace {

// Restores both variables when it goes out of scope, even when a test returns early, so that later
// tests in this process see the values they had before.
class Environment {
 public:
  Environment() {
    for (int i = 0; i < 2; ++i) {
      const char* value = std::getenv(kNames[i]);
      // Copied, because a later setenv may overwrite the text getenv points to. An unset variable
      // stays nullopt, which is different from an empty one.
      if (value) saved_[i] = value;
    }
  }
  ~Environment() {
    for (int i = 0; i < 2; ++i) Set(kNames[i], saved_[i]);
  }
  static void Set(const char* name, const std::optional<std::string>& value) {
    if (value) {
      // The 1 makes setenv replace a value that is already there.
      setenv(name, value->c_str(), 1);
    } else {
      unsetenv(name);
    }
  }

 private:
  static constexpr const char* kNames[2] = {"XDG_DATA_HOME", "HOME"};
  std::optional<std::string> saved_[2];
};

std::optional<std::string> Folder() {
  char path[os::kFolderCapacity];
  if (!os::PlayerDataFolder("zandovelix", path, sizeof path)) return std::nullopt;
  return std::string(path);
}

TEST(PlayerFolder, FollowsTheBaseDirectoryRulesDownToThePasswordDatabase) {
  Environment kept;
  // getpwuid reads the user's entry without looking at HOME, so the expected folder holds whatever
  // the cases set. The string copies pw_dir, which a later getpwuid may overwrite.
  const std::string fromPasswords =
      std::string(getpwuid(getuid())->pw_dir) + "/.local/share/zandovelix/";
  // One slash and kFolderCapacity letters: already one character longer than the whole buffer,
  // before the program's folder and the terminating zero are added.
  const std::string tooLong = "/" + std::string(os::kFolderCapacity, 'x');
  const std::optional<std::string> unset;
  const struct {
    const char* what;
    std::optional<std::string> data, home;
    std::string folder;
  } cases[] = {
      {"both set", "/data/p", "/home/p", "/data/p/zandovelix/"},
      {"a relative data home", "data", "/home/p", "/home/p/.local/share/zandovelix/"},
      {"an empty data home", "", "/home/p", "/home/p/.local/share/zandovelix/"},
      {"a data home too long for a path", tooLong, "/home/p", "/home/p/.local/share/zandovelix/"},
      {"neither set", unset, unset, fromPasswords},
      {"an empty home", unset, "", fromPasswords},
      {"a relative home", unset, "p", fromPasswords},
      {"both too long", tooLong, tooLong, fromPasswords},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Both variables are set or unset in every case, so nothing carries over from the case before.
    Environment::Set("XDG_DATA_HOME", c.data);
    Environment::Set("HOME", c.home);
    EXPECT_EQ(Folder(), c.folder);
  }
}

}  // namespace

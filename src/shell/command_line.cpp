/*
 * Answers --help and --version with lines on the console and tells the caller whether it did. The
 * arguments are taken in order and the first known one ends the search, so only one question is
 * answered per run.
 */
#include "shell/command_line.h"

#include <string>
#include <string_view>

#include "lang/message_id.h"
#include "pc/services/console_output.h"

#ifndef GAME_VERSION_TEXT
#define GAME_VERSION_TEXT "0"
#endif

namespace {

// The name the program was started by, without its folder.
std::string CommandName(const char* argv0) {
  const std::string_view path = argv0 ? argv0 : "";
  // "/usr/games/abc" gives "abc"; a path without a slash is kept whole, and a null one gives an
  // empty name.
  const size_t slash = path.rfind('/');
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

void WriteUsage(const char* argv0) {
  // The options are the same words in every edition's language.
  const std::string usage =
      std::string(Text(MSG_USAGE)) + " " + CommandName(argv0) + " [--help | --version]";
  WriteConsoleLine(usage.c_str());
  WriteConsoleLine(Text(MSG_USAGE_ABOUT));
  WriteConsoleLine((std::string("  --help     ") + Text(MSG_USAGE_HELP)).c_str());
  WriteConsoleLine((std::string("  --version  ") + Text(MSG_USAGE_VERSION)).c_str());
}

}  // namespace

bool AnswerCommandLine(int argc, const char* const* argv) {
  for (int i = 1; i < argc; ++i) {
    // The whole argument must match, so "--help=x" is passed over.
    const std::string_view argument = argv[i];
    if (argument == "--help") {
      WriteUsage(argv[0]);
      return true;
    }
    if (argument == "--version") {
      WriteConsoleLine((std::string(Text(TITLE_WORD)) + " " + GAME_VERSION_TEXT).c_str());
      return true;
    }
  }
  return false;
}

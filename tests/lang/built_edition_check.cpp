// Linked with exactly one edition library: that edition answers, and its
// catalogue and profile belong together.
#include <cstdio>
#include <cstring>

#include "lang/edition_profile.h"
#include "lang/message_id.h"

int main() {
  const EditionProfile& profile = Profile();
  const char* word = Text(TITLE_WORD);
  if (std::strcmp(profile.code, EXPECTED_EDITION) != 0) {
    std::printf("built edition is %s, expected %s\n", profile.code, EXPECTED_EDITION);
    return 1;
  }
  if (word == nullptr || std::strlen(word) != profile.titleLetterCount) {
    std::printf("title word and profile do not match\n");
    return 1;
  }
  return 0;
}
